// Work that could not go into its class file is kept, and offered back when the class is opened
// again: the built program in tmux panes of 80 x 25, as a teacher without root's rights uses it.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/class_record.h"
#include "fixtures/biology_class.h"
#include "fixtures/class_state.h"
#include "pane_session.h"
#include "support/scratch_dir.h"

namespace {

constexpr uid_t Nobody = 65534;

class RescuedWork : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.Ready);
    ResetClassState(expected);
    BuildBiology(expected);
    original = RecordBytes(expected.ClassRec);
    // Root writes anyway: the teacher here is nobody, who owns the home and the class folder.
    if (geteuid() == 0) {
      ASSERT_EQ(chown(home.Path.c_str(), Nobody, Nobody), 0);
      ASSERT_EQ(chmod(home.Path.c_str(), 0700), 0);
    }
  }

  // The program in a pane, as the teacher; in the class folder of `shared` when given, else in
  // one of its own that holds BIO.TY and is read-only when `readOnly`.
  std::unique_ptr<TTmuxPane> Start(const std::string& arguments, const std::string& shared,
                                   bool readOnly = false) {
    const std::string user =
        geteuid() == 0 ? " setpriv --reuid=65534 --regid=65534 --clear-groups" : "";
    auto pane = std::make_unique<TTmuxPane>(
        80, 25, TALLYRA_PROGRAM, arguments, "TERM=tmux-256color HOME=" + home.Path + user,
        [&](const std::string& folder) {
          const std::string parent = folder.substr(0, folder.rfind('/'));
          chmod(parent.c_str(), 0711);
          if (!shared.empty()) {
            std::filesystem::remove(folder);
            std::filesystem::create_directory_symlink(shared, folder);
            return;
          }
          WriteFile(folder + "/BIO.TY", original);
          if (geteuid() == 0) {
            static_cast<void>(chown(folder.c_str(), Nobody, Nobody));
            static_cast<void>(chown((folder + "/BIO.TY").c_str(), Nobody, Nobody));
          }
          chmod(folder.c_str(), readOnly ? 0555 : 0755);
        });
    EXPECT_EQ(pane->Problem(), "");
    return pane;
  }

  void Press(TTmuxPane& pane, const std::string& keys, const std::string& text) {
    pane.SendKeys(keys);
    ASSERT_TRUE(pane.WaitFor(text, screen))
        << "after " << keys << ", no \"" << text << "\" on the pane:\n"
        << screen;
  }

  // Closes the sign-on box and chooses BIO in the Open Class list.
  void Open(TTmuxPane& pane, const std::string& shown) {
    ASSERT_TRUE(pane.WaitFor("Version 1.1", screen)) << screen;
    ASSERT_NO_FATAL_FAILURE(Press(pane, "Enter", "Open Class"));
    ASSERT_NO_FATAL_FAILURE(Press(pane, "Enter", shown));
  }

  // Enters Abel's test score, 88, which leaves the class changed.
  void EnterScore(TTmuxPane& pane) {
    ASSERT_NO_FATAL_FAILURE(Press(pane, "Tab Enter", "Student Score"));
    pane.SendBytes("88");
    ASSERT_NO_FATAL_FAILURE(Press(pane, "Enter", "Chapter 1 test        88/100   88%"));
    expected.ClassRec.Term(2).Score(1, 1) = 88;
  }

  static bool Exists(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
  }

  TScratchDir home{false};
  TOpenClass expected;
  std::string original;
  std::string screen;
};

// In a class folder the teacher cannot write: F2 fails, the changes are kept in the state
// folder (in black and white), and the next start offers them; once the folder may be written,
// F2 saves the class and the kept file goes.
TEST_F(RescuedWork, AReadOnlyClassFolderLosesNothing) {
  const std::unique_ptr<TTmuxPane> first = Start("bw", "", true);
  const std::string folder = first->Folder();
  ASSERT_NO_FATAL_FAILURE(Open(*first, "Biology (2nd Quarter)"));
  ASSERT_NO_FATAL_FAILURE(EnterScore(*first));
  ASSERT_NO_FATAL_FAILURE(Press(*first, "F2", "MS/DOS Error 5"));
  ASSERT_NO_FATAL_FAILURE(Press(*first, "Enter", "Keep the changes in a .save file now?"));
  // The folder that refused, and the system's reason; the path loses its front to fit.
  EXPECT_NE(screen.find("Permission denied: ..." + folder.substr(folder.size() - 21)),
            std::string::npos)
      << screen;
  const std::string kept = home.Path + "/.local/state/tallyra/BIO.TY.save";
  ASSERT_NO_FATAL_FAILURE(Press(*first, "Enter", "The changes of Biology are kept in"));
  EXPECT_NE(screen.find(kept), std::string::npos) << screen;
  EXPECT_EQ(ReadFile(kept), RecordBytes(expected.ClassRec));
  ASSERT_NO_FATAL_FAILURE(Press(*first, "Enter", "Chapter 1 test        88/100   88%"));
  ASSERT_NO_FATAL_FAILURE(Press(*first, "M-x", "Biology has been changed!!"));
  ASSERT_NO_FATAL_FAILURE(Press(*first, "n", "tallyra ended: status 0, tty restored"));
  EXPECT_EQ(ReadFile(folder + "/BIO.TY"), original);

  const std::unique_ptr<TTmuxPane> second = Start("", folder);
  ASSERT_NO_FATAL_FAILURE(Open(*second, "Changes to Biology were kept on"));
  EXPECT_NE(screen.find(kept), std::string::npos) << screen;
  EXPECT_NE(screen.find("Open them instead of BIO.TY?"), std::string::npos) << screen;
  ASSERT_NO_FATAL_FAILURE(Press(*second, "Enter", "Chapter 1 test        88/100   88%"));
  ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
  second->SendKeys("F2");
  const std::string saved = RecordBytes(expected.ClassRec);
  ASSERT_TRUE(second->WaitUntil(
      [&](const std::string&) { return ReadFile(folder + "/BIO.TY") == saved && !Exists(kept); },
      screen))
      << screen;
  ASSERT_NO_FATAL_FAILURE(Press(*second, "M-x", "tallyra ended: status 0, tty restored"));
}

// The window closed with unsaved changes: the next start offers them; No leaves the kept file.
// In the monochrome palette and by the mouse, a damaged .save file is said and left alone, and
// Remove removes the good one and opens the class file.
TEST_F(RescuedWork, WorkLeftByAClosedWindowIsOfferedUntilItIsTakenOrRemoved) {
  const std::unique_ptr<TTmuxPane> first = Start("", "");
  const std::string folder = first->Folder();
  ASSERT_NO_FATAL_FAILURE(Open(*first, "Biology (2nd Quarter)"));
  ASSERT_NO_FATAL_FAILURE(EnterScore(*first));
  first->Close();
  ASSERT_TRUE(first->WaitUntilProgramEnds());
  const std::string kept = folder + "/BIO.TY.save";
  ASSERT_EQ(ReadFile(kept), RecordBytes(expected.ClassRec));

  const std::unique_ptr<TTmuxPane> second = Start("", folder);
  ASSERT_NO_FATAL_FAILURE(Open(*second, "Changes to Biology were kept on"));
  EXPECT_NE(screen.find(kept), std::string::npos) << screen;
  ASSERT_NO_FATAL_FAILURE(Press(*second, "n", "Chapter 1 test        92/100   92%"));
  EXPECT_TRUE(Exists(kept));
  ASSERT_NO_FATAL_FAILURE(Press(*second, "M-x", "tallyra ended: status 0, tty restored"));

  const std::string damaged = folder + "/BIO.TY.save.1";
  WriteFile(damaged, std::string(312, 'x'));
  const std::unique_ptr<TTmuxPane> third = Start("mono", folder);
  ASSERT_NO_FATAL_FAILURE(Open(*third, "cannot be opened: not a class file (312 bytes)"));
  EXPECT_NE(screen.find(damaged), std::string::npos) << screen;
  // The notice is 53 wide and 11 high, centred; its OK button stands at its middle.
  third->SendBytes(ClickAt(38, 14));
  ASSERT_TRUE(third->WaitFor("Changes to Biology were kept on", screen)) << screen;
  // The question is 60 wide and 10 high, centred; Remove stands at its middle, from 37 on.
  ASSERT_NE(screen.find(" Remove "), std::string::npos) << screen;
  third->SendBytes(ClickAt(50, 13));
  ASSERT_TRUE(third->WaitFor("Chapter 1 test        92/100   92%", screen)) << screen;
  EXPECT_FALSE(Exists(kept));
  EXPECT_EQ(ReadFile(damaged), std::string(312, 'x'));
  EXPECT_EQ(ReadFile(folder + "/BIO.TY"), original);
  ASSERT_NO_FATAL_FAILURE(Press(*third, "M-x", "tallyra ended: status 0, tty restored"));
}

}  // namespace

// The help file the build compiled from help/: a topic for every place the teacher can press F1.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "commands/gradebook_commands.h"
#include "platform/io_result.h"
#include "ui/help_file.h"

namespace {

THelpFile BuiltHelp() {
  return THelpFile(std::make_unique<std::ifstream>(TALLYRA_HELP_FILE, std::ios::binary));
}

// Every context from the Classes menu to the question before another program's work is replaced
// is carried by a menu, a dialog, a field, a radio button, a box or a pane.
TEST(HelpTopicsTest, EveryContextTheTeacherCanReachHasATopic) {
  THelpFile help = BuiltHelp();
  for (uint16_t context = hcClassesMenu; context <= hcReplaceChanged; ++context) {
    EXPECT_TRUE(help.HasTopic(context)) << context;
  }
}

TEST(HelpTopicsTest, UndoAndTheEditMenuHaveTopics) {
  THelpFile help = BuiltHelp();
  for (uint16_t context : {hcUndoRedo, hcEditMenu, hcUndo, hcRedo}) {
    EXPECT_TRUE(help.HasTopic(context)) << context;
  }
}

// The View menu, its two items, and the class grid while it is moved about in and while a score
// is typed.
TEST(HelpTopicsTest, TheViewMenuAndTheClassGridHaveTopics) {
  THelpFile help = BuiltHelp();
  for (uint16_t context = hcViewMenu; context <= hcGridEntry; ++context) {
    EXPECT_TRUE(help.HasTopic(context)) << context;
  }
}

// The View menu's Statistics item and the window it opens.
TEST(HelpTopicsTest, TheStatisticsHaveTopics) {
  THelpFile help = BuiltHelp();
  for (uint16_t context = hcStatistics; context <= hcStatisticsWindow; ++context) {
    EXPECT_TRUE(help.HasTopic(context)) << context;
  }
}

// The Progress report item, both choices of whom and of where, and the file's name.
TEST(HelpTopicsTest, TheProgressReportAndEachOfItsControlsHaveTopics) {
  THelpFile help = BuiltHelp();
  for (uint16_t context = hcProgressReport; context <= hcProgressFileName; ++context) {
    EXPECT_TRUE(help.HasTopic(context)) << context;
  }
}

// The boxes around rescued work: the offer after a failed save, where the changes went, the
// offer of kept work before a class opens, and a .save file that holds no class.
TEST(HelpTopicsTest, EveryBoxOfRescuedWorkHasATopic) {
  THelpFile help = BuiltHelp();
  for (uint16_t context = hcKeepChanges; context <= hcRescueDamaged; ++context) {
    EXPECT_TRUE(help.HasTopic(context)) << context;
  }
}

// F1 on the error box explains every code the program reports, each on a line of its own.
TEST(HelpTopicsTest, TheErrorBoxsHelpExplainsEveryCode) {
  THelpFile help = BuiltHelp();
  const std::string text = help.GetTopic(hcErrorBox).Text;
  for (const int code : ReportedIOCodes) {
    std::string line = " " + std::to_string(code) + " ";
    line.resize(6, ' ');
    EXPECT_NE(text.find("\n" + line), std::string::npos) << code;
  }
}

TEST(HelpTopicsTest, EveryCrossReferenceLeadsToATopic) {
  THelpFile help = BuiltHelp();
  int refs = 0;
  for (uint16_t context : help.Contexts()) {
    for (const THelpCrossRef& ref : help.GetTopic(context).CrossRefs) {
      ++refs;
      EXPECT_TRUE(help.HasTopic(ref.Context)) << context << " leads to " << ref.Context;
    }
  }
  EXPECT_GT(refs, 0);
}

// The first line names the topic, so each place shows at once which help it is.
TEST(HelpTopicsTest, EachTopicOpensWithATitleOfItsOwn) {
  THelpFile help = BuiltHelp();
  std::set<std::string> titles;
  std::set<std::string> texts;
  for (uint16_t context : help.Contexts()) {
    const std::string text = help.GetTopic(context).Text;
    const std::string title = text.substr(0, text.find('\n'));
    EXPECT_FALSE(title.empty()) << context;
    if (texts.insert(text).second) {
      EXPECT_TRUE(titles.insert(title).second) << title;
    }
  }
}

// Each topic with every context that shows it, the topics told apart by their text.
std::map<std::string, std::set<uint16_t>> TopicsWithTheirContexts(THelpFile& help) {
  std::map<std::string, std::set<uint16_t>> topics;
  for (uint16_t context : help.Contexts()) topics[help.GetTopic(context).Text].insert(context);
  return topics;
}

// A topic added later without its line in the contents fails here, and so does a line whose
// text is not the title of the topic it leads to.
TEST(HelpTopicsTest, TheContentsListEveryTopicUnderItsTitle) {
  THelpFile help = BuiltHelp();
  const THelpTopic contents = help.GetTopic(hcHelpContents);
  ASSERT_TRUE(help.HasTopic(hcHelpContents));
  std::map<uint16_t, std::string> listed;
  for (const THelpCrossRef& ref : contents.CrossRefs) {
    listed[ref.Context] = contents.Text.substr(ref.Offset, ref.Length);
  }
  for (const auto& [text, contexts] : TopicsWithTheirContexts(help)) {
    if (contexts.contains(hcHelpContents)) continue;
    const std::string title = text.substr(0, text.find('\n'));
    int lines = 0;
    for (uint16_t context : contexts) {
      if (!listed.contains(context)) continue;
      ++lines;
      EXPECT_EQ(listed[context], title) << context;
    }
    EXPECT_EQ(lines, 1) << title;
  }
}

// From the help of the sign-on box and the empty desktop, cross references lead to every topic.
TEST(HelpTopicsTest, GettingStartedLeadsToEveryTopic) {
  THelpFile help = BuiltHelp();
  ASSERT_TRUE(help.HasTopic(hcGettingStarted));
  std::set<uint16_t> reached = {hcGettingStarted};
  std::vector<uint16_t> next = {hcGettingStarted};
  while (!next.empty()) {
    const uint16_t context = next.back();
    next.pop_back();
    for (const THelpCrossRef& ref : help.GetTopic(context).CrossRefs) {
      if (reached.insert(ref.Context).second) next.push_back(ref.Context);
    }
  }
  for (const auto& [text, contexts] : TopicsWithTheirContexts(help)) {
    bool found = false;
    for (uint16_t context : contexts) found = found || reached.contains(context);
    EXPECT_TRUE(found) << text.substr(0, text.find('\n'));
  }
}

}  // namespace

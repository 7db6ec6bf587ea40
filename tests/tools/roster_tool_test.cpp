// tallyra-roster run as a teacher would run it, on rosters as school systems export them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/class_file.h"
#include "data/class_record.h"
#include "data/quiet_host.h"
#include "fixtures/biology_class.h"
#include "fixtures/class_test.h"
#include "support/file_size_limit.h"
#include "support/scratch_dir.h"
#include "tool_run.h"

namespace {

// Runs the roster program in a scratch directory of its own and reads back what it wrote. A test
// puts its input files under Path, passes their bare names to Run, then checks the status, both
// outputs and the directory, and may Load the resulting class file into ClassRec to look at the
// students.
class RosterTool : public ClassTest {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no test writes files without
    // its directory.
    ASSERT_TRUE(Scratch.Ready);
    ResetClassState(Open);
  }

  std::string Path(const std::string& name) const { return Scratch.Path + "/" + name; }

  TRun Run(const std::vector<std::string>& args) const { return Tool.Run(args); }

  // Loads a class file as the program opens it.
  bool Load(const std::string& name) {
    // Loading replaces ClassRec, so a test that still needs the record it built must copy it
    // first.
    TQuietHost host;
    ClassFileName = Path(name);
    return LoadClass(host, Open).Done();
  }

  // Students are numbered from 1, and their names are bytes of the code page, so expected values
  // spell accented letters as escapes.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (int s = 1; s <= ClassRec.NumStudents; ++s) names.push_back(ClassRec.StudentName(s).Str());
    return names;
  }

  // Must stay above Tool: members are built in the order they are declared, and Tool's initializer
  // reads Scratch.Path.
  TScratchDir Scratch;
  // Leaves each run's output in the files stdout and stderr in the scratch directory, which is why
  // every listing of it expects those two names.
  TToolRun Tool{TALLYRA_ROSTER_PROGRAM, Scratch.Path};
};

// A roster exported in UTF-8 with a byte-order mark, with semicolons and the last and first
// names in columns of their own, makes a new class with every name in place and sorted.
TEST_F(RosterTool, ARosterMakesANewClass) {
  WriteFile(Path("roster.csv"),
            "\xEF\xBB\xBFStudent ID;Last name;First name;Grade\r\n"
            "1041;Okafor;Chidi;10\r\n"
            "1042;Müller;Zoë;10\r\n"
            "1043;\"Abbott\";\"Grace\";10\r\n"
            "1044;O'Neill;Declan;10\r\n");
  // Gives one option its value as the next argument and the other after an equals sign; both forms
  // must work.
  const TRun run = Run({"import", "--new", "Biology - Period 3", "--last", "Last name",
                        "--first=First name", "roster.csv", "PERIOD3.TY"});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  EXPECT_EQ(run.Out, "PERIOD3.TY: made the class \"Biology - Period 3\" with 4 students\n");
  // The exact listing also shows that saving leaves no temporary file beside the class.
  EXPECT_EQ(ListDir(Scratch.Path),
            (std::vector<std::string>{"PERIOD3.TY", "roster.csv", "stderr", "stdout"}));
  ASSERT_TRUE(Load("PERIOD3.TY"));
  // The roster's order was Okafor, Müller, Abbott, O'Neill. O'Neill comes before Okafor because
  // the apostrophe sorts ahead of "k".
  EXPECT_EQ(Names(), (std::vector<std::string>{"Abbott, Grace", "M\x81ller, Zo\x89",
                                               "O'Neill, Declan", "Okafor, Chidi"}));
  // The rest is a new class's.
  TClassRecord fresh;
  ResetClassRecord(fresh);
  fresh.ClassName = "Biology - Period 3";
  EXPECT_EQ(ClassRec.TermsPerYear, fresh.TermsPerYear);
  EXPECT_EQ(ClassRec.GradingMethod, fresh.GradingMethod);
  for (int k = 1; k <= NumCutoffs; ++k) EXPECT_EQ(ClassRec.Cutoff(k), fresh.Cutoff(k)) << k;
  // Runs to MaxTerms rather than TermsPerYear, so a term beyond those of the year must be empty
  // too.
  for (int t = 1; t <= MaxTerms; ++t) EXPECT_EQ(ClassRec.Term(t).NumAssignments, 0) << t;
  EXPECT_EQ(ClassRec.ClassName.View(), fresh.ClassName.View());
}

// Students join a class as the program adds them: the ones it has keep their scores, and a new
// one has no score in any assignment in use. A name it has is the same student.
TEST_F(RosterTool, StudentsJoinAClassThatHasWork) {
  BuildBiology(Open);
  // The file starts as the exact bytes of ClassRec, so the record in memory serves as the expected
  // content until the next Load.
  WriteFile(Path("BIOLOGY.TY"), RecordBytes(ClassRec));
  WriteFile(Path("roster.csv"),
            "Name,Email\r\n\"Cole, Cy\",c@school\r\n\"Abel, Ann\",a@school\r\n");
  // A dry run reports each line of the roster by its number, where the real run below gives only
  // the totals.
  const TRun dry = Run({"import", "--dry-run", "roster.csv", "BIOLOGY.TY"});
  EXPECT_EQ(dry.Status, 0) << dry.Err;
  EXPECT_EQ(dry.Out,
            "line 2: would add \"Cole, Cy\"\n"
            "line 3: \"Abel, Ann\" is in the class already\n"
            "BIOLOGY.TY: would add 1 student, 1 in the class already; the class would have 3 "
            "students; nothing written\n");
  EXPECT_EQ(ReadFile(Path("BIOLOGY.TY")), RecordBytes(ClassRec));

  const TRun run = Run({"import", "roster.csv", "BIOLOGY.TY"});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out,
            "BIOLOGY.TY: added 1 student, 1 in the class already; the class has 3 students\n");
  // Load is about to overwrite ClassRec, and the scores are compared with the ones from before the
  // import.
  const TClassRecord before = ClassRec;
  ASSERT_TRUE(Load("BIOLOGY.TY"));
  EXPECT_EQ(Names(), (std::vector<std::string>{"Abel, Ann", "Brook, Ben", "Cole, Cy"}));
  // "Cole, Cy" sorts after the two students the class had, so they keep numbers 1 and 2 and their
  // scores can be compared number by number; the new student is 3.
  for (int a = 1; a <= before.Term(2).NumAssignments; ++a) {
    EXPECT_EQ(ClassRec.Term(2).Score(1, a), before.Term(2).Score(1, a)) << a;
    EXPECT_EQ(ClassRec.Term(2).Score(2, a), before.Term(2).Score(2, a)) << a;
    EXPECT_EQ(ClassRec.Term(2).Score(3, a), NoScore) << a;
  }

  // Run again, the roster adds nothing and the file stays as it is.
  const std::string saved = ReadFile(Path("BIOLOGY.TY"));
  const TRun again = Run({"import", "roster.csv", "BIOLOGY.TY"});
  EXPECT_EQ(again.Status, 0) << again.Err;
  EXPECT_EQ(again.Out,
            "BIOLOGY.TY: every student of the roster is in the class already; nothing written\n");
  EXPECT_EQ(ReadFile(Path("BIOLOGY.TY")), saved);
}

std::string RosterOf(int students) {
  std::string roster = "Name\n";
  for (int s = 1; s <= students; ++s) roster += "Student " + std::to_string(s) + "\n";
  return roster;
}

// A roster with a name too long or a student too many is refused, each offending line named,
// and nothing is written: the class file stays byte for byte, and no new class is made.
TEST_F(RosterTool, RefusedRostersLeaveEverythingAsItWas) {
  BuildBiology(Open);
  WriteFile(Path("BIOLOGY.TY"), RecordBytes(ClassRec));
  struct Case {
    const char* What;
    const char* File;
    std::string Roster;
    std::string Err;
  };
  // The name counts 10 letters, a comma, a blank and 9 letters, which is 21, one over the limit.
  const std::string tooLong =
      "tallyra-roster: roster.csv: line 3: \"Abcdefghij, Klmnopqrs\" has 21 characters; a name "
      "has at most 20\n";
  const Case cases[] = {
      {"a name of 21 characters", "BIOLOGY.TY", "Name\nLee, Ann\nAbcdefghij, Klmnopqrs\n",
       tooLong + "tallyra-roster: BIOLOGY.TY: nothing imported; the class file is as it was\n"},
      {"a name of 21 characters, new class", "NEW.TY", "Name\nLee, Ann\nAbcdefghij, Klmnopqrs\n",
       tooLong + "tallyra-roster: NEW.TY: nothing imported; no class file made\n"},
      {"a 41st student", "BIOLOGY.TY", RosterOf(39),
       "tallyra-roster: roster.csv: line 40: \"Student 39\" would be student 41 of a class that "
       "holds 40\n"
       "tallyra-roster: BIOLOGY.TY: nothing imported; the class file is as it was\n"},
      {"a 41st student, new class", "NEW.TY", RosterOf(41),
       "tallyra-roster: roster.csv: line 42: \"Student 41\" would be student 41 of a class that "
       "holds 40\n"
       "tallyra-roster: NEW.TY: nothing imported; no class file made\n"},
      {"both, in the order of their lines", "BIOLOGY.TY", RosterOf(38) + "Иванов, Иван\nLast One\n",
       "tallyra-roster: roster.csv: line 40: \"Иванов, Иван\" has a letter, U+0418, that the DOS "
       "code page lacks\n"
       "tallyra-roster: roster.csv: line 41: \"Last One\" would be student 41 of a class that "
       "holds 40\n"
       "tallyra-roster: BIOLOGY.TY: nothing imported; the class file is as it was\n"},
  };
  for (const Case& c : cases) {
    WriteFile(Path("roster.csv"), c.Roster);
    // Every case passes --new, also those whose class file exists; the closing line of the error
    // must still tell the two situations apart.
    const TRun run = Run({"import", "--new", "New class", "roster.csv", c.File});
    EXPECT_EQ(run.Status, 1) << c.What;
    EXPECT_EQ(run.Out, "") << c.What;
    EXPECT_EQ(run.Err, c.Err) << c.What;
    // Checked after each case, so a write to the class file is reported under the case that caused
    // it.
    EXPECT_EQ(ReadFile(Path("BIOLOGY.TY")), RecordBytes(ClassRec)) << c.What;
    EXPECT_EQ(ListDir(Scratch.Path),
              (std::vector<std::string>{"BIOLOGY.TY", "roster.csv", "stderr", "stdout"}))
        << c.What;
  }
}

// The usual columns of last and first names need no options; a letter the code page lacks is
// folded, in the class name too, and each fold is listed, while --strict refuses them all. The
// blanks around a name go.
TEST_F(RosterTool, LettersTheCodePageLacksAreFoldedAndListed) {
  // Neither heading reads like a name by itself; the program has to recognize the two as a pair
  // and join them.
  WriteFile(Path("roster.csv"),
            "Student ID,Last Name,First Name\r\n"
            "1041,Wiśniewski,Łukasz\r\n"
            "1042,Ó Briain,Seán\r\n"
            "1043,Abel,Ann\r\n");
  const std::vector<std::string> import = {"import", "--new", " Klasa – Łódź ", "roster.csv",
                                           "KLASA.TY"};
  std::vector<std::string> dryRun = import;
  // Puts the option right after the word import, ahead of --new and its value, so that no value is
  // split from its option.
  dryRun.insert(dryRun.begin() + 1, "--dry-run");
  const TRun dry = Run(dryRun);
  EXPECT_EQ(dry.Status, 0) << dry.Err;
  // Only what the code page lacks is folded: in "Ó Briain, Seán" the Ó becomes O but the á stays,
  // and in the class name the long dash, Ł and ź change while ó stays.
  EXPECT_EQ(dry.Out,
            "the class name \"Klasa – Łódź\" folded to \"Klasa - Lódz\"\n"
            "line 2: would add \"Wisniewski, Lukasz\", folded from \"Wiśniewski, Łukasz\"\n"
            "line 3: would add \"O Briain, Seán\", folded from \"Ó Briain, Seán\"\n"
            "line 4: would add \"Abel, Ann\"\n"
            "KLASA.TY: would make the class \"Klasa - Lódz\" with 3 students; nothing written\n");

  const TRun run = Run(import);
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  EXPECT_EQ(run.Out,
            "the class name \"Klasa – Łódź\" folded to \"Klasa - Lódz\"\n"
            "line 2: \"Wiśniewski, Łukasz\" folded to \"Wisniewski, Lukasz\"\n"
            "line 3: \"Ó Briain, Seán\" folded to \"O Briain, Seán\"\n"
            "KLASA.TY: made the class \"Klasa - Lódz\" with 3 students\n");
  ASSERT_TRUE(Load("KLASA.TY"));
  // The literal is split because a hex escape takes every hex digit that follows: unsplit, the "d"
  // of "dz" would be read as part of \xA2, the code page's ó.
  EXPECT_EQ(ClassRec.ClassName.View(),
            "Klasa - L\xA2"
            "dz");
  EXPECT_EQ(Names(),
            (std::vector<std::string>{"Abel, Ann", "O Briain, Se\xA0n", "Wisniewski, Lukasz"}));

  const std::string saved = ReadFile(Path("KLASA.TY"));
  std::vector<std::string> strict = import;
  strict.insert(strict.begin() + 1, "--strict");
  const TRun refused = Run({"import", "--strict", "roster.csv", "KLASA.TY"});
  EXPECT_EQ(refused.Status, 1);
  EXPECT_EQ(refused.Out, "");
  EXPECT_EQ(refused.Err,
            "tallyra-roster: roster.csv: line 2: \"Wiśniewski, Łukasz\" has a letter, U+015B, "
            "that the DOS code page lacks\n"
            "tallyra-roster: roster.csv: line 3: \"Ó Briain, Seán\" has a letter, U+00D3, that "
            "the DOS code page lacks\n"
            "tallyra-roster: KLASA.TY: nothing imported; the class file is as it was\n");
  EXPECT_EQ(ReadFile(Path("KLASA.TY")), saved);
  // With --new the class name needs folding too. That is a fault of the command line, so it ends
  // in the usage message and not in a list of roster lines.
  ExpectUsageError(Run(strict), "tallyra-roster", "usage: tallyra-roster import ",
                   "--strict --new");
}

// Two students of one name would be one student of the class: the roster is refused, both
// lines named, and nothing is made.
TEST_F(RosterTool, TwoLinesOfOneNameAreRefused) {
  WriteFile(Path("roster.csv"), "Name,Student ID\n\"Kim, Ji\",1\n\"Lee, Bo\",2\n\"Kim, Ji\",3\n");
  const TRun run = Run({"import", "--new", "Korean 1", "roster.csv", "KOREAN.TY"});
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Out, "");
  EXPECT_EQ(run.Err,
            "tallyra-roster: roster.csv: line 4: \"Kim, Ji\" is on line 2 too; a class tells its "
            "students apart by name alone, so add an initial to one of them\n"
            "tallyra-roster: KOREAN.TY: nothing imported; no class file made\n");
  EXPECT_EQ(ListDir(Scratch.Path), (std::vector<std::string>{"roster.csv", "stderr", "stdout"}));
}

// A roster of many faults names the first 20 and counts the rest, and a name of a megabyte is
// quoted at its start.
TEST_F(RosterTool, AFloodOfFaultsIsCut) {
  // 1 << 20 is 1048576 letters; the message gives that full count but quotes only the first 60 and
  // an ellipsis.
  std::string roster = "Name\n" + std::string(1 << 20, 'x') + "\n";
  std::string err = "tallyra-roster: roster.csv: line 2: \"" + std::string(60, 'x') +
                    "…\" has 1048576 characters; a name has at most 20\n";
  for (int line = 3; line <= 26; ++line) {
    // Adding 100 keeps the number at three digits, so every name has 18 + 3 = 21 characters.
    const std::string name = "Twenty-One Chars, " + std::to_string(100 + line);
    roster += name + "\n";
    if (line <= 21) {
      err += "tallyra-roster: roster.csv: line " + std::to_string(line) + ": \"" + name +
             "\" has 21 characters; a name has at most 20\n";
    }
  }
  WriteFile(Path("roster.csv"), roster);
  const TRun run = Run({"import", "--new", "Flood", "roster.csv", "FLOOD.TY"});
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err, err +
                         "tallyra-roster: roster.csv: 5 more faults, not listed\n"
                         "tallyra-roster: FLOOD.TY: nothing imported; no class file made\n");
}

TEST_F(RosterTool, ARosterInTheDosCodePageWithTabs) {
  WriteFile(Path("roster.txt"), "Nr\tSch\x81ler\tKlasse\r\n1\tM\x81ller, Zo\x89\t7b\r\n");
  // The encoding is given in capitals, the tab by its word, and the column in UTF-8 and lower
  // case, though the heading is "Schüler" in the code page. The class file's ending may be lower
  // case as well.
  const TRun run = Run({"import", "--new", "Chemie", "--encoding", "CP437", "--delimiter", "tab",
                        "--column", "schüler", "roster.txt", "chemie.ty"});
  EXPECT_EQ(run.Status, 0) << run.Err;
  ASSERT_TRUE(Load("chemie.ty"));
  EXPECT_EQ(Names(), (std::vector<std::string>{"M\x81ller, Zo\x89"}));
}

// Every error line names the program and the file it is about, then the reason.
// A save that fails is the import's failure: the tool says why, claims nothing, and ends with 1.
TEST_F(RosterTool, ASaveThatFailsIsSaidAndNothingIsClaimed) {
  BuildBiology(Open);
  const std::string biology = RecordBytes(ClassRec);
  WriteFile(Path("BIOLOGY.TY"), biology);
  WriteFile(Path("roster.csv"), "Name\nCole, Cy\n");
  // One import replaces an existing class file and the other makes a new one; a failed save must
  // leave the first intact and no trace of the second.
  const std::vector<std::string> imports[] = {
      {"import", "roster.csv", "BIOLOGY.TY"},
      {"import", "--new", "Biology - Period 3", "roster.csv", "PERIOD3.TY"}};
  for (const std::vector<std::string>& args : imports) {
    // A disk that takes no whole class file, for whoever runs the test.
    const int status = RunWithFileSizeLimit(ClassRecordSize / 2, [&] { return Run(args).Status; });
    EXPECT_EQ(status, 1) << args.back();
    EXPECT_EQ(ReadFile(Path("stdout")), "") << args.back();
    EXPECT_EQ(ReadFile(Path("stderr")),
              "tallyra-roster: " + args.back() + ": File too large (MS/DOS Error 101)\n");
  }
  EXPECT_EQ(ReadFile(Path("BIOLOGY.TY")), biology);
  // No PERIOD3.TY and no temporary file: a partly written class must not stay behind.
  EXPECT_EQ(ListDir(Scratch.Path),
            (std::vector<std::string>{"BIOLOGY.TY", "roster.csv", "stderr", "stdout"}));
}

TEST_F(RosterTool, FileErrorsNameTheFile) {
  BuildBiology(Open);
  WriteFile(Path("BIOLOGY.TY"), RecordBytes(ClassRec));
  WriteFile(Path("LOCKED.TY"), RecordBytes(ClassRec));
  // Without further options this call replaces the whole mode, so no write permission is left for
  // anyone.
  std::filesystem::permissions(Path("LOCKED.TY"), std::filesystem::perms::owner_read);
  // Has the full size of a record, so it is refused for its content, 0 terms a year, and not for
  // its length.
  WriteFile(Path("DAMAGED.TY"), std::string(ClassRecordSize, '\0'));
  WriteFile(Path("roster.csv"), "Name\nCole, Cy\n");
  WriteFile(Path("ids.csv"), "ID,Email\n1,a@school\n");
  struct Case {
    std::vector<std::string> Args;
    const char* Err;
  };
  // A file that cannot be used gives a single line. The roster that opens but has no name column
  // gives its fault and then the closing line about the class file.
  const Case cases[] = {
      {{"import", "nosuch.csv", "BIOLOGY.TY"},
       "tallyra-roster: nosuch.csv: No such file or directory\n"},
      {{"import", ".", "BIOLOGY.TY"}, "tallyra-roster: .: Is a directory\n"},
      {{"import", "roster.csv", "NOSUCH.TY"},
       "tallyra-roster: NOSUCH.TY: there is no such class file; --new \"Class name\" makes it\n"},
      {{"import", "roster.csv", "LOCKED.TY"},
       "tallyra-roster: LOCKED.TY: the file is read-only (MS/DOS Error 5)\n"},
      {{"import", "roster.csv", "DAMAGED.TY"},
       "tallyra-roster: DAMAGED.TY: not a class file: 0 terms a year where a class has 3 or 4 "
       "(MS/DOS Error 13)\n"},
      {{"import", "ids.csv", "BIOLOGY.TY"},
       "tallyra-roster: ids.csv: line 1: no column reads like a name (the headings are \"ID\", "
       "\"Email\"); choose one with --column, or two with --last and --first\n"
       "tallyra-roster: BIOLOGY.TY: nothing imported; the class file is as it was\n"},
  };
  for (const Case& c : cases) {
    const TRun run = Run(c.Args);
    // Reads Args[2] without a check, so every case above needs all three arguments.
    EXPECT_EQ(run.Status, 1) << c.Args[1] << " " << c.Args[2];
    EXPECT_EQ(run.Err, c.Err);
    EXPECT_EQ(run.Out, "");
  }
  EXPECT_EQ(ReadFile(Path("BIOLOGY.TY")), RecordBytes(ClassRec));
}

TEST_F(RosterTool, WrongCommandLinesAreUsageErrors) {
  WriteFile(Path("roster.csv"), "Name\nCole, Cy\n");
  // Each line has something wrong that must be caught before any file is made. The class name has
  // 31 characters, "period3" lacks the ending of a class file, and € has no fold, unlike the dash
  // and letters folded above. "--dry" and "--col" are there because shortened option names are not
  // accepted.
  const std::vector<std::string> lines[] = {
      {},
      {"export", "roster.csv", "A.TY"},
      {"import"},
      {"import", "roster.csv"},
      {"import", "", "A.TY"},
      {"import", "roster.csv", "A.TY", "B.TY"},
      {"import", "roster.csv", "period3"},
      {"import", "--new", "", "roster.csv", "A.TY"},
      {"import", "--new", "A class name of 31 characters!!", "roster.csv", "A.TY"},
      {"import", "--new", "Physik €", "roster.csv", "A.TY"},
      {"import", "--new", "Two\nlines", "roster.csv", "A.TY"},
      {"import", "--encoding", "latin1", "roster.csv", "A.TY"},
      {"import", "--delimiter", "|", "roster.csv", "A.TY"},
      {"import", "--column", "", "roster.csv", "A.TY"},
      {"import", "--last", "Last", "roster.csv", "A.TY"},
      {"import", "--column", "Name", "--last", "L", "--first", "F", "roster.csv", "A.TY"},
      {"import", "--quiet", "roster.csv", "A.TY"},
      {"import", "--dry", "roster.csv", "A.TY"},
      {"import", "--col=Name", "roster.csv", "A.TY"},
      {"import", "roster.csv", "A.TY", "--new"},
  };
  for (const std::vector<std::string>& line : lines) {
    // Brackets keep an empty argument visible when a case fails: the one with an empty roster name
    // shows as [import][][A.TY].
    std::string shown;
    for (const std::string& word : line) shown += "[" + word + "]";
    ExpectUsageError(Run(line), "tallyra-roster", "usage: tallyra-roster import ", shown);
  }
  // One check after the loop is enough, as no line may leave an A.TY or any other file.
  EXPECT_EQ(ListDir(Scratch.Path), (std::vector<std::string>{"roster.csv", "stderr", "stdout"}));
}

TEST_F(RosterTool, VersionHelpAndAFailedOutput) {
  EXPECT_EQ(Run({"--version"}).Out, "tallyra-roster 1.1\n");
  const TRun help = Run({"--help"});
  EXPECT_EQ(help.Status, 0);
  EXPECT_TRUE(help.Out.starts_with("usage: tallyra-roster import ")) << help.Out;
  WriteFile(Path("roster.csv"), "Name\nCole, Cy\n");
  // Every write to /dev/full fails for lack of space, though opening it succeeds, so the program
  // meets the error only when its output is written out.
  const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(full, 0);
  // In a dry run the report is the whole result, so losing it must end in status 1 although no
  // class file was to be written.
  const TRun run =
      Tool.RunTo({.Out = full}, {"import", "--new", "X", "--dry-run", "roster.csv", "X.TY"});
  // The test opened this descriptor and closes it itself, once the run is over.
  close(full);
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err, "tallyra-roster: cannot write standard output: No space left on device\n");
}

}  // namespace

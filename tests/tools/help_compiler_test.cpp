/*
 * Checks the help compiler at two levels: in memory, and as a program run in a scratch folder. In
 * memory, a THelpCompiler gets the context names, then its sources through AddSource; Finish gives
 * the entries, and Problems is read after it because some mistakes show only once the topics are
 * known. The program tests pass a header, an output name and one source, then look at the exit
 * status, the error text and the files left in the folder.
 */
#include "tools/helpc/help_compiler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "support/scratch_dir.h"
#include "tool_run.h"

namespace {

// The gap after hcPears leaves 11 free, so hcPlums+1 can be told from every plain name here.
const THelpContextNames Names = {{"hcApples", 1}, {"hcPears", 2}, {"hcPlums", 10}};

TEST(HelpCompilerTest, ContextNamesComeFromTheirDefinitions) {
  const char* header =
      "inline constexpr uint16_t cmMakeClass = 110;\n"
      "inline constexpr uint16_t hcClassesMenu = 1000;\n"
      "// Radio buttons add the index of their highlighted button to these.\n"
      "inline constexpr uint16_t hcTermsPerYear = 1028;\n"
      "inline constexpr uint16_t  hcScorePane  =  1048 ;\n";
  // The cm constant and the comment line add nothing, and the extra blanks around hcScorePane and
  // its value do no harm.
  EXPECT_EQ(ReadContextNames(header),
            (THelpContextNames{
                {"hcClassesMenu", 1000}, {"hcScorePane", 1048}, {"hcTermsPerYear", 1028}}));
}

TEST(HelpCompilerTest, LinesBecomeParagraphsAndMarksBecomeReferences) {
  THelpCompiler compiler(Names);
  compiler.AddSource("fruit.txt",
                     "# Notes for the writer.\n"
                     ".topic hcApples hcPlums+1\n"
                     "\n"
                     "Apples\n"
                     "\n"
                     "Red {pears|hcPears} and\n"
                     "green {plums|hcPlums+1}.\n"
                     " Up    one line\r\n"
                     " Down  the next\n"
                     "\n"
                     "\n"
                     ".topic hcPears\n"
                     "Pears\n");
  // A line that begins with a blank stays a line of its own and loses its CR, while other
  // neighbouring lines are joined by one blank. Empty lines at either end of a topic are dropped.
  const std::vector<THelpEntry> entries = compiler.Finish();
  EXPECT_EQ(compiler.Problems(), std::vector<std::string>());
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].Contexts, (std::vector<uint16_t>{1, 11}));
  EXPECT_EQ(entries[0].Topic.Text,
            "Apples\n\nRed pears and green plums.\n Up    one line\n Down  the next\n");
  // Each reference holds the offset of its shown text, its length and its context. Offsets count
  // in the finished text, without marks: "Apples", two line feeds and "Red " take 12 characters,
  // so "pears" starts at 12; "plums" follows at 28 with context 10 + 1 = 11.
  EXPECT_EQ(entries[0].Topic.CrossRefs, (std::vector<THelpCrossRef>{{12, 5, 2}, {28, 5, 11}}));
  EXPECT_EQ(entries[1].Contexts, std::vector<uint16_t>{2});
  EXPECT_EQ(entries[1].Topic.Text, "Pears\n");
}

TEST(HelpCompilerTest, EachMistakeIsNamedWithItsLine) {
  struct Case {
    const char* Source;
    const char* Problem;
  };
  // The whole problem list is compared, so one mistake must not set off a second message: the
  // spare '}' after the nested '{' goes unreported. An unknown name and a known name without a
  // topic get different messages.
  const Case cases[] = {
      {".topic hcApple\nApples\n", "f.txt:1: unknown help context hcApple"},
      {".topic\nApples\n", "f.txt:1: .topic needs the name of a help context"},
      {".topic hcApples+x\nApples\n", "f.txt:1: unknown help context hcApples+x"},
      {".topic hcApples\nApples\n.topic hcPears hcApples\nPears\n",
       "f.txt:3: hcApples already has the topic at f.txt:1"},
      {".topic hcApples\n\n\n", "f.txt:1: the topic has no text"},
      {"Apples\n.topic hcApples\nApples\n", "f.txt:1: text before the first .topic"},
      {".topic hcApples\nApples\n.tpoic hcPears\n", "f.txt:3: unknown directive .tpoic"},
      {".topic hcApples\nSee {pears|hcPear}.\n", "f.txt:2: unknown help context hcPear"},
      {".topic hcApples\nSee {pears|hcPears}.\n",
       "f.txt:2: the cross reference to hcPears leads to no topic"},
      {".topic hcApples\nApples\nsee {pears\n", "f.txt:3: a '{' without its '}'"},
      {".topic hcApples\nSee {a {b|hcApples}}.\n", "f.txt:2: a '{' without its '}'"},
      {".topic hcApples\nSee pears}.\n", "f.txt:2: a '}' without its '{'"},
      {".topic hcApples\nSee {pears}.\n",
       "f.txt:2: a cross reference is written {shown text|hcName}"},
      {".topic hcApples\nSee {|hcApples}.\n",
       "f.txt:2: a cross reference is written {shown text|hcName}"},
      {".topic hcApples\n\tApples\n", "f.txt:2: a tab: indent with blanks"},
      {".topic hcApples\nApples \xC3\xA0 la mode\n",
       "f.txt:2: a character that is not printable ASCII"},
  };
  for (const Case& c : cases) {
    THelpCompiler compiler(Names);
    compiler.AddSource("f.txt", c.Source);
    compiler.Finish();
    EXPECT_EQ(compiler.Problems(), std::vector<std::string>{c.Problem}) << c.Source;
  }
}

// The reference is read before its target exists, so a missing topic can be reported only after
// the last source is in.
TEST(HelpCompilerTest, AReferenceMayLeadToATopicOfAnotherFile) {
  THelpCompiler compiler(Names);
  compiler.AddSource("a.txt", ".topic hcApples\nSee {pears|hcPears}.\n");
  compiler.AddSource("b.txt", ".topic hcPears\nPears\n");
  EXPECT_EQ(compiler.Finish().size(), 2u);
  EXPECT_EQ(compiler.Problems(), std::vector<std::string>());
}

// tallyra-helpc as the build runs it.
class HelpCompilerProgram : public ::testing::Test {
 protected:
  // The tests and the program use the same bare file names, so both must work in the scratch
  // folder.
  void SetUp() override {
    ASSERT_TRUE(scratch.Ready);
    WriteFile("contexts.h",
              "inline constexpr uint16_t hcApples = 1;\ninline constexpr uint16_t hcPears = 2;\n");
  }

  TRun Run(const std::string& source) const { return Tool.Run({"contexts.h", "OUT.HLP", source}); }

  // Must stay above Tool, whose initializer reads scratch.Path; members are initialized in the
  // order they are declared.
  TScratchDir scratch;
  TToolRun Tool{TALLYRA_HELPC_PROGRAM, scratch.Path};
};

TEST_F(HelpCompilerProgram, WritesAHelpFileTheViewerReads) {
  WriteFile("fruit.txt", ".topic hcApples\nApples and {pears|hcPears}\n.topic hcPears\nPears\n");
  const TRun run = Run("fruit.txt");
  ASSERT_EQ(run.Status, 0) << run.Err;
  THelpFile file(std::make_unique<std::ifstream>("OUT.HLP", std::ios::binary));
  // "Apples and " is 11 characters long, which puts the reference at offset 11.
  EXPECT_EQ(file.GetTopic(1), (THelpTopic{"Apples and pears\n", {{11, 5, 2}}}));
  EXPECT_EQ(file.GetTopic(2), (THelpTopic{"Pears\n", {}}));
}

TEST_F(HelpCompilerProgram, AProblemLeavesTheOldFileAndListsEveryMistake) {
  WriteFile("OUT.HLP", "old");
  // hcPlums is unknown here because contexts.h defines just hcApples and hcPears. The mistakes
  // stand in separate topics, so the first must not end the run.
  WriteFile("fruit.txt", ".topic hcApple\nApples\n.topic hcPears\nSee {plums|hcPlums}\n");
  const TRun run = Run("fruit.txt");
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err,
            "fruit.txt:1: unknown help context hcApple\n"
            "fruit.txt:4: unknown help context hcPlums\n");
  EXPECT_EQ(ReadFile("OUT.HLP"), "old");
  // The listing is exact, so a leftover temporary file would fail it; stdout and stderr are there
  // from the tool run.
  EXPECT_EQ(ListDir(),
            (std::vector<std::string>{"OUT.HLP", "contexts.h", "fruit.txt", "stderr", "stdout"}));
  const TRun missing = Run("missing.txt");
  EXPECT_EQ(missing.Status, 1);
  EXPECT_EQ(missing.Err, "tallyra-helpc: cannot read missing.txt\n");
}

// A help file that cannot be written whole, on a full disk, leaves neither it nor its
// temporary file behind.
TEST_F(HelpCompilerProgram, AFailedWriteLeavesTheOldFileAlone) {
  WriteFile("OUT.HLP", "old");
  WriteFile("fruit.txt", ".topic hcApples\nApples\n");
  // The program writes to this temporary name first, so the link sends its output to /dev/full,
  // where writes fail for lack of space. If the temporary name changes, this link must change with
  // it, or the write would succeed.
  std::filesystem::create_symlink("/dev/full", "OUT.HLP.new");
  const TRun run = Run("fruit.txt");
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err, "tallyra-helpc: cannot write OUT.HLP\n");
  EXPECT_EQ(ReadFile("OUT.HLP"), "old");
  // OUT.HLP.new is absent, so the program has removed the link itself after the failure.
  EXPECT_EQ(ListDir(),
            (std::vector<std::string>{"OUT.HLP", "contexts.h", "fruit.txt", "stderr", "stdout"}));
}

}  // namespace

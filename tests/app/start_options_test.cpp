/*
 * Checks how ReadStartOptions sorts the command line and the mouse variable into palette words,
 * the mouse switch, an unknown option and up to two class files. One table holds the inputs with
 * the results expected, and a single loop runs every row.
 */
#include "app/start_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TOptionsCase {
  std::vector<const char*> Arguments;  // after the program's name
  // Null stands for a variable that is not set.
  const char* MouseVariable;
  std::vector<std::string> Words;
  bool Mouse;
  // The first option not recognised, empty if there is none: "--mouse" is reported, the later
  // "--colour" is not.
  std::string Unknown;
  // The defaults let rows without a class file leave out the last two fields.
  std::string ClassFile = "";
  std::string SecondClassFile = "";
};

TEST(StartOptions, WordsOptionsAndTheMouseVariable) {
  const TOptionsCase cases[] = {
      {{}, nullptr, {}, true, ""},
      {{"bw"}, nullptr, {"bw"}, true, ""},
      {{"--no-mouse"}, nullptr, {}, false, ""},
      // An option is no palette word, before or after one.
      {{"--no-mouse", "bw"}, nullptr, {"bw"}, false, ""},
      {{"mono", "--no-mouse"}, nullptr, {"mono"}, false, ""},
      {{"-mono"}, nullptr, {"-mono"}, true, ""},
      {{}, "off", {}, false, ""},
      {{}, "OFF", {}, false, ""},
      {{}, "on", {}, true, ""},
      {{}, "", {}, true, ""},
      {{"--mouse", "bw", "--colour"}, nullptr, {"bw"}, true, "--mouse"},
      // A class file is no palette word, wherever it stands; only one opens.
      {{"PERIOD3.TY"}, nullptr, {}, true, "", "PERIOD3.TY"},
      {{"classes/bio.ty", "bw"}, nullptr, {"bw"}, true, "", "classes/bio.ty"},
      {{"mono", "A.TY", "B.Ty"}, nullptr, {"mono"}, true, "", "A.TY", "B.Ty"},
      {{"PERIOD3"}, nullptr, {"PERIOD3"}, true, ""},
  };
  for (const TOptionsCase& c : cases) {
    // Arguments are read after the program's name, so it has to fill the first place. No null
    // pointer ends this list; argc alone gives its length.
    std::vector<const char*> argv = {"tallyra"};
    argv.insert(argv.end(), c.Arguments.begin(), c.Arguments.end());
    const TStartOptions options =
        ReadStartOptions(static_cast<int>(argv.size()), argv.data(), c.MouseVariable);
    std::string line;
    for (const char* a : c.Arguments) line += std::string(a) + " ";
    EXPECT_EQ(options.Words, c.Words) << line;
    // The variable may be null, so an empty text takes its place in the message.
    EXPECT_EQ(options.Mouse, c.Mouse) << line << (c.MouseVariable ? c.MouseVariable : "");
    EXPECT_EQ(options.Unknown, c.Unknown) << line;
    EXPECT_EQ(options.ClassFile, c.ClassFile) << line;
    EXPECT_EQ(options.SecondClassFile, c.SecondClassFile) << line;
  }
}

}  // namespace

/*
 * Builds small help files in memory with EncodeHelpFile and reads them back through THelpFile:
 * whole, cut short, or replaced by other bytes. In the cases tested, unreadable input gives an
 * empty context list or the NoHelpTopic notice, so the caller still gets a topic to show.
 */
#include "ui/help_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

THelpFile Read(const std::string& bytes) {
  return THelpFile(std::make_unique<std::istringstream>(bytes));
}

// A reference is offset, length and target context: "pears" starts at offset 12 and is 5
// characters long.
const THelpTopic Apples{"Apples\n\nRed pears.\n", {{12, 5, 2}}};
const THelpTopic Pears{"Pears\n", {}};

// Two topics, the first for two contexts.
std::string TwoTopics() {
  return EncodeHelpFile({{{1, 7}, Apples}, {{2}, Pears}});
}

TEST(HelpFileTest, EveryContextFindsItsTopic) {
  THelpFile file = Read(TwoTopics());
  EXPECT_EQ(file.Contexts(), (std::vector<uint16_t>{1, 2, 7}));
  EXPECT_EQ(file.GetTopic(1), Apples);
  EXPECT_EQ(file.GetTopic(7), Apples);
  EXPECT_EQ(file.GetTopic(2), Pears);
  EXPECT_TRUE(file.HasTopic(2));
  EXPECT_FALSE(file.HasTopic(3));
  EXPECT_EQ(file.GetTopic(3), NoHelpTopic());
  EXPECT_EQ(NoHelpTopic().Text, "\nNo help available in this context.\n");
}

TEST(HelpFileTest, AFileThatIsNotAHelpFileHasNoTopics) {
  const std::string good = TwoTopics();
  struct Case {
    const char* What;
    std::string Bytes;
  };
  const Case cases[] = {
      {"empty", ""},
      {"shorter than a signature", good.substr(0, 5)},
      {"another signature", "X" + good.substr(1)},
      {"text", "Tallyra class list\nAlgebra\n"},
      {"an index past the end", good.substr(0, 8 + 2 + 6 * 2)},
  };
  for (const Case& c : cases) {
    THelpFile file = Read(c.Bytes);
    EXPECT_TRUE(file.Contexts().empty()) << c.What;
    EXPECT_EQ(file.GetTopic(1), NoHelpTopic()) << c.What;
  }
}

TEST(HelpFileTest, ATopicCutShortReadsAsTheNotice) {
  const std::string good = TwoTopics();
  // The last topic is Pears: its text, then a count of references.
  for (size_t cut = 1; cut <= 2 + Pears.Text.size() + 2; ++cut) {
    // cut goes up to 2 + 6 + 2 = 10 bytes, all of the Pears record; Apples lies before it and must
    // still read whole.
    THelpFile file = Read(good.substr(0, good.size() - cut));
    EXPECT_EQ(file.GetTopic(2), NoHelpTopic()) << cut;
    EXPECT_EQ(file.GetTopic(1), Apples) << cut;
  }
}

TEST(HelpFileTest, ReferencesOutsideTheTextEmptyOrOverlappingAreLeftOut) {
  // The text has 11 characters. {1, 2, 2} overlaps {0, 2, 1}, {4, 0, 4} is empty and {9, 3, 5}
  // would end at 12; {9, 2, 6} ends exactly at 11 and stays. The survivors come back ordered by
  // offset.
  const THelpTopic written{"0123456789\n",
                           {{6, 2, 3}, {0, 2, 1}, {1, 2, 2}, {4, 0, 4}, {9, 3, 5}, {9, 2, 6}}};
  THelpFile file = Read(EncodeHelpFile({{{1}, written}}));
  EXPECT_EQ(file.GetTopic(1).CrossRefs,
            (std::vector<THelpCrossRef>{{0, 2, 1}, {6, 2, 3}, {9, 2, 6}}));
}

TEST(HelpFileTest, AMissingStreamHasNoTopics) {
  THelpFile file(nullptr);
  EXPECT_TRUE(file.Contexts().empty());
  EXPECT_EQ(file.GetTopic(1), NoHelpTopic());
}

}  // namespace

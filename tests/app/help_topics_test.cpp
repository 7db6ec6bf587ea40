// The help file the build compiled from help/: a topic for every place the teacher can press F1.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "commands/gradebook_commands.h"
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

}  // namespace

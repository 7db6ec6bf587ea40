#include "platform/dos_path.h"

#include <gtest/gtest.h>

#include "support/scratch_dir.h"

TEST(ExpandPath, ResolvesLexicallyAndKeepsCase) {
  TScratchDir dir;
  ASSERT_TRUE(dir.Ready);
  struct Case {
    const char* Path;
    std::string Full;
  };
  const Case cases[] = {
      {"period3.ty", dir.Path + "/period3.ty"},
      {"Sub.Dir/../Mixed/./A.TY", dir.Path + "/Mixed/A.TY"},
      {"a//b/", dir.Path + "/a/b"},
      {"", dir.Path},
      {"/x/./y/../z", "/x/z"},
      {"/../..", "/"},
      {"/", "/"},
  };
  for (const Case& c : cases) EXPECT_EQ(ExpandPath(c.Path), c.Full) << c.Path;
}

TEST(ExpandPath, CutsNothingFromALongPath) {
  const std::string deep = "/" + std::string(300, 'd') + "/" + std::string(200, 'n') + ".TY";
  EXPECT_EQ(ExpandPath(deep), deep);
}

TEST(SplitPath, SplitsOnlyTheLastComponentAtItsFirstDot) {
  struct Case {
    const char* Path;
    const char* Dir;
    const char* Name;
    const char* Ext;
  };
  const Case cases[] = {
      {"/home/t/period3.TY", "/home/t/", "period3", ".TY"},
      {"/a.b/c", "/a.b/", "c", ""},
      {"/a.b/name.ty.bak", "/a.b/", "name", ".ty.bak"},
      {"period3", "", "period3", ""},
      {".TY", "", "", ".TY"},
      {"/dir/", "/dir/", "", ""},
  };
  for (const Case& c : cases) {
    const TPathParts parts = SplitPath(c.Path);
    EXPECT_EQ(parts.Dir, c.Dir) << c.Path;
    EXPECT_EQ(parts.Name, c.Name) << c.Path;
    EXPECT_EQ(parts.Ext, c.Ext) << c.Path;
  }
}

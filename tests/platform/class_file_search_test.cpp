#include "platform/class_file_search.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/scratch_dir.h"

TEST(FindClassFiles, ListsClassFilesOfAnyCaseSortedByteWise) {
  TScratchDir dir;
  ASSERT_TRUE(dir.Ready);
  for (const char* name : {"GEOM.TY", "alg.ty", "Bio.Ty", ".hidden.TY", "alg.x.TY", "notes.txt",
                           "x.TYX", "TY", "averyverylongname.tY", "\xC3\xA9t\xC3\xA9.TY"}) {
    WriteFile(name, "x");
  }
  ASSERT_EQ(mkdir("Sub.TY", 0755), 0);
  ASSERT_EQ(mkdir("other", 0755), 0);

  const std::vector<std::pair<std::string, std::string>> expected = {
      {"", ".hidden.TY"},
      {"Bio", "Bio.Ty"},
      {"GEOM", "GEOM.TY"},
      {"Sub", "Sub.TY"},
      {"alg", "alg.ty"},
      {"averyverylongname", "averyverylongname.tY"},
      {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9.TY"},  // bytes above 127 sort last
  };
  std::vector<std::pair<std::string, std::string>> found;
  for (const TClassFileEntry& entry : FindClassFiles()) {
    found.emplace_back(entry.ListName, entry.FileName);
  }
  EXPECT_EQ(found, expected);
}

TEST(FindClassFiles, EmptyDirectoryGivesEmptyList) {
  TScratchDir dir;
  ASSERT_TRUE(dir.Ready);
  EXPECT_TRUE(FindClassFiles().empty());
}

TEST(HasClassExtension, EndsInTyInAnyCase) {
  EXPECT_TRUE(HasClassExtension("a.TY"));
  EXPECT_TRUE(HasClassExtension(".ty"));
  EXPECT_TRUE(HasClassExtension("a.b.tY"));
  EXPECT_FALSE(HasClassExtension("TY"));
  EXPECT_FALSE(HasClassExtension("a.TYX"));
  EXPECT_FALSE(HasClassExtension("a_TY"));
}

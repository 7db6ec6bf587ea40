/*
 * Checks which names the class file search lists, under what list name and in what order, and
 * which names carry the class extension. The listing tests fill a scratch folder through relative
 * names and compare pairs of list name and file name as one vector, so a missing, extra or
 * misplaced entry fails alike.
 */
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
  // A folder whose name ends in .TY is expected in the list too, so the search goes by the name
  // and not by the file type.
  ASSERT_EQ(mkdir("Sub.TY", 0755), 0);
  ASSERT_EQ(mkdir("other", 0755), 0);

  const std::vector<std::pair<std::string, std::string>> expected = {
      {".hidden", ".hidden.TY"},
      {"Bio", "Bio.Ty"},
      {"GEOM", "GEOM.TY"},
      {"Sub", "Sub.TY"},
      {"alg", "alg.ty"},
      {"alg.x", "alg.x.TY"},
      {"averyverylongname", "averyverylongname.tY"},
      {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9.TY"},  // bytes above 127 sort last
  };
  std::vector<std::pair<std::string, std::string>> found;
  for (const TClassFileEntry& entry : FindClassFiles()) {
    found.emplace_back(entry.ListName, entry.FileName);
  }
  EXPECT_EQ(found, expected);
}

// No class hides behind another: a name that would list like another one, or list as nothing,
// lists as the whole file name.
TEST(FindClassFiles, EveryClassFileHasAnEntryOfItsOwn) {
  TScratchDir dir;
  ASSERT_TRUE(dir.Ready);
  for (const char* name :
       {"PERIOD3.TY", "PERIOD3.BAK.TY", ".TY", "Alg.ty", "Alg.TY", "Alg.ty.TY"}) {
    WriteFile(name, "x");
  }
  // Cut short, Alg.ty and Alg.TY would both list as Alg, and Alg.ty.TY as Alg.ty, the full name of
  // another file, so these three keep their whole names.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {".TY", ".TY"},
      {"Alg.TY", "Alg.TY"},
      {"Alg.ty", "Alg.ty"},
      {"Alg.ty.TY", "Alg.ty.TY"},
      {"PERIOD3", "PERIOD3.TY"},
      {"PERIOD3.BAK", "PERIOD3.BAK.TY"},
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
  // The dot belongs to the extension, so neither TY alone nor a_TY counts.
  EXPECT_FALSE(HasClassExtension("TY"));
  EXPECT_FALSE(HasClassExtension("a.TYX"));
  EXPECT_FALSE(HasClassExtension("a_TY"));
}

// The names of students, the class, its categories and its assignments, typed as a terminal
// sends them: a letter the DOS code page lacks comes as its nearest, and the status line says so
// while the field holds one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "dialogs/student_dialogs.h"
#include "fixtures/class_builder.h"

namespace {

// Adams in four quarters; Quiz 1 in the first, of Homework.
void MakeClass(TOpenClass& open) {
  TClassBuilder build(open, "Algebra I");
  build.Category(1, "Homework", 100);
  build.Student("Adams");
  build.Assignment(1, "Quiz 1", 10, 1);
}

std::vector<std::string> Roster(const TClassRecord& record) {
  std::vector<std::string> names;
  for (int s = 1; s <= record.NumStudents; ++s) names.push_back(record.StudentName(s).Str());
  return names;
}

// The hint comes back as soon as the field holds no folded letter, whichever way it went.
TEST_F(DialogTest, TheFieldsHintComesBackOnceNoFoldedLetterIsLeft) {
  MakeClass(Open);
  const auto hintIs = [&](const std::string& hint) {
    term.Then([&, hint] { EXPECT_EQ(Hint(), hint) << Screen(); });
  };
  Play({Sent("\xc5\x81o\xc5\x9b")});  // Łoś
  hintIs("Folded to the DOS code page: L, s");
  term.Key(kbBack);
  hintIs("Folded to the DOS code page: L");
  Play({K(kbHome), K(kbDel)});
  hintIs("Enter a name: last name first");
  Play({Sent("\xc5\x81\xc5\x81")});
  hintIs("Folded to the DOS code page: L");
  term.Key(kbCtrlY);
  hintIs("Enter a name: last name first");
  Play({T("Bell"), K(kbEnter)});
  AddStudent(host, Open);
  ExpectScriptDone();
  EXPECT_EQ(Roster(ClassRec), (std::vector<std::string>{"Adams", "Bell"}));
}

}  // namespace

// The names of students, the class, its categories and its assignments, typed as a terminal
// sends them: a letter the DOS code page lacks comes as its nearest, the status line says so
// while the field holds one, and the name is stored without the blanks around it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "dialogs/assignment_dialogs.h"
#include "dialogs/categories_dialog.h"
#include "dialogs/class_options_dialog.h"
#include "dialogs/student_dialogs.h"
#include "fixtures/class_builder.h"
#include "workflow/new_class.h"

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

// Ł and ź fold to L and z; ó is the code page's own (0xA2).
const std::string Lodz =
    "\xc5\x81\xc3\xb3"
    "d\xc5\xba";
const std::string LodzStored =
    "L\xA2"
    "dz";
const std::string LodzHint = "Folded to the DOS code page: L, z";

TEST(NameFields, EveryNameFieldFoldsSaysSoWhileItHoldsOneAndTrims) {
  using B = TDialogsBench;
  struct Case {
    const char* what;
    std::function<void(B&)> run;
    std::function<std::string(const TClassRecord&)> stored;
    std::string nextHint;  // of the control after the name field
  };
  const Case cases[] = {
      {"a student's", [](B& b) { AddStudent(b.host, b.Open); },
       [](const TClassRecord& r) { return r.StudentName(2).Str(); },
       "Enter a name: last name first"},
      {"the class's", [](B& b) { EditClassOptions(b.host, b.Open); },
       [](const TClassRecord& r) { return r.ClassName.Str(); }, "4 quarters per school year"},
      {"a category's", [](B& b) { EditCategories(b.Open); },
       [](const TClassRecord& r) { return r.Category(1).Name.Str(); },
       "Enter a weight for this category"},
      {"an assignment's", [](B& b) { EditAssignment(b.host, b.Open, 1); },
       [](const TClassRecord& r) { return r.Term(1).Assignment(1).Name.Str(); },
       "Enter points possible (0 if bonus)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TDialogsBench bench;
    MakeClass(bench.Open);
    bench.Play({T("  "), Sent(Lodz)});
    bench.term.Then([&] { EXPECT_EQ(bench.Hint(), LodzHint) << bench.Screen(); });
    bench.Play({T(" "), Sent("\xc2\xa0"), K(kbTab)});  // a blank and a no-break space after it
    bench.term.Then([&] { EXPECT_EQ(bench.Hint(), c.nextHint) << bench.Screen(); });
    bench.term.Key(kbShiftTab);
    bench.term.Then([&] { EXPECT_EQ(bench.Hint(), LodzHint) << bench.Screen(); });
    bench.term.Key(kbEnter);
    c.run(bench);
    bench.ExpectScriptDone();
    EXPECT_EQ(c.stored(bench.ClassRec), LodzStored);
  }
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

// Typed as a terminal sends them: stored folded and trimmed, at the place of the folded name.
TEST(NameFields, AStudentNamedWithLettersTheCodePageLacksIsStoredFoldedAtItsPlace) {
  struct Case {
    const char* what;
    std::string typed;
    std::string hint;
    std::vector<std::string> roster;
  };
  const Case cases[] = {
      {"Wiśniewski, Łukasz",
       "Wi\xc5\x9bniewski, \xc5\x81ukasz",
       "Folded to the DOS code page: s, L",
       {"Abel, Ann", "Nash, Ed", "Ortiz, Ana", "Wisniewski, Lukasz", "Young, Al"}},
      {"  Ó Briain, Seán  ",
       "  \xc3\x93 Briain, Se\xc3\xa1n  ",
       "Folded to the DOS code page: O",
       {"Abel, Ann", "Nash, Ed", "O Briain, Se\xA0n", "Ortiz, Ana", "Young, Al"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TDialogsBench bench;
    TClassBuilder build(bench.Open, "Biology");
    for (const char* name : {"Abel, Ann", "Nash, Ed", "Ortiz, Ana", "Young, Al"}) {
      build.Student(name);
    }
    bench.Play({Sent(c.typed)});
    bench.term.Then([&] { EXPECT_EQ(bench.Hint(), c.hint) << bench.Screen(); });
    bench.term.Key(kbEnter);
    AddStudent(bench.host, bench.Open);
    bench.ExpectScriptDone();
    EXPECT_EQ(Roster(bench.ClassRec), c.roster);
    EXPECT_EQ(bench.term.Beeps(), 0);
  }
}

// A new class's names are trimmed too, and a name of blanks alone ends its roster as an empty
// one does.
TEST_F(DialogTest, ANewClassStoresItsNamesWithoutBlanksAndEndsAtABlankName) {
  Play({T("  Biology  "), K(kbEnter), T(" Tests "), K(kbEnter), T("  Cole, Cy "), K(kbEnter),
        T("   "), K(kbEnter)});
  NewClass(host, Open);
  ExpectScriptDone();
  EXPECT_EQ(ClassRec.ClassName.Str(), "Biology");
  EXPECT_EQ(ClassRec.Category(1).Name.Str(), "Tests");
  EXPECT_EQ(Roster(ClassRec), std::vector<std::string>{"Cole, Cy"});
}

}  // namespace

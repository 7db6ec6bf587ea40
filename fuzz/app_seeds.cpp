// Writes the first inputs of the whole-program target into the folder named: a teacher's real
// sessions, each with the class file it starts from. Opening a class, entering and saving
// scores, making a class, the menus and buttons by mouse, the roster and assignment dialogs,
// undo and redo, every report, and the help.
#include <fstream>
#include <iostream>
#include <string>

#include "app_fuzz_input.h"
#include "fixtures/biology_class.h"
#include "fixtures/class_state.h"
#include "fixtures/full_class.h"
#include "support/scripted_events.h"
#include "ui/keys.h"

namespace {

// Joins the events in the order given, since the target plays them one after another. An empty
// list gives an empty string, which adds no event.
std::string Keys(std::initializer_list<uint16_t> keys) {
  std::string events;
  for (const uint16_t key : keys) events += KeyEvent(key);
  return events;
}

std::string Click(int x, int y) {
  return MouseEvent(TMouseAction::Click, {x, y});
}

// Only the record's bytes are returned; the rest of the open class, such as its file name and
// current term, stays behind in the local object.
std::string Biology() {
  TOpenClass biology;
  ResetClassState(biology);
  BuildBiology(biology);
  return RecordBytes(biology.ClassRec);
}

// Gives the reports session a full class to print, where the other sessions that have a class file
// start from the smaller biology class.
std::string FullClass() {
  TOpenClass full;
  ResetClassState(full);
  BuildFullClass(full);
  return RecordBytes(full.ClassRec);
}

// The sign-on box, then the one class of the folder opened.
const std::string OpenTheClass = Keys({kbEnter, kbEnter});

// FileName becomes the seed's name in the folder, so two sessions must not share one, or the later
// would replace the earlier. An empty ClassFile means the session starts in a class folder without
// a class.
struct TSession {
  const char* FileName;
  std::string ClassFile;
  std::string Events;
};

// Each key or click goes to whatever the events before it left on the screen, so adding, dropping
// or moving one changes what all the later ones reach. The clicks are fixed screen cells and
// depend on the layout in the same way. A session need not end with Alt-X, as the target plays
// events only until they run out.
std::vector<TSession> Sessions() {
  std::string damaged = Biology();
  // The index is an offset into the record's bytes, so it must follow any change to the layout up
  // to that field. The other bytes stay as built, which leaves the count as the one thing wrong
  // with the file.
  damaged[33] = 41;  // NumStudents beyond the roster
  return {
      {"score_and_save", Biology(),
       OpenTheClass + Keys({kbTab, kbEnter}) + TypedEvents("7") + Keys({kbEnter, kbDown, kbEnter}) +
           TypedEvents("10") + Keys({kbEnter, kbCtrlPgUp, kbCtrlPgDn, kbF2, kbAltX})},
      {"new_class", "",
       Keys({kbEnter, kbEnter}) + TypedEvents("Period 3") + KeyEvent(kbEnter) +
           TypedEvents("Tests") + KeyEvent(kbEnter) + TypedEvents("Cole, Cy") + KeyEvent(kbEnter) +
           TypedEvents("Abel, Ann") + Keys({kbEnter, kbEnter, kbAltA}) + TypedEvents("nQuiz 1") +
           KeyEvent(kbTab) + TypedEvents("10") + KeyEvent(kbEnter) + TypedEvents("9") +
           KeyEvent(kbEnter) + TypedEvents("8") + Keys({kbEnter, kbF2}) + TypedEvents("period3") +
           Keys({kbEnter, kbAltX})},
      {"mouse", Biology(),
       Click(39, 17) + Click(45, 8) + Click(12, 0) + KeyEvent(kbEsc) + Click(22, 0) + Click(24, 3) +
           KeyEvent(kbEsc) + Click(35, 0) + KeyEvent(kbEsc) +
           MouseEvent(TMouseAction::Press, {78, 5}) + MouseEvent(TMouseAction::Hold, {78, 5}) +
           MouseEvent(TMouseAction::Release, {78, 5}) + MouseEvent(TMouseAction::Press, {2, 5}) +
           MouseEvent(TMouseAction::Drag, {40, 5}) + MouseEvent(TMouseAction::Release, {40, 5}) +
           MouseEvent(TMouseAction::DoubleClick, {10, 7}) + KeyEvent(kbEsc) + Click(25, 24)},
      {"roster_and_assignments", Biology(),
       OpenTheClass + KeyEvent(kbAltS) + TypedEvents("aZed, Zoe") + Keys({kbEnter, kbAltS}) +
           TypedEvents("d") + KeyEvent(kbEnter) + TypedEvents("y") + KeyEvent(kbAltS) +
           TypedEvents("s") + KeyEvent(kbEnter) + TypedEvents("x") + Keys({kbEnter, kbAltA}) +
           TypedEvents("d") + KeyEvent(kbEnter) + TypedEvents("y") + KeyEvent(kbAltA) +
           TypedEvents("e") + Keys({kbEnter, kbEnter, kbAltA}) + TypedEvents("c") +
           Keys({kbEnter, kbAltC}) + TypedEvents("c") + Keys({kbTab, kbDown, kbEnter, kbAltC}) +
           TypedEvents("g") + KeyEvent(kbEnter)},
      {"undo_and_redo", Biology(),
       OpenTheClass + Keys({kbTab, kbEnter}) + TypedEvents("7") + Keys({kbEnter, kbAltS}) +
           TypedEvents("d") + KeyEvent(kbEnter) + TypedEvents("y") +
           Keys({kbCtrlZ, kbCtrlZ, kbCtrlY, kbAltE}) + TypedEvents("u") +
           Keys({kbAltE, kbDown, kbEnter, kbCtrlZ, kbAltX})},
      {"reports", FullClass(),
       OpenTheClass + KeyEvent(kbAltR) + TypedEvents("t") + KeyEvent(kbAltR) + TypedEvents("y") +
           KeyEvent(kbAltR) + TypedEvents("s") + KeyEvent(kbAltR) + TypedEvents("m") +
           Keys({kbEnd, kbPgDn, kbTab, kbPgDn, kbEnd, kbRight, kbLeft, kbHome, kbCtrlPgDn})},
      {"help", Biology(),
       Keys({kbF1, kbTab, kbEnter, kbEsc, kbEnter, kbF1, kbEsc, kbEnter, kbAltC, kbF1, kbEsc,
             kbEsc})},
      {"damaged_file", damaged, Keys({kbEnter, kbEnter, kbEnter, kbF3, kbEsc})},
  };
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: app_fuzz_seeds FOLDER\n";
    return 2;
  }
  for (const TSession& session : Sessions()) {
    // The folder must exist already, since opening a file does not create it. A seed of the same
    // name from an earlier run is replaced.
    std::ofstream file(std::string(argv[1]) + "/" + session.FileName, std::ios::binary);
    // The class file's length goes first in two bytes, so it may be at most 65535: 300 bytes are
    // written as 44 and 1, read back as 44 + 1 * 256.
    file << AppFuzzInput(session.ClassFile, session.Events);
    // A failed open also ends here: it sets the stream's fail state, and the write after it does
    // nothing. Seeds written before the failure stay in the folder.
    if (!file) {
      std::cerr << "app_fuzz_seeds: cannot write " << session.FileName << '\n';
      return 1;
    }
  }
  return 0;
}

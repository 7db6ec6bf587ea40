#include "dialogs/score_dialog.h"

#include <memory>
#include <string>

#include "commands/gradebook_commands.h"
#include "data/scores.h"
#include "dialogs/modal_dialog.h"
#include "dialogs/transfer_record.h"
#include "dialogs/validated_input_lines.h"
#include "text/number_text.h"
#include "ui/keys.h"
#include "ui/label.h"
#include "ui/static_text.h"

namespace {

constexpr int ScoreLength = 8;

std::string Worth(int16_t pointsPossible) {
  if (pointsPossible == 0) return "(Bonus)";
  return "(" + std::to_string(pointsPossible) + " possible)";
}

// In the run of scores after a new assignment, Ctrl-C cancels the dialog and says that the whole
// run ends. It looks at the keys the score field left alone, and Ctrl-C is none of the field's.
class TEndOfRunKey : public TView {
 public:
  TEndOfRunKey() : TView(TRect(0, 0, 0, 0)) { Options |= ofPostProcess; }

  void HandleEvent(TEvent& event) override {
    if (event.What != evKeyDown || event.KeyDown.KeyCode != kbCtrlC) return;
    Pressed = true;
    ClearEvent(event);
    PutEvent(TEvent::MakeCommand(cmCancel));
  }

  bool Pressed = false;
};

// The dialog of student s's score on assignment a; with `endOfRun`, Ctrl-C ends the run it
// belongs to. Answers whether the run goes on.
bool RunScoreDialog(TOpenClass& open, int16_t s, int16_t a, bool endOfRun) {
  if (s == 0 || a == 0) return true;
  const TClassRecord& record = open.ClassRec;
  const TTermRecord& term = open.Term();
  const TAssignmentRec& assignment = term.Assignment(a);
  // The captions are twelve characters each, so the three values line up.
  const std::string about = "Student:    " + record.StudentName(s).Str() + TStaticText::Break +
                            "Category:   " + record.Category(assignment.Category).Name.Str() +
                            TStaticText::Break + "Assignment: " + assignment.Name.Str();

  auto dialog = CentredDialog(36, 13, "Student Score", hcScore);
  dialog->Insert(std::make_unique<TStaticText>(TRect(2, 2, 34, 5), about));
  auto* score =
      dialog->Insert(std::make_unique<TPointsInputLine>(TRect(10, 6, 18, 7), ScoreLength));
  dialog->Insert(std::make_unique<TLabel>(TRect(2, 6, 9, 7), "Score", score));
  dialog->Insert(
      std::make_unique<TStaticText>(TRect(20, 6, 34, 7), Worth(assignment.PointsPossible)));
  InsertOkCancel(*dialog, 9, 6, 20);
  TEndOfRunKey* endKey = endOfRun ? dialog->Insert(std::make_unique<TEndOfRunKey>()) : nullptr;

  TFieldText<ScoreLength> data;
  const int16_t cell = term.Score(s, a);
  data = cell == NoScore ? std::string() : std::to_string(cell);
  score->Select();
  dialog->SetData(&data);
  if (RunModal(*dialog) == cmCancel) return endKey == nullptr || !endKey->Pressed;

  dialog->GetData(&data);
  // An empty field removes the score.
  SetScore(open, s, a, static_cast<int16_t>(NumberFromText(data.View()).value_or(NoScore)));
  return true;
}

}  // namespace

void EditScore(TOpenClass& open, int16_t s, int16_t a) {
  RunScoreDialog(open, s, a, false);
}

bool EditScoreInRun(TOpenClass& open, int16_t s, int16_t a) {
  return RunScoreDialog(open, s, a, true);
}

#include "dialogs/score_dialog.h"

#include <memory>
#include <string>

#include "commands/gradebook_commands.h"
#include "data/scores.h"
#include "dialogs/modal_dialog.h"
#include "dialogs/transfer_record.h"
#include "dialogs/validated_input_lines.h"
#include "text/number_text.h"
#include "ui/label.h"
#include "ui/static_text.h"

namespace {

constexpr int ScoreLength = 8;

std::string Worth(int16_t pointsPossible) {
  if (pointsPossible == 0) return "(Bonus)";
  return "(" + std::to_string(pointsPossible) + " possible)";
}

}  // namespace

void EditScore(TOpenClass& open, int16_t s, int16_t a) {
  if (s == 0 || a == 0) return;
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

  TFieldText<ScoreLength> data;
  const int16_t cell = term.Score(s, a);
  data = cell == NoScore ? std::string() : std::to_string(cell);
  score->Select();
  dialog->SetData(&data);
  if (RunModal(*dialog) == cmCancel) return;

  dialog->GetData(&data);
  // An empty field removes the score.
  SetScore(open, s, a, static_cast<int16_t>(NumberFromText(data.View()).value_or(NoScore)));
}

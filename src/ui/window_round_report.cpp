#include "ui/window_round_report.h"

#include "catalogue/rounding.h"
#include "ui/controls/tri_state_check_box.h"
#include "ui/main_window_controls.h"
#include "ui/main_window_layout.h"
#include "ui/services/message_box.h"

#include <QLabel>
#include <QProgressBar>

#include <cstdint>

namespace dravolux {
namespace {

constexpr std::int16_t ButtonsOkCancel = 1;

QString fromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Painted now: the battle keeps the event loop from running until it ends. A caption that stays
// as it is needs no painting, which matters in long battles where the results rarely change.
void showCaption(QLabel* label, std::string_view caption) {
  const QString text = fromView(caption);
  if (label->text() == text) return;
  label->setText(text);
  label->repaint();
}

}  // namespace

WindowRoundReport::WindowRoundReport(MainWindowControls& controls, MessageService& messages)
    : controls_(controls), messages_(messages) {}

void WindowRoundReport::setProgressCaption(std::string_view caption) {
  showCaption(controls_.lblProgress, caption);
}

void WindowRoundReport::setProgressValue(double value) {
  progressValue_ = value;
  const int steps = roundToClamped<int>(value * ProgressStepsPerPercent);
  if (controls_.prbProgress->value() == steps) return;
  controls_.prbProgress->setValue(steps);
  controls_.prbProgress->repaint();
}

void WindowRoundReport::setResultCaption(int side, std::string_view caption) {
  showCaption(controls_.lblResults.at(static_cast<std::size_t>(side)), caption);
}

bool WindowRoundReport::stepByStepTicked() { return controls_.chkStep->isTicked(); }

int WindowRoundReport::showPage(std::string_view title, std::string_view prompt) {
  messages_.MsgPrompt = fromView(prompt);
  messages_.MsgTitle = fromView(title);
  messages_.MsgButtons = ButtonsOkCancel;
  messages_.MsgAnswer = messages_.show();
  return messages_.MsgAnswer;
}

void WindowRoundReport::untickStepByStep() {
  [[maybe_unused]] const bool unticked = controls_.chkStep->setValue(0);
  Q_ASSERT(unticked);
  // Shown unticked at once, like the captions, while the battle goes on.
  controls_.chkStep->repaint();
}

}  // namespace dravolux

#pragma once
// The battle's round report as the main window shows it: the progress caption and bar and both
// result captions, each repainted as soon as it is set (the battle holds the thread, so nothing
// else would paint them), and the Step by Step pages in modal message boxes.

#include "battle/round_report.h"

#include <string_view>

namespace dravolux {

class MessageService;
struct MainWindowControls;

class WindowRoundReport final : public RoundReportView {
 public:
  // The controls are looked up at every call, so the report may be made before they exist.
  WindowRoundReport(MainWindowControls& controls, MessageService& messages);

  void setProgressCaption(std::string_view caption) override;
  void setProgressValue(double value) override;
  void setResultCaption(int side, std::string_view caption) override;
  bool stepByStepTicked() override;
  // MsgButtons 1 (OK and Cancel); the answer is kept in MsgAnswer.
  int showPage(std::string_view title, std::string_view prompt) override;
  void untickStepByStep() override;

  // The value the last report gave the bar, in percent with its fraction (6.25, 37.5); the bar
  // itself counts in hundredths of a percent. 0 until a round has been reported.
  double progressValue() const { return progressValue_; }

 private:
  MainWindowControls& controls_;
  MessageService& messages_;
  double progressValue_ = 0.0;
};

}  // namespace dravolux

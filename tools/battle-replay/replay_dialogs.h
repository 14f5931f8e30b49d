#pragma once
// Answers every message box and file dialog of the program by script. Each message box is reported
// as a `message` event the moment it is shown, with the progress and results the window shows then,
// and answered from the list given; once the list is used up a box with Yes, No and Cancel gets No
// and every other box OK. An open or save dialog chooses the file set for it beforehand, once; any
// other dialog is cancelled.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/services/dialog_service.h"

namespace dravolux {
class OpenWindows;
}

namespace dravolux::replay {

class ReplayDialogs : public DialogService {
 public:
  // The window is found among openWindows; print writes one event line.
  ReplayDialogs(const OpenWindows& openWindows, std::vector<std::uint8_t> answers,
                std::function<void(const std::string&)> print);

  // The file that the next open or save dialog chooses.
  void chooseNextOpen(const QString& path) { nextOpen_ = path; }
  void chooseNextSave(const QString& path) { nextSave_ = path; }

  std::uint8_t showMessage(const MessageRequest& request) override;
  std::optional<QString> showFile(const FileRequest& request) override;
  std::int16_t showPrinter(const PrinterRequest& request, QPrinter& printer) override;

 private:
  const OpenWindows& openWindows_;
  std::deque<std::uint8_t> answers_;
  std::function<void(const std::string&)> print_;
  std::optional<QString> nextOpen_;
  std::optional<QString> nextSave_;
};

}  // namespace dravolux::replay

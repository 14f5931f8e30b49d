#pragma once
// The window's one file dialog object. FileName is the current battle file (empty: none); FileTitle
// is its name without the folder. Callers set DialogTitle and Flags before each dialog. The filter
// offers "Battle Files (*.kvb)" first and "All Files (*.*)", which matches every file; a name typed
// without an extension gets ".kvb".
//
// Of the Flags bits only those with a meaning in Qt's dialog act: 2 asks before replacing a file,
// 2048 the folder must exist, 4096 the file must exist, 8192 asks before choosing a file that does
// not exist, 32768 refuses a read-only file and a new file in a write-protected folder.

#include "ui/services/dialog_service.h"

#include <QString>

#include <cstdint>

namespace dravolux {

class CommonDialog {
 public:
  static constexpr std::int32_t FlagConfirmOverwrite = 2;
  static constexpr std::int32_t FlagPathMustExist = 2048;
  static constexpr std::int32_t FlagFileMustExist = 4096;
  static constexpr std::int32_t FlagConfirmCreate = 8192;
  static constexpr std::int32_t FlagRefuseReadOnly = 32768;

  explicit CommonDialog(DialogService& dialogs);

  QString FileName;
  QString FileTitle;
  QString DialogTitle;
  std::int32_t Flags = 0;

  // Show the open or save dialog and wait until it closes. true: FileName and FileTitle hold the
  // chosen file. false: the user cancelled, and FileName and FileTitle are as they were.
  bool ShowOpen();
  bool ShowSave();

 private:
  bool show(FileDialogKind kind);

  DialogService& dialogs_;
};

}  // namespace dravolux

/*
 * Turns the object's title, Flags and current file name into a FileRequest, has the dialog service
 * show it and stores the chosen path. Opening and saving differ only in the kind passed to show.
 */
#include "ui/services/common_dialog.h"

#include <QFileInfo>

#include <optional>

namespace dravolux {
namespace {

// "All Files (*.*)" keeps its familiar text but matches every name: "*.*" would skip names without a
// dot.
const std::vector<FileFilter>& battleFileFilters() {
  // Built on the first call and kept, so the returned reference stays valid.
  static const std::vector<FileFilter> filters = {
      {QStringLiteral("Battle Files (*.kvb)"), QStringLiteral("*.kvb")},
      {QStringLiteral("All Files (*.*)"), QStringLiteral("*")},
  };
  return filters;
}

}  // namespace

CommonDialog::CommonDialog(DialogService& dialogs) : dialogs_(dialogs) {}

bool CommonDialog::ShowOpen() { return show(FileDialogKind::Open); }

bool CommonDialog::ShowSave() { return show(FileDialogKind::Save); }

bool CommonDialog::show(FileDialogKind kind) {
  FileRequest request;
  request.kind = kind;
  request.title = DialogTitle;
  request.fileName = FileName;
  request.filters = battleFileFilters();
  request.defaultSuffix = QStringLiteral("kvb");
  // Each bit is tested by itself: Flags of 2050, which is 2 + 2048, sets confirmOverwrite and
  // pathMustExist and leaves the other three false.
  request.confirmOverwrite = (Flags & FlagConfirmOverwrite) != 0;
  request.pathMustExist = (Flags & FlagPathMustExist) != 0;
  request.fileMustExist = (Flags & FlagFileMustExist) != 0;
  request.confirmCreate = (Flags & FlagConfirmCreate) != 0;
  request.refuseReadOnly = (Flags & FlagRefuseReadOnly) != 0;

  const std::optional<QString> chosen = dialogs_.showFile(request);
  // An empty path counts as a cancel, since storing it would mean having no battle file.
  if (!chosen || chosen->isEmpty()) return false;
  FileName = *chosen;
  FileTitle = QFileInfo(FileName).fileName();
  return true;
}

}  // namespace dravolux

#include "ui/services/chosen_file_check.h"

#include <QFileInfo>

namespace dravolux {

ChosenFileVerdict checkChosenFile(const FileRequest& request, const ChosenFile& file) {
  if (file.isFolder) return ChosenFileVerdict::PassOn;
  if (request.pathMustExist && !file.folderExists) return ChosenFileVerdict::FolderMissing;
  if (file.exists) {
    return request.refuseReadOnly && !file.writable ? ChosenFileVerdict::ReadOnlyFile
                                                    : ChosenFileVerdict::PassOn;
  }
  // Qt itself tells the user that a file which must exist is not there.
  if (request.fileMustExist) return ChosenFileVerdict::PassOn;
  // A new file: refuse a folder it cannot be made in before offering to make it.
  if (request.refuseReadOnly && !file.folderWritable) return ChosenFileVerdict::ProtectedFolder;
  return request.confirmCreate ? ChosenFileVerdict::AskCreate : ChosenFileVerdict::PassOn;
}

ChosenFile chosenFileAt(const QString& path) {
  const QFileInfo file(path);
  const QFileInfo folder(file.absolutePath());
  return {file.exists(), file.isDir(), file.isWritable(), folder.isDir(), folder.isWritable()};
}

}  // namespace dravolux

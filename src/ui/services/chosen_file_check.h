#pragma once
// What the file dialog does with a name the user has accepted, decided from plain facts about the
// file so that every combination can be tried without making read-only files (which the superuser
// could write all the same).

#include "ui/services/dialog_service.h"

#include <QString>

namespace dravolux {

struct ChosenFile {
  bool exists = false;
  bool isFolder = false;        // Qt's dialog opens a folder rather than choosing it
  bool writable = false;        // the file itself, when it exists
  bool folderExists = false;    // the folder the file is in
  bool folderWritable = false;  // whether a file can be made there
};

enum class ChosenFileVerdict {
  PassOn,           // to Qt's own checks: a file that must exist, the replace question
  FolderMissing,    // warn and stay open
  ReadOnlyFile,     // warn and stay open
  ProtectedFolder,  // warn and stay open
  AskCreate,        // ask; on No stay open
};

ChosenFileVerdict checkChosenFile(const FileRequest& request, const ChosenFile& file);

// The facts of the file at path, as the file system gives them now.
ChosenFile chosenFileAt(const QString& path);

}  // namespace dravolux

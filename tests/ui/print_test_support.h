#pragma once
// What the printing tests look at: the pages of a printed PDF file and the dialogs a command asked
// for.

#include <QFile>
#include <QRegularExpression>
#include <QString>

#include <vector>

#include "ui/services/dialog_service.h"

namespace dravolux::testing {

// Pages in a PDF file: its page objects, not the page tree. -1 when there is no such file.
inline int pdfPageCount(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QString text = QString::fromLatin1(file.readAll());
  return static_cast<int>(
      text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"))));
}

// The boxes or dialogs of one kind, in the order they were shown.
inline std::vector<ScriptedDialogService::Record> recordsOf(const ScriptedDialogService& dialogs,
                                                            ScriptedDialogService::Kind kind) {
  std::vector<ScriptedDialogService::Record> found;
  for (const auto& record : dialogs.records()) {
    if (record.kind == kind) found.push_back(record);
  }
  return found;
}

}  // namespace dravolux::testing

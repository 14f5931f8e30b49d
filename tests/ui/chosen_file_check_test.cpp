/*
 * Tests how a file name picked in an Open or Save dialog is judged, in two halves. The first is a
 * table: requestFor turns Flags into a FileRequest by way of a real CommonDialog, and
 * checkChosenFile weighs that request against hand-written file facts. The second half tests
 * chosenFileAt, which gathers those facts, on a temporary folder made anew for each test. The
 * permission test there changes the folder's bits and has to put them back before the folder is
 * removed.
 */
#include "ui/services/chosen_file_check.h"

#include "ui/services/common_dialog.h"
#include "ui/services/dialog_service.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace dravolux {
namespace {

using Verdict = ChosenFileVerdict;

constexpr std::int32_t OpenFlags = 2660364;
constexpr std::int32_t SaveFlags = 2140174;

// The request that the window's dialog object hands over for these Flags.
FileRequest requestFor(bool save, std::int32_t flags) {
  // No answer is scripted, so the Show call ends like a cancel, yet the request is recorded and
  // back() finds it. It is returned by value because the service and its records end with this
  // function.
  ScriptedDialogService dialogs;
  CommonDialog dialog{dialogs};
  dialog.Flags = flags;
  if (save) {
    dialog.ShowSave();
  } else {
    dialog.ShowOpen();
  }
  return dialogs.records().back().file;
}

// {exists, isFolder, writable, folderExists, folderWritable}
constexpr ChosenFile NewFile{false, false, false, true, true};
constexpr ChosenFile NewInProtectedFolder{false, false, false, true, false};
// Both folder facts are false. With SaveFlags the missing folder is reported first; once
// FlagPathMustExist is cleared, the same facts give ProtectedFolder instead.
constexpr ChosenFile NewInMissingFolder{false, false, false, false, false};
constexpr ChosenFile WritableFile{true, false, true, true, true};
constexpr ChosenFile ReadOnlyFile{true, false, false, true, true};
// Rewriting an existing file needs no write access to its folder, so a save passes this on.
constexpr ChosenFile WritableInProtectedFolder{true, false, true, true, false};
// Not writable, so its PassOn rows show that being a folder outranks the read-only check.
constexpr ChosenFile ReadOnlyFolder{true, true, false, true, false};

TEST(CheckChosenFile, DecidesFromTheFlagsAndTheFileAsItIs) {
  struct Case {
    const char* what;
    bool save;
    std::int32_t flags;
    ChosenFile file;
    Verdict verdict;
  };
  // The rows fix the order of the checks as well as their results: a protected folder is reported
  // before the question about a new file is asked. The later rows clear one bit and keep the
  // others; without 8192, the bit that asks before creating, 2140174 becomes 2131982.
  const Case cases[] = {
      {"save, new file", true, SaveFlags, NewFile, Verdict::AskCreate},
      {"save, new file, protected folder", true, SaveFlags, NewInProtectedFolder,
       Verdict::ProtectedFolder},
      {"save, missing folder", true, SaveFlags, NewInMissingFolder, Verdict::FolderMissing},
      {"save, writable file: Qt asks to replace", true, SaveFlags, WritableFile, Verdict::PassOn},
      {"save, read-only file", true, SaveFlags, ReadOnlyFile, Verdict::ReadOnlyFile},
      {"save, writable file, protected folder", true, SaveFlags, WritableInProtectedFolder,
       Verdict::PassOn},
      {"save, a folder: Qt opens it", true, SaveFlags, ReadOnlyFolder, Verdict::PassOn},
      {"open, missing file: Qt says so", false, OpenFlags, NewFile, Verdict::PassOn},
      {"open, missing file, protected folder", false, OpenFlags, NewInProtectedFolder,
       Verdict::PassOn},
      {"open, missing folder", false, OpenFlags, NewInMissingFolder, Verdict::FolderMissing},
      {"open, writable file", false, OpenFlags, WritableFile, Verdict::PassOn},
      {"open, read-only file", false, OpenFlags, ReadOnlyFile, Verdict::ReadOnlyFile},
      {"open, a folder", false, OpenFlags, ReadOnlyFolder, Verdict::PassOn},
      // Each flag alone.
      {"save, new file, no question", true, SaveFlags & ~CommonDialog::FlagConfirmCreate, NewFile,
       Verdict::PassOn},
      {"save, read-only file allowed", true, SaveFlags & ~CommonDialog::FlagRefuseReadOnly,
       ReadOnlyFile, Verdict::PassOn},
      {"save, protected folder allowed", true, SaveFlags & ~CommonDialog::FlagRefuseReadOnly,
       NewInProtectedFolder, Verdict::AskCreate},
      {"save, missing folder allowed", true, SaveFlags & ~CommonDialog::FlagPathMustExist,
       NewInMissingFolder, Verdict::ProtectedFolder},
      {"open without a file that must exist", false, CommonDialog::FlagConfirmCreate, NewFile,
       Verdict::AskCreate},
      {"no flags", true, 0, NewInMissingFolder, Verdict::PassOn},
      {"no flags, read-only", false, 0, ReadOnlyFile, Verdict::PassOn},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(checkChosenFile(requestFor(c.save, c.flags), c.file), c.verdict) << c.what;
  }
}

class ChosenFileAtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("fight.kvb")));
    // Opening for writing creates the file, empty; it is closed when the local QFile goes out of
    // scope.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }

  QTemporaryDir folder;
};

TEST_F(ChosenFileAtTest, TakesTheFactsFromTheFileSystem) {
  struct Case {
    const char* name;
    bool exists, isFolder, writable, folderExists, folderWritable;
  };
  // For a name that does not exist yet, writable is false and only the folder facts tell whether
  // it could be made. The "." row names the folder itself.
  const Case cases[] = {
      {"fight.kvb", true, false, true, true, true},
      {"skirmish.kvb", false, false, false, true, true},
      {"no such folder/skirmish.kvb", false, false, false, false, false},
      {".", true, true, true, true, true},
  };
  for (const Case& c : cases) {
    const ChosenFile file = chosenFileAt(folder.filePath(QString::fromUtf8(c.name)));
    EXPECT_EQ(file.exists, c.exists) << c.name;
    EXPECT_EQ(file.isFolder, c.isFolder) << c.name;
    EXPECT_EQ(file.writable, c.writable) << c.name;
    EXPECT_EQ(file.folderExists, c.folderExists) << c.name;
    EXPECT_EQ(file.folderWritable, c.folderWritable) << c.name;
  }
}

// Permission bits do not stop the superuser, for whom this cannot be shown.
TEST_F(ChosenFileAtTest, SeesAReadOnlyFileAndAProtectedFolder) {
  const QString path = folder.filePath(QStringLiteral("fight.kvb"));
  const auto readable = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
  ASSERT_TRUE(QFile::setPermissions(path, readable));
  // Tries a real write instead of asking for the user's identity. Append matters: WriteOnly alone
  // would truncate the file.
  if (QFile(path).open(QIODevice::WriteOnly | QIODevice::Append)) {
    GTEST_SKIP() << "permission bits do not stop this user from writing";
  }
  EXPECT_FALSE(chosenFileAt(path).writable);

  // The execute bit stays so that names inside the folder can still be looked up; only the right
  // to add entries is gone.
  ASSERT_TRUE(QFile::setPermissions(folder.path(), readable | QFileDevice::ExeOwner));
  const ChosenFile file = chosenFileAt(folder.filePath(QStringLiteral("skirmish.kvb")));
  // Restored before the checks, which use the facts already taken. Without write access the
  // temporary folder could not be emptied and removed.
  QFile::setPermissions(folder.path(), readable | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_TRUE(file.folderExists);
  EXPECT_FALSE(file.folderWritable);
}

}  // namespace
}  // namespace dravolux

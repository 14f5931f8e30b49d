/*
 * Tests the dialog object that turns Flags, title and names into file requests, at three levels.
 * With a scripted service, the tests read the recorded requests and the FileName and FileTitle
 * left behind. With the Qt service, a real QFileDialog is driven by key presses and clicks; since
 * the Show calls are modal, the code that drives a dialog is registered with onNext before the
 * dialog opens. The last test follows the service's whole lifetime, to see where Qt's own file
 * dialog settings are read and written.
 */
#include "ui/services/common_dialog.h"

#include "modal_driver.h"
#include "ui/services/dialog_service.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace dravolux {
namespace {

using testing::onNext;

constexpr std::int32_t OpenFlags = 2660364;
constexpr std::int32_t SaveFlags = 2140174;

// ---- What the dialog object hands the service, and what it keeps afterwards.

class CommonDialogTest : public ::testing::Test {
 protected:
  ScriptedDialogService dialogs;
  // Built on the service above, so the declaration order matters: members are constructed top down
  // and destroyed bottom up.
  CommonDialog dialog{dialogs};
};

TEST_F(CommonDialogTest, FlagsBecomeTheDialogsChecks) {
  struct Case {
    std::int32_t flags;
    bool save;
    FileDialogKind kind;
    bool confirmOverwrite, pathMustExist, fileMustExist, confirmCreate, refuseReadOnly;
  };
  // The rows with few bits tie a number to its check: 2 to confirmOverwrite, 4096 to
  // fileMustExist, 8192 to confirmCreate, 32768 to refuseReadOnly. 2140174 contains 2, 8192 and
  // 32768 but not 4096, so a save may name a new file. The row 2 | 4096 uses Open and still
  // expects confirmOverwrite: the bits are translated alike whichever Show method is called.
  const Case cases[] = {
      {OpenFlags, false, FileDialogKind::Open, false, true, true, false, true},
      {SaveFlags, true, FileDialogKind::Save, true, true, false, true, true},
      {0, true, FileDialogKind::Save, false, false, false, false, false},
      {2 | 4096, false, FileDialogKind::Open, true, false, true, false, false},
      {8192, true, FileDialogKind::Save, false, false, false, true, false},
      {32768, false, FileDialogKind::Open, false, false, false, false, true},
  };
  for (const Case& c : cases) {
    dialog.Flags = c.flags;
    if (c.save) {
      dialog.ShowSave();
    } else {
      dialog.ShowOpen();
    }
    // The records pile up over the rows because one service serves them all, so the latest is
    // read. The reference is fetched anew in each turn, as a further record may move the stored
    // ones.
    const FileRequest& request = dialogs.records().back().file;
    EXPECT_EQ(request.kind, c.kind) << c.flags;
    EXPECT_EQ(request.confirmOverwrite, c.confirmOverwrite) << c.flags;
    EXPECT_EQ(request.pathMustExist, c.pathMustExist) << c.flags;
    EXPECT_EQ(request.fileMustExist, c.fileMustExist) << c.flags;
    EXPECT_EQ(request.confirmCreate, c.confirmCreate) << c.flags;
    EXPECT_EQ(request.refuseReadOnly, c.refuseReadOnly) << c.flags;
  }
}

// Filters and default extension are not set here, so the values expected below are those a new
// CommonDialog starts with.
TEST_F(CommonDialogTest, HandsOverTitleNameFilterAndDefaultExtension) {
  dialog.FileName = QStringLiteral("/battles/fight.kvb");
  dialog.DialogTitle = QStringLiteral("Save As");
  dialog.Flags = SaveFlags;
  dialog.ShowSave();
  ASSERT_EQ(dialogs.records().size(), 1u);
  const auto& record = dialogs.records()[0];
  EXPECT_EQ(record.kind, ScriptedDialogService::Kind::Save);
  EXPECT_EQ(record.title, QStringLiteral("Save As"));
  EXPECT_EQ(record.file.fileName, QStringLiteral("/battles/fight.kvb"));
  EXPECT_EQ(record.file.defaultSuffix, QStringLiteral("kvb"));
  ASSERT_EQ(record.file.filters.size(), 2u);
  EXPECT_EQ(record.file.filters[0].shown, QStringLiteral("Battle Files (*.kvb)"));
  EXPECT_EQ(record.file.filters[0].patterns, QStringLiteral("*.kvb"));
  EXPECT_EQ(record.file.filters[1].shown, QStringLiteral("All Files (*.*)"));
  // The shown text says *.* but the pattern is a bare *, which also matches names without a dot,
  // such as README.
  EXPECT_EQ(record.file.filters[1].patterns, QStringLiteral("*"));
}

TEST_F(CommonDialogTest, ChosenFileBecomesFileNameAndTitle) {
  dialogs.answerFiles({QStringLiteral("/battles/Deep Space/fight.kvb")});
  EXPECT_TRUE(dialog.ShowOpen());
  EXPECT_EQ(dialog.FileName, QStringLiteral("/battles/Deep Space/fight.kvb"));
  EXPECT_EQ(dialog.FileTitle, QStringLiteral("fight.kvb"));
}

TEST_F(CommonDialogTest, CancelledDialogLeavesFileNameAsItWasAndSaysSo) {
  // Nothing is scripted yet, which the service treats as a cancelled dialog.
  EXPECT_FALSE(dialog.ShowOpen());
  EXPECT_TRUE(dialog.FileName.isEmpty()) << "no battle file current: still none";

  dialog.FileName = QStringLiteral("/battles/fight.kvb");
  dialog.FileTitle = QStringLiteral("fight.kvb");
  // Two answers, one for each of the next two calls: no value at all, and an empty name. Both must
  // count as cancelled and leave the two fields untouched.
  dialogs.answerFiles({std::nullopt, QString()});
  EXPECT_FALSE(dialog.ShowSave());
  EXPECT_FALSE(dialog.ShowSave());
  EXPECT_EQ(dialog.FileName, QStringLiteral("/battles/fight.kvb"));
  EXPECT_EQ(dialog.FileTitle, QStringLiteral("fight.kvb"));
}

// ---- The real dialog, driven as a person would, in a folder of its own.

class RealFileDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    // One battle file, one name without an extension and one with a foreign extension, so that the
    // two filters give different listings.
    for (const char* name : {"fight.kvb", "README", "notes.txt"}) {
      QFile file(folder.filePath(QString::fromLatin1(name)));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
  }

  // Opens the dialog in the test's folder and hands it to drive, which must close it.
  bool show(bool save, std::int32_t flags, std::function<void(QFileDialog&)> drive) {
    // Registered first because the Show call below does not return until the dialog is closed. The
    // folder is set on the open dialog, before drive runs, so relative names typed by a test land
    // in the temporary folder.
    onNext<QFileDialog>([this, drive = std::move(drive)](QFileDialog& fileDialog) {
      fileDialog.setDirectory(folder.path());
      drive(fileDialog);
    });
    dialog.DialogTitle = save ? QStringLiteral("Save As") : QStringLiteral("Open");
    dialog.Flags = flags;
    return save ? dialog.ShowSave() : dialog.ShowOpen();
  }

  static void type(QFileDialog& fileDialog, const QString& name) {
    // Found by the object name that Qt's own dialog gives its name field; a native system dialog
    // would have no such child. ASSERT_NE needs a function returning void, and it leaves only this
    // helper, not the test.
    auto* edit = fileDialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->setText(name);
    QTest::keyClick(edit, Qt::Key_Return);
  }

  static QStringList listedNames(QFileDialog& fileDialog) {
    auto* view = fileDialog.findChild<QListView*>(QStringLiteral("listView"));
    QStringList names;
    if (view == nullptr) return names;
    // The model holds more of the file system than the view shows; the rows under the root index
    // are the entries of the current folder.
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < view->model()->rowCount(root); ++row) {
      names << view->model()->index(row, 0, root).data().toString();
    }
    // Sorted by character code, so capitals come first: README stands before fight.kvb. Expected
    // lists must be written in that order.
    names.sort();
    return names;
  }

  // The dialog reads its folder in the background.
  static bool waitForListing(QFileDialog& fileDialog, const QStringList& expected) {
    // Keeps the event loop running while it polls, which lets the background listing arrive, and
    // gives up with false after 5000 milliseconds.
    return QTest::qWaitFor([&] { return listedNames(fileDialog) == expected; }, 5000);
  }

  QTemporaryDir folder;
  QtDialogService dialogs;
  CommonDialog dialog{dialogs};
};

TEST_F(RealFileDialogTest, ShowsItsTitleAndTheTwoFiltersBattleFilesFirst) {
  show(false, OpenFlags, [](QFileDialog& fileDialog) {
    EXPECT_EQ(fileDialog.windowTitle(), QStringLiteral("Open"));
    const auto* types = fileDialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    // Inside the lambda a failed ASSERT ends the lambda alone; the test function goes on after
    // show returns.
    ASSERT_NE(types, nullptr);
    ASSERT_EQ(types->count(), 2);
    EXPECT_EQ(types->itemText(0), QStringLiteral("Battle Files (*.kvb)"));
    EXPECT_EQ(types->itemText(1), QStringLiteral("All Files (*.*)"));
    EXPECT_EQ(types->currentIndex(), 0);
  });
}

TEST_F(RealFileDialogTest, AllFilesListsEveryFileBattleFilesOnlyBattles) {
  show(false, OpenFlags, [](QFileDialog& fileDialog) {
    // The first filter is in force from the start, so README and notes.txt must be absent before
    // the filter is changed.
    EXPECT_TRUE(waitForListing(fileDialog, {QStringLiteral("fight.kvb")}))
        << listedNames(fileDialog).join(u',').toStdString();
    auto* types = fileDialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(types, nullptr);
    types->setFocus();
    // A key press counts as the user's choice and makes the combo box emit activated;
    // setCurrentIndex would change the entry without that signal.
    QTest::keyClick(types, Qt::Key_Down);
    const QStringList every = {QStringLiteral("README"), QStringLiteral("fight.kvb"),
                               QStringLiteral("notes.txt")};
    EXPECT_TRUE(waitForListing(fileDialog, every))
        << listedNames(fileDialog).join(u',').toStdString();
  });
}

TEST_F(RealFileDialogTest, CancelLeavesFileNameAsItWas) {
  // Filled in beforehand, so that an unchanged value can be told from one that was never set.
  dialog.FileName = folder.filePath(QStringLiteral("fight.kvb"));
  dialog.FileTitle = QStringLiteral("fight.kvb");
  const bool chosen = show(true, SaveFlags, [](QFileDialog& fileDialog) {
    QTest::keyClick(&fileDialog, Qt::Key_Escape);
  });
  EXPECT_FALSE(chosen);
  EXPECT_EQ(dialog.FileName, folder.filePath(QStringLiteral("fight.kvb")));
  EXPECT_EQ(dialog.FileTitle, QStringLiteral("fight.kvb"));
}

TEST_F(RealFileDialogTest, SaveAddsTheDefaultExtensionToATypedName) {
  // Without the question before a new file, which has a test of its own.
  const bool chosen = show(true, SaveFlags & ~CommonDialog::FlagConfirmCreate,
                           [](QFileDialog& fileDialog) {
                             type(fileDialog, QStringLiteral("skirmish"));
                           });
  EXPECT_TRUE(chosen);
  // Both paths are normalised, so a difference in redundant separators or dots does not fail the
  // test.
  EXPECT_EQ(QDir::cleanPath(dialog.FileName), QDir::cleanPath(folder.filePath("skirmish.kvb")));
  EXPECT_EQ(dialog.FileTitle, QStringLiteral("skirmish.kvb"));
}

TEST_F(RealFileDialogTest, OpenLooksForATypedNameWithTheDefaultExtension) {
  const bool chosen = show(false, OpenFlags, [](QFileDialog& fileDialog) {
    // There is no file called fight, and OpenFlags demand an existing file, so the dialog can
    // accept this only after completing it to fight.kvb.
    type(fileDialog, QStringLiteral("fight"));
  });
  EXPECT_TRUE(chosen);
  EXPECT_EQ(dialog.FileTitle, QStringLiteral("fight.kvb"));
}

// Drives a second box that the file dialog opens over itself, then cancels the dialog.
void expectRefusal(QFileDialog& fileDialog, const QString& name, const QString& saying) {
  // Must be waiting before Return is pressed, because the box comes up while that key press is
  // being handled.
  onNext<QMessageBox>(
      [saying](QMessageBox& box) {
        // Compares a fragment only, so the rest of the message may change its wording.
        EXPECT_TRUE(box.text().contains(saying)) << box.text().toStdString();
        QTest::keyClick(&box, Qt::Key_Escape);
      },
      &fileDialog);
  auto* edit = fileDialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(edit, nullptr);
  edit->setText(name);
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_TRUE(fileDialog.isVisible()) << "the dialog stays open for another name";
}

TEST_F(RealFileDialogTest, SaveRefusesAFolderThatDoesNotExist) {
  const bool chosen = show(true, SaveFlags, [](QFileDialog& fileDialog) {
    // The folder part of the typed name is what is missing; "skirmish" alone would be an
    // acceptable new name.
    expectRefusal(fileDialog, QStringLiteral("no such folder/skirmish"),
                  QStringLiteral("does not exist"));
  });
  EXPECT_FALSE(chosen);
  // The field was empty before the dialog, so a refused name must not have slipped into it.
  EXPECT_TRUE(dialog.FileName.isEmpty());
}

TEST_F(RealFileDialogTest, OpenRefusesAFileThatDoesNotExist) {
  const bool chosen = show(false, OpenFlags, [](QFileDialog& fileDialog) {
    // The message must contain the name with its extension, which shows that the default extension
    // is added before the file is looked for.
    expectRefusal(fileDialog, QStringLiteral("missing"), QStringLiteral("missing.kvb"));
  });
  EXPECT_FALSE(chosen);
}

TEST_F(RealFileDialogTest, SaveAsksBeforeReplacingOnlyWhenItsFlagSaysSo) {
  const bool asked = show(true, SaveFlags, [](QFileDialog& fileDialog) {
    // The file exists, so the question here is the one about replacing; the one about creating a
    // new file does not apply.
    onNext<QMessageBox>(
        [](QMessageBox& box) {
          EXPECT_TRUE(box.text().contains(QStringLiteral("already exists")))
              << box.text().toStdString();
          QTest::mouseClick(box.button(QMessageBox::Yes), Qt::LeftButton);
        },
        &fileDialog);
    type(fileDialog, QStringLiteral("fight.kvb"));
  });
  EXPECT_TRUE(asked);
  EXPECT_EQ(dialog.FileTitle, QStringLiteral("fight.kvb"));

  // Cleared so that the second half cannot pass on the title left by the first.
  dialog.FileTitle.clear();
  // No message box is expected this time: 2140174 without the overwrite bit 2 is 2140172, and
  // Return alone must close the dialog. The bit for confirming a new file can stay, as fight.kvb
  // already exists.
  const bool unasked = show(true, SaveFlags & ~CommonDialog::FlagConfirmOverwrite,
                            [](QFileDialog& fileDialog) {
                              type(fileDialog, QStringLiteral("fight.kvb"));
                            });
  EXPECT_TRUE(unasked);
  EXPECT_EQ(dialog.FileTitle, QStringLiteral("fight.kvb"));
}

// A new name is chosen only after Yes in a question box of the dialog's own; No leaves the dialog
// open for another name.
TEST_F(RealFileDialogTest, SaveAsksBeforeChoosingANewFileOnlyWhenItsFlagSaysSo) {
  enum class Answer { NotAsked, Yes, No };
  struct Case {
    std::int32_t flags;
    Answer answer;
  };
  const Case cases[] = {
      {SaveFlags, Answer::Yes},
      {SaveFlags, Answer::No},
      {SaveFlags & ~CommonDialog::FlagConfirmCreate, Answer::NotAsked},
  };
  for (const Case& c : cases) {
    // All rows share one dialog object, so the name chosen in an earlier row is removed first;
    // otherwise the No row would find the title left by the Yes row.
    dialog.FileName.clear();
    dialog.FileTitle.clear();
    const bool chosen = show(true, c.flags, [&c](QFileDialog& fileDialog) {
      // A handler is registered only when a question is due, so none is left waiting in the
      // NotAsked row.
      if (c.answer != Answer::NotAsked) {
        onNext<QMessageBox>(
            [&c, &fileDialog](QMessageBox& box) {
              // The question must belong to the file dialog, not to a window behind it, and carry
              // the same title as the dialog.
              EXPECT_EQ(box.parentWidget(), &fileDialog);
              EXPECT_EQ(box.windowTitle(), QStringLiteral("Save As"));
              EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
              // The text opens with the completed name: "skirmish" was typed, "skirmish.kvb" is
              // asked about.
              EXPECT_TRUE(box.text().startsWith(QStringLiteral("skirmish.kvb\n")))
                  << box.text().toStdString();
              const auto button = c.answer == Answer::Yes ? QMessageBox::Yes : QMessageBox::No;
              QTest::mouseClick(box.button(button), Qt::LeftButton);
            },
            &fileDialog);
      }
      type(fileDialog, QStringLiteral("skirmish"));
      // After No the dialog is still open, so it has to be cancelled here for show to return
      // false.
      if (c.answer == Answer::No) {
        EXPECT_TRUE(fileDialog.isVisible()) << "the dialog stays open for another name";
        QTest::keyClick(&fileDialog, Qt::Key_Escape);
      }
    });
    EXPECT_EQ(chosen, c.answer != Answer::No) << c.flags;
    EXPECT_EQ(dialog.FileTitle, chosen ? QStringLiteral("skirmish.kvb") : QString()) << c.flags;
    // Also what keeps the rows independent: if a row left the file behind, the next one would meet
    // the question about replacing instead.
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("skirmish.kvb"))))
        << "the dialog chooses the name; saving makes the file";
  }
}

// No folder lets anybody, the superuser included, make a file in it when it does not exist; with
// the folder check off, that shows the check of the folder's write protection.
TEST_F(RealFileDialogTest, SaveRefusesANewFileInAFolderItCannotBeMadeIn) {
  const bool chosen = show(true, SaveFlags & ~CommonDialog::FlagPathMustExist,
                           [](QFileDialog& fileDialog) {
                             expectRefusal(fileDialog, QStringLiteral("no such folder/skirmish"),
                                           QStringLiteral("write-protected"));
                           });
  EXPECT_FALSE(chosen);
  EXPECT_TRUE(dialog.FileName.isEmpty());
}

// Permission bits do not stop the superuser, so where they do not bind this cannot be shown on a
// real file; the decision itself is tested on its own.
TEST_F(RealFileDialogTest, OpenAndSaveRefuseAReadOnlyFile) {
  const QString path = folder.filePath(QStringLiteral("fight.kvb"));
  // Read permission stays, so the refusal can only come from the missing right to write.
  ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                              QFileDevice::ReadOther));
  // Append keeps the probe from truncating the file if the open succeeds.
  if (QFile(path).open(QIODevice::WriteOnly | QIODevice::Append)) {
    GTEST_SKIP() << "permission bits do not stop this user from writing";
  }
  for (const bool save : {false, true}) {
    const bool chosen = show(save, save ? SaveFlags : OpenFlags, [](QFileDialog& fileDialog) {
      // The first box must be the refusal. For Save this also shows that the read-only check comes
      // ahead of Qt's question about replacing, although SaveFlags ask for that question too.
      expectRefusal(fileDialog, QStringLiteral("fight.kvb"), QStringLiteral("read-only"));
    });
    EXPECT_FALSE(chosen) << (save ? "Save" : "Open");
  }
}

// ---- Qt's own settings of the file dialog (history, view): the program keeps none between runs.

QByteArray contentsOf(const QString& path) {
  QFile file(path);
  // A file that cannot be opened gives the same empty result as an empty file, so compare against
  // contents that are not empty.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(FileDialogSettings, AreNeitherTakenFromNorLeftInTheUsersOwn) {
  // The test main points the user's settings at a folder of the run's own; never touch real ones.
  if (qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME")) {
    GTEST_SKIP() << "no settings folder of the run";
  }
  // The generic configuration folder follows XDG_CONFIG_HOME, and QtProject.conf is where Qt's
  // file dialog keeps its settings for the user.
  const QString usersSettings =
      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
      QStringLiteral("/QtProject.conf");
  // A folder in the history the user's settings offer (Qt takes the history only together with
  // the width of the side bar).
  const QTemporaryDir visited;
  ASSERT_TRUE(visited.isValid());
  const QByteArray offered = "[FileDialog]\nhistory=" +
                             QUrl::fromLocalFile(visited.path()).toEncoded() +
                             "\nsidebarWidth=100\n";
  {
    // The inner block closes the file, so its contents are on disk before a dialog could read
    // them.
    QFile file(usersSettings);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(offered);
  }
  // The second time no temporary folder can be made for the service: the root of temporary
  // folders is a file.
  QTemporaryFile notAFolder;
  // The file and its name exist only once open has succeeded.
  ASSERT_TRUE(notAFolder.open());

  for (const bool temporaryFolders : {true, false}) {
    const QByteArray temporaryRoot = qgetenv("TMPDIR");
    // qgetenv returns an empty value both for an unset variable and for an empty one, so this is
    // what decides between restoring and removing it.
    const bool rootSet = qEnvironmentVariableIsSet("TMPDIR");
    if (!temporaryFolders) qputenv("TMPDIR", notAFolder.fileName().toLocal8Bit());
    // TMPDIR is changed only around the construction, so this is where the service must find its
    // temporary folder. Held by pointer so that the test can end the service's life below.
    auto dialogs = std::make_unique<QtDialogService>();
    if (rootSet) {
      qputenv("TMPDIR", temporaryRoot);
    } else {
      qunsetenv("TMPDIR");
    }

    CommonDialog dialog{*dialogs};
    QStringList history;
    onNext<QFileDialog>([&history](QFileDialog& fileDialog) {
      // Copied out because the dialog is gone by the time the history is checked.
      history = fileDialog.history();
      QTest::keyClick(&fileDialog, Qt::Key_Escape);
    });
    dialog.ShowOpen();
    EXPECT_FALSE(history.contains(visited.path())) << history.join(u',').toStdString();

    // Asks Qt where the user's settings are at this moment, while the service lives. In the first
    // round that file must exist and later vanish while usersSettings stays unchanged, so it has
    // to be a different one. In the second round nothing may be written there.
    const QString kept = QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName();
    EXPECT_EQ(QFileInfo::exists(kept), temporaryFolders) << kept.toStdString();
    dialogs.reset();
    EXPECT_FALSE(QFileInfo::exists(kept)) << "gone with the service: " << kept.toStdString();
    // Compared byte for byte: even a rewrite with the same meaning would count as touching the
    // user's file.
    EXPECT_EQ(contentsOf(usersSettings).toStdString(), offered.toStdString()) << temporaryFolders;
  }
  // Removed so that dialogs opened later in the same run do not pick up the offered history.
  QFile::remove(usersSettings);
}

}  // namespace
}  // namespace dravolux

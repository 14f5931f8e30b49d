#include "ui/services/common_dialog.h"

#include "modal_driver.h"
#include "ui/services/dialog_service.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace dravolux {
namespace {

using testing::onNext;

constexpr std::int32_t OpenFlags = 2660364;
constexpr std::int32_t SaveFlags = 2140174;

// ---- What the dialog object hands the service, and what it keeps afterwards.

class CommonDialogTest : public ::testing::Test {
 protected:
  ScriptedDialogService dialogs;
  CommonDialog dialog{dialogs};
};

TEST_F(CommonDialogTest, FlagsBecomeTheDialogsChecks) {
  struct Case {
    std::int32_t flags;
    bool save;
    FileDialogKind kind;
    bool confirmOverwrite, pathMustExist, fileMustExist;
  };
  const Case cases[] = {
      {OpenFlags, false, FileDialogKind::Open, false, true, true},
      {SaveFlags, true, FileDialogKind::Save, true, true, false},
      {0, true, FileDialogKind::Save, false, false, false},
      {2 | 4096, false, FileDialogKind::Open, true, false, true},
  };
  for (const Case& c : cases) {
    dialog.Flags = c.flags;
    if (c.save) {
      dialog.ShowSave();
    } else {
      dialog.ShowOpen();
    }
    const FileRequest& request = dialogs.records().back().file;
    EXPECT_EQ(request.kind, c.kind) << c.flags;
    EXPECT_EQ(request.confirmOverwrite, c.confirmOverwrite) << c.flags;
    EXPECT_EQ(request.pathMustExist, c.pathMustExist) << c.flags;
    EXPECT_EQ(request.fileMustExist, c.fileMustExist) << c.flags;
  }
}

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
  EXPECT_EQ(record.file.filters[1].patterns, QStringLiteral("*"));
}

TEST_F(CommonDialogTest, ChosenFileBecomesFileNameAndTitle) {
  dialogs.answerFiles({QStringLiteral("/battles/Deep Space/fight.kvb")});
  EXPECT_TRUE(dialog.ShowOpen());
  EXPECT_EQ(dialog.FileName, QStringLiteral("/battles/Deep Space/fight.kvb"));
  EXPECT_EQ(dialog.FileTitle, QStringLiteral("fight.kvb"));
}

TEST_F(CommonDialogTest, CancelledDialogLeavesFileNameAsItWasAndSaysSo) {
  EXPECT_FALSE(dialog.ShowOpen());
  EXPECT_TRUE(dialog.FileName.isEmpty()) << "no battle file current: still none";

  dialog.FileName = QStringLiteral("/battles/fight.kvb");
  dialog.FileTitle = QStringLiteral("fight.kvb");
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
    for (const char* name : {"fight.kvb", "README", "notes.txt"}) {
      QFile file(folder.filePath(QString::fromLatin1(name)));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
  }

  // Opens the dialog in the test's folder and hands it to drive, which must close it.
  bool show(bool save, std::int32_t flags, std::function<void(QFileDialog&)> drive) {
    onNext<QFileDialog>([this, drive = std::move(drive)](QFileDialog& fileDialog) {
      fileDialog.setDirectory(folder.path());
      drive(fileDialog);
    });
    dialog.DialogTitle = save ? QStringLiteral("Save As") : QStringLiteral("Open");
    dialog.Flags = flags;
    return save ? dialog.ShowSave() : dialog.ShowOpen();
  }

  static void type(QFileDialog& fileDialog, const QString& name) {
    auto* edit = fileDialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->setText(name);
    QTest::keyClick(edit, Qt::Key_Return);
  }

  static QStringList listedNames(QFileDialog& fileDialog) {
    auto* view = fileDialog.findChild<QListView*>(QStringLiteral("listView"));
    QStringList names;
    if (view == nullptr) return names;
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < view->model()->rowCount(root); ++row) {
      names << view->model()->index(row, 0, root).data().toString();
    }
    names.sort();
    return names;
  }

  // The dialog reads its folder in the background.
  static bool waitForListing(QFileDialog& fileDialog, const QStringList& expected) {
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
    ASSERT_NE(types, nullptr);
    ASSERT_EQ(types->count(), 2);
    EXPECT_EQ(types->itemText(0), QStringLiteral("Battle Files (*.kvb)"));
    EXPECT_EQ(types->itemText(1), QStringLiteral("All Files (*.*)"));
    EXPECT_EQ(types->currentIndex(), 0);
  });
}

TEST_F(RealFileDialogTest, AllFilesListsEveryFileBattleFilesOnlyBattles) {
  show(false, OpenFlags, [](QFileDialog& fileDialog) {
    EXPECT_TRUE(waitForListing(fileDialog, {QStringLiteral("fight.kvb")}))
        << listedNames(fileDialog).join(u',').toStdString();
    auto* types = fileDialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(types, nullptr);
    types->setFocus();
    QTest::keyClick(types, Qt::Key_Down);
    const QStringList every = {QStringLiteral("README"), QStringLiteral("fight.kvb"),
                               QStringLiteral("notes.txt")};
    EXPECT_TRUE(waitForListing(fileDialog, every))
        << listedNames(fileDialog).join(u',').toStdString();
  });
}

TEST_F(RealFileDialogTest, CancelLeavesFileNameAsItWas) {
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
  const bool chosen = show(true, SaveFlags, [](QFileDialog& fileDialog) {
    type(fileDialog, QStringLiteral("skirmish"));
  });
  EXPECT_TRUE(chosen);
  EXPECT_EQ(QDir::cleanPath(dialog.FileName), QDir::cleanPath(folder.filePath("skirmish.kvb")));
  EXPECT_EQ(dialog.FileTitle, QStringLiteral("skirmish.kvb"));
}

TEST_F(RealFileDialogTest, OpenLooksForATypedNameWithTheDefaultExtension) {
  const bool chosen = show(false, OpenFlags, [](QFileDialog& fileDialog) {
    type(fileDialog, QStringLiteral("fight"));
  });
  EXPECT_TRUE(chosen);
  EXPECT_EQ(dialog.FileTitle, QStringLiteral("fight.kvb"));
}

// Drives a second box that the file dialog opens over itself, then cancels the dialog.
void expectRefusal(QFileDialog& fileDialog, const QString& name, const QString& saying) {
  onNext<QMessageBox>(
      [saying](QMessageBox& box) {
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
    expectRefusal(fileDialog, QStringLiteral("no such folder/skirmish"),
                  QStringLiteral("does not exist"));
  });
  EXPECT_FALSE(chosen);
  EXPECT_TRUE(dialog.FileName.isEmpty());
}

TEST_F(RealFileDialogTest, OpenRefusesAFileThatDoesNotExist) {
  const bool chosen = show(false, OpenFlags, [](QFileDialog& fileDialog) {
    expectRefusal(fileDialog, QStringLiteral("missing"), QStringLiteral("missing.kvb"));
  });
  EXPECT_FALSE(chosen);
}

TEST_F(RealFileDialogTest, SaveAsksBeforeReplacingOnlyWhenItsFlagSaysSo) {
  const bool asked = show(true, SaveFlags, [](QFileDialog& fileDialog) {
    onNext<QMessageBox>(
        [](QMessageBox& box) { QTest::mouseClick(box.button(QMessageBox::Yes), Qt::LeftButton); },
        &fileDialog);
    type(fileDialog, QStringLiteral("fight.kvb"));
  });
  EXPECT_TRUE(asked);
  EXPECT_EQ(dialog.FileTitle, QStringLiteral("fight.kvb"));

  dialog.FileTitle.clear();
  const bool unasked = show(true, SaveFlags & ~CommonDialog::FlagConfirmOverwrite,
                            [](QFileDialog& fileDialog) {
                              type(fileDialog, QStringLiteral("fight.kvb"));
                            });
  EXPECT_TRUE(unasked);
  EXPECT_EQ(dialog.FileTitle, QStringLiteral("fight.kvb"));
}

}  // namespace
}  // namespace dravolux

#include "ui/battle_files.h"

#include "files/battle_file_reader.h"
#include "files/battle_file_record.h"
#include "files/battle_file_writer.h"
#include "ui/controls/pointer_guard.h"
#include "ui/controls/tri_state_check_box.h"
#include "ui/controls/type_list.h"
#include "ui/main_window.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace dravolux {
namespace {

using Controls = MainWindowControls;

// The control arrays that battle file items come from; weapon rows are indexed by slot.
using ControlArray = std::variant<PerSide<QLineEdit> Controls::*, PerSide<TypeList> Controls::*,
                                  PerSide<TriStateCheckBox> Controls::*,
                                  PerSlot<QLineEdit> Controls::*, PerSlot<TypeList> Controls::*>;

using enum BattleFileControl;

constexpr auto ItemControls = std::to_array<std::pair<BattleFileControl, ControlArray>>({
    {ShipDesc, &Controls::txtShipDesc},
    {HullType, &Controls::cboHullType},
    {Mass, &Controls::txtMass},
    {Speed, &Controls::cboSpeed},
    {Tactics, &Controls::cboTactics},
    {WarMonger, &Controls::chkWarMonger},
    {NumShips, &Controls::txtNumShips},
    {ArmourQty, &Controls::txtArmourQty},
    {ArmourType, &Controls::cboArmourType},
    {ShieldsQty, &Controls::txtShieldsQty},
    {ShieldsType, &Controls::cboShieldsType},
    {ShieldsRegen, &Controls::chkShieldsRegen},
    {ComputersQty, &Controls::txtComputersQty},
    {ComputersType, &Controls::cboComputersType},
    {JammersQty, &Controls::txtJammersQty},
    {JammersType, &Controls::cboJammersType},
    {CapacitorsQty, &Controls::txtCapacitorsQty},
    {CapacitorsType, &Controls::cboCapacitorsType},
    {DeflectorsQty, &Controls::txtDeflectorsQty},
    {DeflectorsType, &Controls::cboDeflectorsType},
    {WeaponsQty, &Controls::txtWeaponsQty},
    {WeaponsType, &Controls::cboWeaponsType},
});

constexpr auto findArray(BattleFileControl control) {
  return std::ranges::find(ItemControls, control,
                           &std::pair<BattleFileControl, ControlArray>::first);
}

static_assert(std::ranges::all_of(BattleFileItems,
                                  [](const BattleFileItem& item) {
                                    return findArray(item.control) != ItemControls.end();
                                  }),
              "every item of a battle file has its control");

using ItemControl = std::variant<QLineEdit*, TypeList*, TriStateCheckBox*>;

ItemControl controlOf(const Controls& window, const BattleFileItem& item) {
  const auto index = static_cast<std::size_t>(item.controlIndex());
  return std::visit([&](auto array) -> ItemControl { return (window.*array).at(index); },
                    findArray(item.control)->second);
}

// A text box's text as UTF-8; a list's selected position (-1: none) or a check box's value.
struct ValueOf {
  BattleFileValue operator()(const QLineEdit* box) const { return {box->text().toStdString(), 0}; }
  BattleFileValue operator()(const TypeList* list) const {
    return {{}, static_cast<std::int16_t>(list->selectedPosition())};
  }
  BattleFileValue operator()(const TriStateCheckBox* box) const {
    return {{}, static_cast<std::int16_t>(box->value())};
  }
};

BattleFileRecord sideDefinitionsOf(const Controls& window) {
  BattleFileRecord record;
  for (std::size_t i = 0; i < BattleFileItemCount; ++i) {
    record[i] = std::visit(ValueOf{}, controlOf(window, BattleFileItems[i]));
  }
  return record;
}

// Sets the control, which runs its handler at once. A text box takes any text (its entry check
// deals with one it refuses); a list or check box that refuses the value gives the fault.
struct SetControl {
  const BattleFileValue& value;
  std::size_t item;

  std::optional<std::string> operator()(QLineEdit* box) const {
    box->setText(QString::fromStdString(value.text));
    return std::nullopt;
  }
  std::optional<std::string> operator()(TypeList* list) const {
    if (list->selectPosition(value.number)) return std::nullopt;
    return "item " + std::to_string(item) + " is " + std::to_string(value.number) +
           ", but its list has " + std::to_string(list->entryCount()) + " entries, counted from 0";
  }
  std::optional<std::string> operator()(TriStateCheckBox* box) const {
    if (box->setValue(value.number)) return std::nullopt;
    return "item " + std::to_string(item) + " is " + std::to_string(value.number) +
           ", a check box value above 2";
  }
};

QString fromStd(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString captionNaming(const QString& fileTitle) {
  return fileTitle + QLatin1Char(' ') + QLatin1String(ProgramTitle);
}

void tellFailure(frmMain& window, const QString& prompt, const char* title) {
  window.messages.MsgPrompt = prompt;
  window.messages.MsgButtons = FileFailureButtons;
  window.messages.MsgTitle = QLatin1String(title);
  window.messages.show();
}

bool chooseSaveFile(CommonDialog& dialog) {
  dialog.DialogTitle = QLatin1String(SaveDialogTitle);
  dialog.Flags = SaveDialogFlags;
  return dialog.ShowSave();
}

// Why QSaveFile failed. Putting the finished file in place can fail without a system message.
QString saveFailureReason(const QSaveFile& file) {
  if (file.error() == QFileDevice::RenameError) {
    return QStringLiteral("the new file could not take the place of the old one (%1)")
        .arg(file.errorString());
  }
  return file.errorString();
}

// Writes both side definitions to the current battle file. The new content goes to a file of its
// own that replaces the old one only once it is complete: a save that fails leaves the previous
// battle as it was, and is told.
bool saveToCurrentFile(frmMain& window) {
  const CommonDialog& dialog = window.CommonDialog1;
  QString reason;
  {
    const PointerGuard hourglass;
    window.setWindowTitle(captionNaming(dialog.FileTitle));
    const std::string bytes = writeBattleFile(sideDefinitionsOf(window));
    QSaveFile file(dialog.FileName);
    const auto size = static_cast<qint64>(bytes.size());
    if (file.open(QIODevice::WriteOnly) && file.write(bytes.data(), size) == size &&
        file.commit()) {
      return true;
    }
    reason = saveFailureReason(file);
  }
  tellFailure(
      window,
      QStringLiteral("The battle could not be saved to %1:\r\n%2.\r\nNothing was written to it.")
          .arg(dialog.FileName, reason),
      SaveFailureTitle);
  return false;
}

// Reads the battle file into both sides, item by item; what went wrong, for the user, when it is
// not a battle file. The controls set before a faulty item keep what they were given.
std::optional<QString> readIntoControls(frmMain& window, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return QStringLiteral("%1 cannot be opened:\r\n%2.").arg(path, file.errorString());
  }
  // A battle file is a few hundred bytes; whatever "All Files" lets the user pick, reading stops
  // far beyond any real one, so a huge file cannot exhaust the memory.
  constexpr qint64 MostBytesRead = 16 * 1024 * 1024;
  const QByteArray bytes = file.read(MostBytesRead);
  if (file.error() != QFileDevice::NoError) {
    return QStringLiteral("%1 cannot be read:\r\n%2.").arg(path, file.errorString());
  }
  file.close();

  BattleFileReader reader(
      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  std::size_t item = 0;
  while (const std::optional<BattleFileRead> read = reader.next()) {
    ++item;
    const std::optional<std::string> fault =
        read->fault ? std::optional(read->fault->message)
                    : std::visit(SetControl{read->value, item}, controlOf(window, read->item));
    if (fault) {
      // Items are counted, not lines: a file that is not one of ours may hold several on a line.
      return QStringLiteral("%1 is not a battle file.\r\nReading stopped at item %2 of %3: %4.")
          .arg(path, QString::number(item), QString::number(BattleFileItemCount), fromStd(*fault));
    }
  }
  return std::nullopt;
}

}  // namespace

bool frmMain::SaveBattle() {
  if (CommonDialog1.FileName.isEmpty() && !chooseSaveFile(CommonDialog1)) return false;
  return saveToCurrentFile(*this);
}

void frmMain::SaveBattleAs() {
  // A cancelled dialog writes nothing, also while a battle file is current.
  if (chooseSaveFile(CommonDialog1)) saveToCurrentFile(*this);
}

void frmMain::OpenBattle() {
  if (!CommonDialog1.FileName.isEmpty()) {
    if (SavePrompt() == SavePromptResult::Cancelled) return;
    if (!lblResults[0]->text().isEmpty()) ClearResults();
  }
  CommonDialog1.DialogTitle = QLatin1String(OpenDialogTitle);
  CommonDialog1.Flags = OpenDialogFlags;
  if (!CommonDialog1.ShowOpen()) return;

  std::optional<QString> failure;
  {
    const PointerGuard hourglass;
    setWindowTitle(captionNaming(CommonDialog1.FileTitle));
    failure = readIntoControls(*this, CommonDialog1.FileName);
  }
  if (!failure) return;
  // The file is not current any more: a later Save must not overwrite it with a half-read battle.
  CommonDialog1.FileName.clear();
  CommonDialog1.FileTitle.clear();
  setWindowTitle(QLatin1String(ProgramTitle));
  tellFailure(*this, *failure, OpenFailureTitle);
}

SavePromptResult frmMain::SavePrompt() {
  if (CommonDialog1.FileName.isEmpty()) return SavePromptResult::NotAsked;
  messages.MsgPrompt =
      QLatin1String(SavePromptQuestion) + CommonDialog1.FileTitle + QLatin1Char('?');
  messages.MsgButtons = SavePromptButtons;
  messages.MsgTitle = QLatin1String(ProgramTitle);
  messages.MsgAnswer = messages.show();
  switch (messages.MsgAnswer) {
    case AnswerYes:
      // A save that fails counts as Cancel: the battle stays current and nothing is thrown away.
      if (!SaveBattle()) return SavePromptResult::Cancelled;
      CommonDialog1.FileName.clear();
      return SavePromptResult::Saved;
    case AnswerNo:
      CommonDialog1.FileName.clear();
      return SavePromptResult::NotSaved;
    default:
      return SavePromptResult::Cancelled;
  }
}

void frmMain::ClearResults() {
  optOneTurn->setChecked(true);
  optDeath->setChecked(false);
  // 0 is always a check box value.
  [[maybe_unused]] const bool stepCleared = chkStep->setValue(0);
  [[maybe_unused]] const bool dampenerCleared = chkDampener->setValue(0);
  prbProgress->setValue(0);
  lblResults[0]->setText(QString());
  lblResults[1]->setText(QString());
}

}  // namespace dravolux

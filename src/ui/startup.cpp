/*
 * Turns the component data file into a window ready for use. Main registers the new window and
 * hands it to LoadCatalogue, which stores the catalogue in it, fills the lists and then selects
 * the defaults; the order matters, because a position can be selected only once its entry exists.
 * One table, SideLists, drives both filling and selecting, so a row ties a control to its names
 * and its default. Failures come back as false, and Main then drops the window.
 */
#include "ui/startup.h"

#include "catalogue/catalogue_reader.h"
#include "catalogue/component_catalogue.h"
#include "ui/application_look.h"
#include "ui/controls/open_windows.h"
#include "ui/controls/type_list.h"
#include "ui/main_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace dravolux {
namespace {

using Controls = MainWindowControls;

// Each side's lists in the order their defaults are selected, with the section that fills them.
struct SideList {
  // Pointers to members keep the table free of any one window or catalogue; they are applied to
  // the objects at hand.
  PerSide<TypeList> Controls::*list;
  std::vector<std::string> ComponentCatalogue::*names;
  int defaultPosition;
};

const auto SideLists = std::to_array<SideList>({
    {&Controls::cboHullType, &ComponentCatalogue::HullNames, 0},
    {&Controls::cboSpeed, &ComponentCatalogue::SpeedNames, 1},
    {&Controls::cboTactics, &ComponentCatalogue::TacticsNames, 2},
    {&Controls::cboArmourType, &ComponentCatalogue::ArmourNames, 0},
    {&Controls::cboShieldsType, &ComponentCatalogue::ShieldNames, 0},
    {&Controls::cboComputersType, &ComponentCatalogue::ComputerNames, 0},
    {&Controls::cboJammersType, &ComponentCatalogue::JammerNames, 1},
    {&Controls::cboCapacitorsType, &ComponentCatalogue::CapacitorNames, 0},
    {&Controls::cboDeflectorsType, &ComponentCatalogue::DeflectorNames, 0},
});
// The weapon rows follow, in row order.
constexpr int WeaponDefaultPosition = 0;

constexpr std::int16_t ButtonsOk = 0;
constexpr std::int16_t ButtonsOkCritical = 16;

TypeList* sideList(frmMain& window, const SideList& entry, int side) {
  return (window.*entry.list).at(static_cast<std::size_t>(side));
}

TypeList* weaponList(frmMain& window, int side, int row) {
  // The rows of both sides lie in one flat array, side 0 first: row 2 of side 1 is at
  // WeaponRowsPerSide + 2.
  return window.cboWeaponsType.at(static_cast<std::size_t>(WeaponRowsPerSide * side + row));
}

void addNames(TypeList* list, const std::vector<std::string>& names) {
  for (const std::string& name : names) list->addEntry(QString::fromStdString(name));
}

// show() takes no arguments, so the three message values must be set before it. Its answer is
// dropped, as these boxes have only an OK button.
void tell(frmMain& window, const QString& prompt, const QString& title, std::int16_t buttons) {
  window.messages.MsgPrompt = prompt;
  window.messages.MsgButtons = buttons;
  window.messages.MsgTitle = title;
  window.messages.show();
}

QString fromView(std::string_view text) {
  // The length is passed along because a string_view need not end in a null character.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QString defaultDataFilePath() {
  return QCoreApplication::applicationDirPath() + QLatin1Char('/') + fromView(DataFileName);
}

void fillTypeLists(frmMain& window, const ComponentCatalogue& catalogue) {
  for (int side = 0; side < SideCount; ++side) {
    for (const SideList& entry : SideLists) {
      addNames(sideList(window, entry, side), catalogue.*entry.names);
    }
    for (int row = 0; row < WeaponRowsPerSide; ++row) {
      addNames(weaponList(window, side, row), catalogue.WeaponNames);
    }
  }
}

// Stops at the first list that is too short; the lists before it stay selected and their handlers
// have already run.
bool selectDefaults(frmMain& window) {
  for (int side = 0; side < SideCount; ++side) {
    for (const SideList& entry : SideLists) {
      if (!sideList(window, entry, side)->selectPosition(entry.defaultPosition)) return false;
    }
    for (int row = 0; row < WeaponRowsPerSide; ++row) {
      if (!weaponList(window, side, row)->selectPosition(WeaponDefaultPosition)) return false;
    }
  }
  return true;
}

bool LoadCatalogue(frmMain& window, const StartUpSettings& settings) {
  const QString path =
      settings.dataFilePath.isEmpty() ? defaultDataFilePath() : settings.dataFilePath;
  CatalogueRead read =
      readCatalogueFile(std::filesystem::path(QFile::encodeName(path).toStdString()));
  switch (read.status) {
    case CatalogueRead::Status::Read:
      break;
    case CatalogueRead::Status::Missing:
      tell(window, fromView(MissingDataFilePrompt), fromView(MissingDataFileTitle), ButtonsOk);
      // Only a missing file leaves through the Exit menu item; the faults below just return false.
      window.mnuExitItem->trigger();
      return false;
    case CatalogueRead::Status::CannotOpen:
    case CatalogueRead::Status::Faulty:
      tell(window, QString::fromStdString(read.message), QString::fromLatin1(DataFileFaultTitle),
           ButtonsOkCritical);
      return false;
  }

  // The catalogue must be in the window before the lists are filled, since they are filled from
  // the window's copy and read.catalogue has been moved from.
  window.catalogue = std::move(read.catalogue);
  fillTypeLists(window, window.catalogue);
  if (!selectDefaults(window)) {
    tell(window,
         QStringLiteral("%1 holds too few entries for the default choices.")
             .arg(QFileInfo(path).fileName()),
         QString::fromLatin1(DataFileFaultTitle), ButtonsOkCritical);
    return false;
  }
  window.bringPanelToFront(0);
  // Tests whether a seed was given, not its value, so a seed of 0 is used as it is.
  window.randomSource.seed(settings.seed ? *settings.seed : seedFromClock());
  return true;
}

std::unique_ptr<frmMain> Main(DialogService& dialogs, OpenWindows& openWindows,
                              const StartUpSettings& settings) {
  applyApplicationLook();
  // A new window starts with an empty catalogue, zero derived values and empty message values.
  auto window = std::make_unique<frmMain>(dialogs, openWindows);
  openWindows.add(window.get());
  // The second check matters after a successful load too: if the program was ended meanwhile, the
  // window must not appear.
  if (!LoadCatalogue(*window, settings) || openWindows.ended()) return nullptr;
  window->show();
  return window;
}

}  // namespace dravolux

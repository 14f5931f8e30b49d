/*
 * Gathers pointers to the main window's widgets, so that the code that builds the window and the
 * code that handles its commands work on the same objects. The pointers start out null:
 * buildClientArea fills those of the client area and buildMenus those of the menus, and neither
 * group can be used before its function has run. The struct deletes nothing, because the widgets
 * belong to their Qt parents.
 */
#pragma once
// The controls of the main window by name. Controls that belong to a side are arrays indexed by
// side (0 for Side "A", 1 for Side "B"); those of a weapon row by slot, 7 x side + row.

#include "catalogue/side_values.h"

#include <array>

// Only pointers are held here, so forward declarations are enough. Code that calls a control, or
// passes it on as a QWidget*, has to include the header of its class.
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabBar;
class QToolBar;
class QWidget;

namespace dravolux {

class TriStateCheckBox;
class TypeList;
class VerticalScrollBar;

inline constexpr int WeaponRowsPerSide = 7;
// With two sides this gives 14 slots: 0 to 6 belong to side 0 and 7 to 13 to side 1.
inline constexpr int WeaponSlotCount = SideCount * WeaponRowsPerSide;
// The toolbar's places, separators included.
inline constexpr int ToolbarPlaceCount = 8;

template <class Control>
using PerSide = std::array<Control*, SideCount>;
template <class Control>
using PerSlot = std::array<Control*, WeaponSlotCount>;

// For the members listed in the layout tables, the member's type decides which kind of widget is
// created, and its spelling becomes the widget's object name. Renaming or retyping such a member
// therefore changes the widget as well.
struct MainWindowControls {
  // Battle options, progress and results.
  QGroupBox* fraProgress = nullptr;
  QLabel* lblProgress = nullptr;
  QProgressBar* prbProgress = nullptr;
  QGroupBox* fraBattleLength = nullptr;
  // The two options share one frame, and Qt keeps the radio buttons of one parent exclusive, so
  // checking one clears the other.
  QRadioButton* optOneTurn = nullptr;
  QRadioButton* optDeath = nullptr;
  QGroupBox* fraOptions = nullptr;
  TriStateCheckBox* chkStep = nullptr;
  TriStateCheckBox* chkDampener = nullptr;
  QGroupBox* fraResults = nullptr;
  PerSide<QLabel> lblResults{};
  QLabel* imgShip = nullptr;
  QToolBar* tbrMain = nullptr;
  // The toolbar's places from the left; a button's key is its action's data().
  std::array<QAction*, ToolbarPlaceCount> tbrMainButtons{};
  QTabBar* tbsMain = nullptr;
  // Both panels are given the same place, so switching sides means bringing the other panel to the
  // front.
  PerSide<QWidget> picSide{};

  // The frames of a side panel.
  PerSide<QGroupBox> fraHull{};
  PerSide<QGroupBox> fraRacialTraits{};
  PerSide<QGroupBox> fraArmour{};
  PerSide<QGroupBox> fraShields{};
  PerSide<QGroupBox> fraWeapons{};
  PerSide<QGroupBox> fraComputers{};
  PerSide<QGroupBox> fraJammers{};
  PerSide<QGroupBox> fraCapacitors{};
  PerSide<QGroupBox> fraDeflectors{};

  // Hull.
  PerSide<QLabel> lblShipDesc{};
  PerSide<QLineEdit> txtShipDesc{};
  PerSide<QLabel> lblMass{};
  PerSide<QLineEdit> txtMass{};
  PerSide<VerticalScrollBar> vsbMass{};
  PerSide<QLabel> lblNumShips{};
  PerSide<QLineEdit> txtNumShips{};
  PerSide<VerticalScrollBar> vsbNumShips{};
  PerSide<QLabel> lblHullType{};
  PerSide<TypeList> cboHullType{};
  PerSide<QPushButton> cmdHullPicture{};
  PerSide<QLabel> lblSpeed{};
  PerSide<TypeList> cboSpeed{};
  PerSide<QLabel> lblTactics{};
  PerSide<TypeList> cboTactics{};

  // Racial traits.
  PerSide<TriStateCheckBox> chkWarMonger{};
  PerSide<TriStateCheckBox> chkShieldsRegen{};

  // The six components: quantity, type and derived value.
  PerSide<QLabel> lblArmourQty{};
  PerSide<QLineEdit> txtArmourQty{};
  PerSide<VerticalScrollBar> vsbArmourQty{};
  PerSide<QLabel> lblArmourValue{};
  PerSide<QLabel> lblArmourType{};
  PerSide<TypeList> cboArmourType{};

  PerSide<QLabel> lblShieldsQty{};
  PerSide<QLineEdit> txtShieldsQty{};
  PerSide<VerticalScrollBar> vsbShieldsQty{};
  PerSide<QLabel> lblShieldsValue{};
  PerSide<QLabel> lblShieldsType{};
  PerSide<TypeList> cboShieldsType{};

  PerSide<QLabel> lblComputersQty{};
  PerSide<QLineEdit> txtComputersQty{};
  PerSide<VerticalScrollBar> vsbComputersQty{};
  PerSide<QLabel> lblComputersValue{};
  PerSide<QLabel> lblComputersType{};
  PerSide<TypeList> cboComputersType{};

  PerSide<QLabel> lblJammersQty{};
  PerSide<QLineEdit> txtJammersQty{};
  PerSide<VerticalScrollBar> vsbJammersQty{};
  PerSide<QLabel> lblJammersValue{};
  PerSide<QLabel> lblJammersType{};
  PerSide<TypeList> cboJammersType{};

  PerSide<QLabel> lblCapacitorsQty{};
  PerSide<QLineEdit> txtCapacitorsQty{};
  PerSide<VerticalScrollBar> vsbCapacitorsQty{};
  PerSide<QLabel> lblCapacitorsValue{};
  PerSide<QLabel> lblCapacitorsType{};
  PerSide<TypeList> cboCapacitorsType{};

  PerSide<QLabel> lblDeflectorsQty{};
  PerSide<QLineEdit> txtDeflectorsQty{};
  PerSide<VerticalScrollBar> vsbDeflectorsQty{};
  PerSide<QLabel> lblDeflectorsValue{};
  PerSide<QLabel> lblDeflectorsType{};
  PerSide<TypeList> cboDeflectorsType{};

  // Weapons: the column heads per side, the rows per slot.
  PerSide<QLabel> lblWeaponsQty{};
  PerSide<QLabel> lblWeaponsType{};
  // Row 2 of side 1 is element 7 x 1 + 2 = 9 here and in the two arrays below, so one slot number
  // reaches a row's quantity box, scroll bar and type list.
  PerSlot<QLineEdit> txtWeaponsQty{};
  PerSlot<VerticalScrollBar> vsbWeaponsQty{};
  PerSlot<TypeList> cboWeaponsType{};

  // Menus.
  QMenu* mnuFile = nullptr;
  QAction* mnuNewBattleItem = nullptr;
  QAction* mnuOpenBattleItem = nullptr;
  // A separator is an action too, so it is stored like the items around it.
  QAction* mnuDash1 = nullptr;
  QAction* mnuSaveBattleItem = nullptr;
  QAction* mnuSaveBattleAsItem = nullptr;
  QAction* mnuDash2 = nullptr;
  QAction* mnuPrintSetupItem = nullptr;
  QAction* mnuPrintItem = nullptr;
  QAction* mnuDash3 = nullptr;
  QAction* mnuExitItem = nullptr;
  QMenu* mnuRun = nullptr;
  QAction* mnuCalculateItem = nullptr;
  QMenu* mnuTabs = nullptr;
  QAction* mnuSideA_Item = nullptr;
  QAction* mnuSideB_Item = nullptr;
  QMenu* mnuHelp = nullptr;
  QAction* mnuAboutItem = nullptr;
};

}  // namespace dravolux

/*
 * Builds the contents of the main window from constant tables, whose rows give a control's member,
 * holder, place in twips and starting settings. For each row, place calls a maker that creates the
 * widget, stores it in MainWindowControls and registers its tag, then names and positions it.
 * Holders are looked up in that same struct while building, so a frame has to be created before
 * the controls inside it. Scroll bar overlaps, the ship picture and the tab strip are finished
 * afterwards, since they work on widgets that already exist. The menus are built by a separate
 * call, and no signals are connected here.
 */
#include "ui/main_window_layout.h"

#include "ui/controls/control_tags.h"
#include "ui/controls/tri_state_check_box.h"
#include "ui/controls/type_list.h"
#include "ui/controls/vertical_scroll_bar.h"
#include "ui/main_window_tab_page.h"
#include "ui/pictures.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QToolBar>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <type_traits>
#include <vector>

namespace dravolux {
namespace {

using Controls = MainWindowControls;

// What a table row says about a control beyond its name and place.
struct ControlSettings {
  // The create specializations read only the settings that suit their kind, so a value given to
  // another kind of control has no effect.
  const char* caption = "";  // frame title, caption of a label, check box, option or button;
                             // starting text of a text box
  int limit = 0;             // scroll bar: upper limit
  // For a scroll bar it has to lie in the bar's range, which create asserts in debug builds.
  int value = 0;             // scroll bar and check box: starting value; option button: 1 on
  // Registered only for kinds of control that TaggableControl can be constructed from; make drops
  // it for the others.
  const char* tag = "";
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
  bool bold = false;
  // 100 leaves the spacing as the font has it; 97 makes each character advance 3 percent less.
  int letterSpacingPercent = 100;  // label: below 100 where a caption must fit a fixed width
};

// Both directions are named because setAlignment replaces the whole alignment, not just the
// horizontal part.
constexpr Qt::Alignment RightAligned = Qt::AlignRight | Qt::AlignVCenter;

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

// One constructor per kind of control; the kind follows from the member the control is stored in.
template <class Control>
Control* create(QWidget* holder, const ControlSettings& settings);

// The general template has no body, so a table row that names a member of a kind without a
// specialization does not build. This one serves the side panels.
template <>
QWidget* create(QWidget* holder, const ControlSettings&) {
  return new QWidget(holder);
}

template <>
QGroupBox* create(QWidget* holder, const ControlSettings& settings) {
  return new QGroupBox(text(settings.caption), holder);
}

template <>
QLabel* create(QWidget* holder, const ControlSettings& settings) {
  auto* label = new QLabel(holder);
  // Captions may come from the data file or a battle file: never read as rich text.
  label->setTextFormat(Qt::PlainText);
  label->setText(text(settings.caption));
  label->setAlignment(settings.alignment);
  // Labels with default settings keep the font they inherit; only the others are given a font of
  // their own, starting from a copy of the current one.
  if (settings.bold || settings.letterSpacingPercent != 100) {
    QFont font = label->font();
    font.setBold(settings.bold);
    font.setLetterSpacing(QFont::PercentageSpacing, settings.letterSpacingPercent);
    label->setFont(font);
  }
  return label;
}

template <>
QLineEdit* create(QWidget* holder, const ControlSettings& settings) {
  auto* box = new QLineEdit(holder);
  // A text box takes any length of text, as a description may.
  box->setMaxLength(std::numeric_limits<int>::max());
  // This has to follow setMaxLength: setText cuts its text to the current maximum, which Qt sets
  // to 32767 by default.
  box->setText(text(settings.caption));
  return box;
}

template <>
QTabBar* create(QWidget* holder, const ControlSettings&) {
  return new QTabBar(holder);
}

template <>
VerticalScrollBar* create(QWidget* holder, const ControlSettings& settings) {
  // The limit is narrowed to 16 bits, so a table row must not exceed 32767; 40000, for example,
  // would turn into -25536. The largest limit in the tables is 32000.
  auto* bar = new VerticalScrollBar(static_cast<std::int16_t>(settings.limit), holder);
  // The call itself has to stay outside the assertion, because Q_ASSERT does not evaluate its
  // argument in release builds and the starting value would then not be set.
  [[maybe_unused]] const bool inRange = bar->setFieldValue(settings.value);
  Q_ASSERT(inRange);
  return bar;
}

template <>
TypeList* create(QWidget* holder, const ControlSettings&) {
  return new TypeList(holder);
}

template <>
TriStateCheckBox* create(QWidget* holder, const ControlSettings& settings) {
  auto* box = new TriStateCheckBox(text(settings.caption), holder);
  // As with the scroll bar, the value is set in all builds and only the check of the result is
  // limited to debug builds.
  [[maybe_unused]] const bool valid = box->setValue(settings.value);
  Q_ASSERT(valid);
  return box;
}

template <>
QRadioButton* create(QWidget* holder, const ControlSettings& settings) {
  auto* option = new QRadioButton(text(settings.caption), holder);
  // Qt's exclusive handling works within one parent, so at most one option per frame should start
  // with a value other than 0. Of the battle lengths, that is "One Turn".
  option->setChecked(settings.value != 0);
  return option;
}

template <>
QPushButton* create(QWidget* holder, const ControlSettings& settings) {
  return new QPushButton(text(settings.caption), holder);
}

template <>
QProgressBar* create(QWidget* holder, const ControlSettings&) {
  auto* bar = new QProgressBar(holder);
  // The bar counts in fractions of a percent: p percent is the value p x ProgressStepsPerPercent,
  // and 100 percent is the upper end. Code that moves the bar has to use the same scale.
  bar->setRange(0, 100 * ProgressStepsPerPercent);
  // A new QProgressBar is in its reset state, below its minimum; this gives it a real value of 0.
  bar->setValue(0);
  bar->setTextVisible(false);
  return bar;
}

// Two overloads let make treat a single control and a control array alike. For a single control
// the index is ignored.
template <class Control>
Control*& elementAt(Control*& single, int) {
  return single;
}

// The use of at() makes a wrong index throw: -1 becomes a huge unsigned number and is refused
// instead of writing outside the array.
template <class Control, std::size_t Count>
Control*& elementAt(std::array<Control*, Count>& array, int index) {
  return array.at(static_cast<std::size_t>(index));
}

using Maker = QWidget* (*)(Controls&, ControlTags&, int index, QWidget* holder,
                           const ControlSettings&);

// Creates the control that Member names, stores it at index and lists it with its Tag.
template <auto Member>
QWidget* make(Controls& controls, ControlTags& tags, int index, QWidget* holder,
              const ControlSettings& settings) {
  // The kind of control is read off the stored pointer. For cboSpeed, elementAt returns a
  // TypeList*&, so Control becomes TypeList and create<TypeList> is called.
  auto& slot = elementAt(controls.*Member, index);
  using Control = std::remove_pointer_t<std::remove_reference_t<decltype(slot)>>;
  Control* control = create<Control>(holder, settings);
  // Stored straight away, because later rows may name this control as their holder.
  slot = control;
  // Decided at compile time, so that kinds TaggableControl cannot take still compile; tags.add is
  // not called for them.
  if constexpr (std::is_constructible_v<TaggableControl, Control*>) {
    tags.add(control, text(settings.tag));
  }
  return control;
}

// Pairs a maker with a name. All makers have the same signature, so rows for labels, boxes and
// lists can stand in one table although their member types differ.
struct NamedControl {
  Maker make;
  const char* name;
};

// Takes both the maker and the object name from one spelling of the member, so the two cannot
// drift apart.
#define DRAVOLUX_CONTROL(member) \
  NamedControl { &make<&Controls::member>, #member }

// Top level of the client area, in the window's order of creation.
struct TopLevelControl {
  // The order of the rows matters: a frame comes before its contents, and Qt stacks later siblings
  // above earlier ones and takes its default tab order from the order of creation.
  NamedControl control;
  int index;                    // element of a control array, -1 for a single control
  // A pointer to member rather than to a widget, since no frame exists yet when the table is set
  // up. It is resolved when the row is built.
  QGroupBox* Controls::*frame;  // holding frame; nullptr: the client area
  // Relative to the holder: lblProgress at 120, 240 lies that far inside fraProgress, not inside
  // the client area.
  Twips place;
  ControlSettings settings;
};

// clang-format off
const auto TopLevelControls = std::to_array<TopLevelControl>({
    {DRAVOLUX_CONTROL(fraProgress), -1, nullptr, {5640, 480, 1575, 855}, {.caption = "Progress"}},
    // The letters stand a little closer, so the last round of the longest battle,
    // "Battle Round  32767", shows whole.
    {DRAVOLUX_CONTROL(lblProgress), -1, &Controls::fraProgress, {120, 240, 1335, 255},
     {.tag = "CaptionNull", .letterSpacingPercent = 97}},
    {DRAVOLUX_CONTROL(prbProgress), -1, &Controls::fraProgress, {120, 480, 1335, 255},
     {.tag = "ValueZero"}},
    {DRAVOLUX_CONTROL(fraBattleLength), -1, nullptr, {1800, 480, 1575, 855},
     {.caption = "Battle Length"}},
    {DRAVOLUX_CONTROL(optOneTurn), -1, &Controls::fraBattleLength, {120, 240, 1215, 255},
     {.caption = "One Turn", .value = 1, .tag = "ValueTrue"}},
    {DRAVOLUX_CONTROL(optDeath), -1, &Controls::fraBattleLength, {120, 480, 1335, 255},
     {.caption = "To the Death"}},
    {DRAVOLUX_CONTROL(fraOptions), -1, nullptr, {3600, 480, 1815, 855}, {.caption = "Options"}},
    {DRAVOLUX_CONTROL(chkStep), -1, &Controls::fraOptions, {120, 240, 1575, 255},
     {.caption = "Step by Step", .tag = "ValueFalse"}},
    {DRAVOLUX_CONTROL(chkDampener), -1, &Controls::fraOptions, {120, 480, 1575, 255},
     {.caption = "Energy Dampener", .tag = "ValueFalse"}},
    {DRAVOLUX_CONTROL(fraResults), -1, nullptr, {7440, 480, 2055, 855}, {.caption = "Results"}},
    {DRAVOLUX_CONTROL(lblResults), 0, &Controls::fraResults, {120, 240, 1815, 255},
     {.tag = "CaptionNull", .bold = true}},
    {DRAVOLUX_CONTROL(lblResults), 1, &Controls::fraResults, {120, 480, 1815, 255},
     {.tag = "CaptionNull", .bold = true}},
    {DRAVOLUX_CONTROL(picSide), 0, nullptr, {240, 1800, 9135, 4335}, {}},
    {DRAVOLUX_CONTROL(picSide), 1, nullptr, {240, 1800, 9135, 4335}, {}},
    {DRAVOLUX_CONTROL(imgShip), -1, nullptr, {120, 480, 1530, 810}, {}},
    {DRAVOLUX_CONTROL(tbsMain), -1, nullptr, {120, 1440, 9375, 4815}, {}},
});
// clang-format on

// One control of a side panel; the panel of each side is built from the same rows.
struct PanelControl {
  NamedControl control;
  // Names the array of frames for both sides; buildPanel picks the element of the side it is
  // building.
  PerSide<QGroupBox> Controls::*frame;  // holding frame; nullptr: the panel itself
  Twips place;
  ControlSettings settings;
  // Has to match the member's type: 1 for a PerSide member, WeaponRowsPerSide for a PerSlot one.
  // With 1, the index is the side and not a slot.
  int rows = 1;  // WeaponRowsPerSide: one control per weapon row, indexed by slot
};

// Row 0 starts at 600 and row 6 at 600 + 6 x 360 = 2760. The tallest control of a row, the type
// list with 315, then ends at 3075, just inside the weapons frame with its height of 3135. An
// eighth row would not fit.
constexpr int WeaponRowStepTwips = 360;

// clang-format off
const auto GeneralPanelControls = std::to_array<PanelControl>({
    {DRAVOLUX_CONTROL(fraHull), nullptr, {0, 120, 6975, 975}, {.caption = "Hull"}},
    {DRAVOLUX_CONTROL(fraRacialTraits), nullptr, {7080, 120, 2055, 975},
     {.caption = "Racial Traits"}},
    {DRAVOLUX_CONTROL(fraArmour), nullptr, {0, 1200, 3015, 975}, {.caption = "Armour"}},
    {DRAVOLUX_CONTROL(fraShields), nullptr, {3120, 1200, 3015, 975}, {.caption = "Shields"}},
    {DRAVOLUX_CONTROL(fraWeapons), nullptr, {6240, 1200, 2895, 3135}, {.caption = "Weapons"}},
    {DRAVOLUX_CONTROL(fraComputers), nullptr, {0, 2280, 3015, 975},
     {.caption = "Battle Computers"}},
    {DRAVOLUX_CONTROL(fraJammers), nullptr, {3120, 2280, 3015, 975}, {.caption = "Jammers"}},
    {DRAVOLUX_CONTROL(fraCapacitors), nullptr, {0, 3360, 3015, 975},
     {.caption = "Energy Capacitors"}},
    {DRAVOLUX_CONTROL(fraDeflectors), nullptr, {3120, 3360, 3015, 975},
     {.caption = "Beam Deflectors"}},

    {DRAVOLUX_CONTROL(lblShipDesc), &Controls::fraHull, {120, 240, 855, 255},
     {.caption = "Ship Desc.", .alignment = RightAligned}},
    {DRAVOLUX_CONTROL(txtShipDesc), &Controls::fraHull, {1080, 240, 2295, 285},
     {.tag = "TextNull"}},
    {DRAVOLUX_CONTROL(lblMass), &Controls::fraHull, {3480, 240, 495, 255},
     {.caption = "Mass", .alignment = RightAligned}},
    {DRAVOLUX_CONTROL(txtMass), &Controls::fraHull, {4080, 240, 735, 285},
     {.caption = "0", .tag = "TextZero"}},
    {DRAVOLUX_CONTROL(vsbMass), &Controls::fraHull, {4680, 240, 135, 255}, {.limit = 32000}},
    {DRAVOLUX_CONTROL(lblNumShips), &Controls::fraHull, {4920, 240, 975, 255},
     {.caption = "No. of Ships", .alignment = RightAligned}},
    {DRAVOLUX_CONTROL(txtNumShips), &Controls::fraHull, {6000, 240, 855, 285},
     {.caption = "1", .tag = "TextOne"}},
    {DRAVOLUX_CONTROL(vsbNumShips), &Controls::fraHull, {6720, 240, 135, 255},
     {.limit = 32000, .value = 1, .tag = "ValueOne"}},
    {DRAVOLUX_CONTROL(lblHullType), &Controls::fraHull, {360, 600, 615, 255},
     {.caption = "HullType", .alignment = RightAligned}},
    {DRAVOLUX_CONTROL(cboHullType), &Controls::fraHull, {1080, 600, 1335, 315}, {.tag = "Combo"}},
    {DRAVOLUX_CONTROL(cmdHullPicture), &Controls::fraHull, {2520, 600, 255, 255}, {.caption = "?"}},
    {DRAVOLUX_CONTROL(lblSpeed), &Controls::fraHull, {2880, 600, 495, 255},
     {.caption = "Speed", .alignment = RightAligned}},
    {DRAVOLUX_CONTROL(cboSpeed), &Controls::fraHull, {3480, 600, 855, 315}, {.tag = "Combo1"}},
    {DRAVOLUX_CONTROL(lblTactics), &Controls::fraHull, {4440, 600, 495, 255},
     {.caption = "Tactics", .alignment = RightAligned}},
    {DRAVOLUX_CONTROL(cboTactics), &Controls::fraHull, {5040, 600, 1815, 315}, {}},

    {DRAVOLUX_CONTROL(chkWarMonger), &Controls::fraRacialTraits, {120, 240, 1815, 255},
     {.caption = "War Monger"}},
    {DRAVOLUX_CONTROL(chkShieldsRegen), &Controls::fraRacialTraits, {120, 600, 1815, 255},
     {.caption = "Regenerating Shields"}},

    {DRAVOLUX_CONTROL(lblWeaponsQty), &Controls::fraWeapons, {120, 240, 615, 255},
     {.caption = "Quantity"}},
    {DRAVOLUX_CONTROL(lblWeaponsType), &Controls::fraWeapons, {960, 240, 375, 255},
     {.caption = "Type"}},
    {DRAVOLUX_CONTROL(txtWeaponsQty), &Controls::fraWeapons, {120, 600, 495, 285},
     {.caption = "0", .tag = "TextZero"}, WeaponRowsPerSide},
    {DRAVOLUX_CONTROL(vsbWeaponsQty), &Controls::fraWeapons, {480, 600, 135, 255},
     {.limit = 99, .tag = "ValueZero"}, WeaponRowsPerSide},
    {DRAVOLUX_CONTROL(cboWeaponsType), &Controls::fraWeapons, {840, 600, 1935, 315},
     {.tag = "Combo"}, WeaponRowsPerSide},
});
// clang-format on

// The six component frames share one layout: a quantity line and a type line.
struct Component {
  // The frame itself is created by a row of GeneralPanelControls; a component only adds its
  // contents.
  PerSide<QGroupBox> Controls::*frame;
  NamedControl quantityLabel;
  NamedControl quantityBox;
  NamedControl quantityBar;
  NamedControl valueLabel;
  NamedControl typeLabel;
  NamedControl typeList;
  const char* valueCaption;  // shown until the side's values are first computed
  // A field of its own because the jammers' list has another tag than the other five.
  const char* typeTag;
};

// The order here is the order of creation within a panel, and so also the order in which the Tab
// key visits the components.
const auto Components = std::to_array<Component>({
    {&Controls::fraArmour, DRAVOLUX_CONTROL(lblArmourQty), DRAVOLUX_CONTROL(txtArmourQty),
     DRAVOLUX_CONTROL(vsbArmourQty), DRAVOLUX_CONTROL(lblArmourValue),
     DRAVOLUX_CONTROL(lblArmourType), DRAVOLUX_CONTROL(cboArmourType), "20", "Combo"},
    {&Controls::fraShields, DRAVOLUX_CONTROL(lblShieldsQty), DRAVOLUX_CONTROL(txtShieldsQty),
     DRAVOLUX_CONTROL(vsbShieldsQty), DRAVOLUX_CONTROL(lblShieldsValue),
     DRAVOLUX_CONTROL(lblShieldsType), DRAVOLUX_CONTROL(cboShieldsType), "0", "Combo"},
    {&Controls::fraComputers, DRAVOLUX_CONTROL(lblComputersQty), DRAVOLUX_CONTROL(txtComputersQty),
     DRAVOLUX_CONTROL(vsbComputersQty), DRAVOLUX_CONTROL(lblComputersValue),
     DRAVOLUX_CONTROL(lblComputersType), DRAVOLUX_CONTROL(cboComputersType), "0%", "Combo"},
    {&Controls::fraJammers, DRAVOLUX_CONTROL(lblJammersQty), DRAVOLUX_CONTROL(txtJammersQty),
     DRAVOLUX_CONTROL(vsbJammersQty), DRAVOLUX_CONTROL(lblJammersValue),
     DRAVOLUX_CONTROL(lblJammersType), DRAVOLUX_CONTROL(cboJammersType), "0%", "Combo1"},
    {&Controls::fraCapacitors, DRAVOLUX_CONTROL(lblCapacitorsQty),
     DRAVOLUX_CONTROL(txtCapacitorsQty), DRAVOLUX_CONTROL(vsbCapacitorsQty),
     DRAVOLUX_CONTROL(lblCapacitorsValue), DRAVOLUX_CONTROL(lblCapacitorsType),
     DRAVOLUX_CONTROL(cboCapacitorsType), "0%", "Combo"},
    {&Controls::fraDeflectors, DRAVOLUX_CONTROL(lblDeflectorsQty),
     DRAVOLUX_CONTROL(txtDeflectorsQty), DRAVOLUX_CONTROL(vsbDeflectorsQty),
     DRAVOLUX_CONTROL(lblDeflectorsValue), DRAVOLUX_CONTROL(lblDeflectorsType),
     DRAVOLUX_CONTROL(cboDeflectorsType), "0%", "Combo"},
});

// Turns one component into six ordinary panel rows. The places are relative to the component's own
// frame, so the same numbers serve all six components. Quantity box and bar both end at 1335 (840
// + 495 and 1200 + 135); that overlap is what pairBarsWithBoxes later looks for.
std::vector<PanelControl> componentLines(const Component& component) {
  // clang-format off
  return {
      {component.quantityLabel, component.frame, {120, 240, 615, 255},
       {.caption = "Quantity", .alignment = RightAligned}},
      {component.quantityBox, component.frame, {840, 240, 495, 285},
       {.caption = "0", .tag = "TextZero"}},
      {component.quantityBar, component.frame, {1200, 240, 135, 255},
       {.limit = 99, .tag = "ValueZero"}},
      {component.valueLabel, component.frame, {1440, 240, 1455, 255},
       {.caption = component.valueCaption, .alignment = RightAligned}},
      {component.typeLabel, component.frame, {360, 600, 375, 255},
       {.caption = "Type", .alignment = RightAligned}},
      {component.typeList, component.frame, {840, 600, 2055, 315}, {.tag = component.typeTag}},
  };
  // clang-format on
}

// The one layout of a side panel: the frames, the hull and racial traits, the six components, then
// the weapons.
const std::vector<PanelControl>& panelLayout() {
  // Put together on the first call and kept from then on, so both sides use the same rows and the
  // returned reference stays valid.
  static const std::vector<PanelControl> layout = [] {
    // The row that creates fraWeapons has no frame itself and is not matched; the search stops at
    // the first control inside it. Everything from there to the end of the table moves behind the
    // components, so rows for other frames belong before that point.
    const auto firstWeaponControl =
        std::find_if(GeneralPanelControls.begin(), GeneralPanelControls.end(),
                     [](const PanelControl& row) { return row.frame == &Controls::fraWeapons; });
    // This first part holds the rows of all nine frames, so the component lines added next find
    // their holders.
    std::vector<PanelControl> rows(GeneralPanelControls.begin(), firstWeaponControl);
    for (const Component& component : Components) {
      const std::vector<PanelControl> lines = componentLines(component);
      rows.insert(rows.end(), lines.begin(), lines.end());
    }
    rows.insert(rows.end(), firstWeaponControl, GeneralPanelControls.end());
    return rows;
  }();
  return layout;
}

QString objectName(const char* name, int index) {
  // A single control is named "fraProgress", an array element "txtWeaponsQty(9)". The number is
  // the side or slot, so it differs between the two panels.
  return index < 0 ? text(name) : QStringLiteral("%1(%2)").arg(text(name)).arg(index);
}

// Shared by the top level and the panels. An index of -1 gives a name without a number but is
// passed to the maker as 0, which the overload for single controls ignores.
QWidget* place(const NamedControl& control, Controls& controls, ControlTags& tags, int index,
               QWidget* holder, const Twips& where, const ControlSettings& settings) {
  QWidget* widget = control.make(controls, tags, index < 0 ? 0 : index, holder, settings);
  widget->setObjectName(objectName(control.name, index));
  widget->setGeometry(toPixels(where));
  return widget;
}

void buildTopLevel(Controls& controls, QWidget* clientArea, ControlTags& tags) {
  for (const TopLevelControl& row : TopLevelControls) {
    // Read from the struct at this moment, so the frame's row must already have been built. A null
    // holder would make the control a window of its own.
    QWidget* holder = row.frame == nullptr ? clientArea : controls.*row.frame;
    place(row.control, controls, tags, row.index, holder, row.place, row.settings);
  }
}

// Needs picSide, which buildTopLevel creates. The frames of the side come first in panelLayout, so
// the rows that follow find them in place.
void buildPanel(Controls& controls, ControlTags& tags, int side) {
  for (const PanelControl& row : panelLayout()) {
    QWidget* holder = row.frame == nullptr
                          ? controls.picSide.at(static_cast<std::size_t>(side))
                          : (controls.*row.frame).at(static_cast<std::size_t>(side));
    for (int r = 0; r < row.rows; ++r) {
      // For side 1 and r = 2 a weapon control gets slot 7 x 1 + 2 = 9, while its top moves to 600
      // + 2 x 360 = 1320. The other controls take the side as their index, and r stays 0.
      const int index = row.rows == 1 ? side : WeaponRowsPerSide * side + r;
      // A copy, because the row is shared by both sides and by all weapon rows.
      Twips where = row.place;
      where.top += r * WeaponRowStepTwips;
      place(row.control, controls, tags, index, holder, where, row.settings);
    }
  }
}

// A scroll bar lies over the right end of its text box: it stays on top, and the box keeps its
// text clear of it.
void pairBarsWithBoxes(QWidget* area) {
  // Searches through all levels below area, so one call after both panels are built covers all the
  // bars.
  for (VerticalScrollBar* bar : area->findChildren<VerticalScrollBar*>()) {
    bar->raise();
    for (QLineEdit* box :
         bar->parentWidget()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
      // A frame can hold several boxes, and a bar belongs to the one it overlaps. In the weapons
      // frame the rows are 360 apart and the boxes 285 high, so a bar meets only the box of its
      // own row.
      if (!box->geometry().intersects(bar->geometry())) continue;
      // QRect::right() is the last pixel inside the box, hence the + 1. At 15 twips to a pixel, a
      // component's box covers pixels 56 to 88 and its bar starts at 80, so the margin is 88 - 80
      // + 1 = 9, the width of the bar.
      box->setTextMargins(0, 0, box->geometry().right() - bar->geometry().left() + 1, 0);
    }
  }
}

void showShipPicture(QLabel* picture) {
  picture->setFrameStyle(QFrame::Box | QFrame::Plain);
  // QLabel does not scale its pixmap unless told to, so the picture keeps its size and is anchored
  // in the top left corner of the frame.
  picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picture->setPixmap(shipPicture());
}

struct ToolbarPlace {
  // Has to match a word in frmMain::tbrMain_ButtonClick, which compares it exactly; a button with
  // an unknown key does nothing.
  const char* key;  // nullptr: a separator
  const char* toolTip;
  int picture;
};

constexpr auto ToolbarPlaces = std::to_array<ToolbarPlace>({
    {nullptr, nullptr, 0},
    {"New", "New Battle", 1},
    {"Open", "Open Battle", 2},
    {"Save", "Save Battle", 3},
    {nullptr, nullptr, 0},
    {"Calculate", "Calculate Battle", 4},
    {nullptr, nullptr, 0},
    {"Print", "Print Battle", 5},
});

// buildToolbar writes to tbrMainButtons without a range check, using an index into this table, so
// the two sizes have to agree.
static_assert(ToolbarPlaces.size() == ToolbarPlaceCount);

// The toolbar is an ordinary child of the client area with a fixed geometry, which is why it can
// be neither moved nor floated.
void buildToolbar(Controls& controls, QWidget* clientArea) {
  auto* toolbar = new QToolBar(clientArea);
  toolbar->setObjectName(QStringLiteral("tbrMain"));
  toolbar->setMovable(false);
  toolbar->setFloatable(false);
  toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  toolbar->setIconSize(QSize(16, 16));
  toolbar->setGeometry(toPixels(Twips{0, 0, ClientWidthTwips, ToolbarHeightTwips}));
  // Separators use up an index as well: "Calculate" is element 5, after a separator, three buttons
  // and another separator.
  for (std::size_t i = 0; i < ToolbarPlaces.size(); ++i) {
    const ToolbarPlace& spot = ToolbarPlaces[i];
    if (spot.key == nullptr) {
      controls.tbrMainButtons[i] = toolbar->addSeparator();
      continue;
    }
    // The action has no text, so its tool tip has to be set explicitly; Qt would otherwise derive
    // it from the text.
    QAction* button = toolbar->addAction(QIcon(toolbarPicture(spot.picture)), QString());
    button->setToolTip(text(spot.toolTip));
    button->setData(text(spot.key));
    controls.tbrMainButtons[i] = button;
  }
  controls.tbrMain = toolbar;
}

struct TabRow {
  const char* caption;
  const char* toolTip;
};

// addTab appends, so the row number is both the tab's index and the side. An & marks the letter
// that selects the tab together with Alt.
constexpr auto Tabs = std::to_array<TabRow>({
    {"Side \"&A\" Definition", "The ships of Side \"A\": hull, components and weapons"},
    {"Side \"&B\" Definition", "The ships of Side \"B\": hull, components and weapons"},
});

static_assert(Tabs.size() == SideCount);

// tbsMain was placed from the table as a whole; its tabs take the top of that place and a frame
// draws the page area below them, behind the side panels.
void buildTabStrip(Controls& controls) {
  QTabBar* tabs = controls.tbsMain;
  // Kept before the tab bar is resized, because the whole place is still needed to work out the
  // page area.
  const QRect strip = tabs->geometry();
  // The bar's own base line is switched off because TabPageFrame draws the edge of the page.
  tabs->setDrawBase(false);
  tabs->setExpanding(false);
  for (const TabRow& tab : Tabs) {
    const int index = tabs->addTab(text(tab.caption));
    tabs->setTabToolTip(index, text(tab.toolTip));
  }
  // Asked for only after the tabs are added, since the size hint depends on them.
  const int tabHeight = tabs->sizeHint().height();
  tabs->setGeometry(strip.left(), strip.top(), strip.width(), tabHeight);
  auto* page = new TabPageFrame(tabs, tabs->parentWidget());
  page->setObjectName(QStringLiteral("tbsMainPage"));
  const int overlap = page->overlap();
  // The page moves up by the overlap and grows by the same amount, so its lower edge stays where
  // the table put it. With a place of 321 pixels from 96, tabs 25 high and an overlap of 2, it
  // starts at 119, is 298 high and ends at 417, which is 96 + 321.
  page->setGeometry(strip.left(), strip.top() + tabHeight - overlap, strip.width(),
                    strip.height() - tabHeight + overlap);
  // Behind the side panels, which lie on the page area.
  page->lower();
}

// Gives only the member's address and name. Menus and their items are created by QMenuBar and
// QMenu, so they need no maker.
#define DRAVOLUX_MEMBER(member) &Controls::member, #member

struct MenuItemRow {
  QAction* Controls::*item;
  const char* name;
  const char* caption;  // "-": a separator
  const char* shortcut;
};

struct MenuRow {
  QMenu* Controls::*menu;
  const char* name;
  const char* caption;
  // A view, not a copy: the item tables have to outlive Menus, which they do as constants of this
  // file.
  std::span<const MenuItemRow> items;
};

const auto FileItems = std::to_array<MenuItemRow>({
    {DRAVOLUX_MEMBER(mnuNewBattleItem), "&New Battle", "Ctrl+N"},
    {DRAVOLUX_MEMBER(mnuOpenBattleItem), "&Open Battle", "Ctrl+O"},
    {DRAVOLUX_MEMBER(mnuDash1), "-", ""},
    {DRAVOLUX_MEMBER(mnuSaveBattleItem), "&Save Battle", "Ctrl+S"},
    {DRAVOLUX_MEMBER(mnuSaveBattleAsItem), "Sa&ve Battle As...", "Ctrl+V"},
    {DRAVOLUX_MEMBER(mnuDash2), "-", ""},
    {DRAVOLUX_MEMBER(mnuPrintSetupItem), "P&rint Setup...", "Ctrl+R"},
    {DRAVOLUX_MEMBER(mnuPrintItem), "&Print...", "Ctrl+P"},
    {DRAVOLUX_MEMBER(mnuDash3), "-", ""},
    {DRAVOLUX_MEMBER(mnuExitItem), "E&xit", "Ctrl+X"},
});
const auto RunItems = std::to_array<MenuItemRow>({
    {DRAVOLUX_MEMBER(mnuCalculateItem), "&Calculate", "Ctrl+C"},
});
// The captions are the same as those in Tabs and are written out twice, so a change has to be made
// in both tables.
const auto TabsItems = std::to_array<MenuItemRow>({
    {DRAVOLUX_MEMBER(mnuSideA_Item), "Side \"&A\" Definition", "Ctrl+A"},
    {DRAVOLUX_MEMBER(mnuSideB_Item), "Side \"&B\" Definition", "Ctrl+B"},
});
const auto HelpItems = std::to_array<MenuItemRow>({
    {DRAVOLUX_MEMBER(mnuAboutItem), "&About Orvanta! - Dravolux", ""},
});

const auto Menus = std::to_array<MenuRow>({
    {DRAVOLUX_MEMBER(mnuFile), "&File", FileItems},
    {DRAVOLUX_MEMBER(mnuRun), "&Run", RunItems},
    {DRAVOLUX_MEMBER(mnuTabs), "&Tabs", TabsItems},
    {DRAVOLUX_MEMBER(mnuHelp), "&Help", HelpItems},
});

#undef DRAVOLUX_MEMBER
#undef DRAVOLUX_CONTROL

}  // namespace

// The four measures are converted one by one with the overload for a single length; the result is
// still relative to the control's holder.
QRect toPixels(const Twips& place) {
  return {toPixels(place.left), toPixels(place.top), toPixels(place.width), toPixels(place.height)};
}

// Meant to run once per window: a second call would create a second set of widgets and overwrite
// the stored pointers.
void buildClientArea(MainWindowControls& controls, QWidget* clientArea, ControlTags& tags) {
  // Frames draw their caption on their top line, so the first row of controls, 16 pixels down,
  // sits clear inside the frame.
  clientArea->setStyleSheet(QStringLiteral(
      "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 6px; }"
      "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
      " left: 6px; padding: 0px 2px; }"));
  buildToolbar(controls, clientArea);
  // Creates the side panels, tbsMain and imgShip, so it has to come before the steps below, which
  // read them from controls.
  buildTopLevel(controls, clientArea, tags);
  for (int side = 0; side < SideCount; ++side) buildPanel(controls, tags, side);
  // Both panels have to be complete by now; a bar created later would be neither raised nor given
  // its margin.
  pairBarsWithBoxes(clientArea);
  showShipPicture(controls.imgShip);
  buildTabStrip(controls);
}

// Uses only the menu members, so it does not depend on buildClientArea. The toolbar's buttons
// trigger these items, however, so both functions have to run before a button is used.
void buildMenus(MainWindowControls& controls, QMenuBar* menuBar) {
  for (const MenuRow& row : Menus) {
    QMenu* menu = menuBar->addMenu(text(row.caption));
    menu->setObjectName(text(row.name));
    controls.*row.menu = menu;
    for (const MenuItemRow& entry : row.items) {
      // Both calls return an action, so separators get a name and a member just as items do, and
      // no mnuDash pointer stays null.
      QAction* item = QLatin1String(entry.caption) == QLatin1String("-")
                          ? menu->addSeparator()
                          : menu->addAction(text(entry.caption));
      item->setObjectName(text(entry.name));
      item->setShortcut(QKeySequence(text(entry.shortcut)));
      controls.*entry.item = item;
    }
  }
}

}  // namespace dravolux

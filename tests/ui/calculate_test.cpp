// "Calculate" on the started window: a battle typed into the window plays as the engine plays the
// same set-up built from the catalogue and the core's own functions, and the window shows what the
// engine reports; Step by Step pages, the size check, a side without ships and the pointer.

#include "battle/battle_driver.h"
#include "battle/battle_setup.h"
#include "battle/round_report.h"
#include "catalogue/derived_values.h"
#include "catalogue/number_reading.h"
#include "catalogue/rounding.h"
#include "ui/controls/open_windows.h"
#include "ui/controls/pointer_guard.h"
#include "ui/controls/tri_state_check_box.h"
#include "ui/controls/type_list.h"
#include "ui/main_window.h"
#include "ui/services/dialog_service.h"
#include "ui/startup.h"
#include "modal_driver.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace dravolux {
namespace {

QString calculateDataPath() {
  return QStringLiteral(DRAVOLUX_SOURCE_DIR "/tests/ui/data/calculate_test.dat");
}

// Positions in calculate_test.dat.
enum HullType { Cutter, Frigate, Bastion, Hulk };
enum WeaponType { Laser, GravitonLance, LanceEmeraude, IonSapper, AlphaTorpedo, PlasmaTorpedo, JihadMissile };
constexpr int Plate = 0;
constexpr int Neutronium = 1;
constexpr int Screen = 0;
constexpr int Aegis = 1;
constexpr int FireDirector = 1;
constexpr int JamMkII = 1;

// A quantity as typed and the type chosen beside it.
struct Part {
  const char* quantity = "0";
  int type = 0;
};

struct TypedSide {
  int hull = Cutter;
  int speed = 1;
  int tactic = 2;
  int warMonger = 0;  // the check box's value: 2 is greyed, which is not ticked
  int regeneratingShields = 0;
  const char* mass = "0";
  const char* ships = "1";
  Part armour{}, shields{}, computers{}, jammers{}, capacitors{}, deflectors{};
  std::array<Part, RowsPerSide> weapons{};
};

struct TypedBattle {
  const char* name;
  TypedSide a{};
  TypedSide b{};
  bool oneTurn = true;
  int dampener = 0;
};

void PrintTo(const TypedBattle& battle, std::ostream* out) { *out << battle.name; }

// Both sides armed and shielded, every component and option in play.
TypedBattle skirmish() {
  TypedBattle battle{.name = "Skirmish"};
  battle.a = {.hull = Frigate, .speed = 3, .tactic = 1, .warMonger = 1, .mass = "150",
              .ships = "4.5",  // half to even: 4 ships
              .armour = {"2", Plate}, .shields = {"1", Screen}, .computers = {"2", FireDirector},
              .jammers = {"1", JamMkII}, .capacitors = {"1", 0}, .deflectors = {"1", 0},
              .weapons = {{{"2", Laser}, {"1", AlphaTorpedo}, {"2.5", LanceEmeraude}, {"1", JihadMissile}}}};
  battle.b = {.hull = Cutter, .speed = 4, .tactic = 3, .regeneratingShields = 1, .mass = "80",
              .ships = "9", .armour = {"1", Plate}, .shields = {"2", Screen}, .jammers = {"2", 0},
              .weapons = {{{"0", JihadMissile}, {"3", IonSapper}, {"1", PlasmaTorpedo}, {"2", Laser}}}};
  return battle;
}

// Two fixed fortresses, seven rows each of a long-named weapon that reaches across the board: more
// than 1,000 characters of log in a round.
TypedBattle fortresses() {
  TypedBattle battle{.name = "Fortresses"};
  for (TypedSide* side : {&battle.a, &battle.b}) {
    side->hull = Bastion;
    side->ships = "5";
    side->armour = {"1", Plate};
    side->weapons.fill({"1", GravitonLance});
  }
  return battle;
}

// Two slow cutters with short-reaching lasers, to the death: rounds of closing in with nothing to
// report on the bar or in the results, then a fight.
TypedBattle slowApproach() {
  TypedBattle battle{.name = "SlowApproach", .oneTurn = false};
  for (TypedSide* side : {&battle.a, &battle.b}) {
    side->speed = 0;
    side->weapons[0] = {"1", Laser};
  }
  return battle;
}

std::int16_t readAsTheBattleDoes(const char* typed) { return readLenientQuantity(typed); }

// The engine's set-up of a typed side, from the catalogue and the core's functions alone.
SideSetup engineSide(const ComponentCatalogue& catalogue, const TypedSide& typed) {
  SideSetup side;
  side.mass = readAsTheBattleDoes(typed.mass);
  takeHullType(side, catalogue, static_cast<std::size_t>(typed.hull));
  side.speedPosition = typed.speed;
  side.tactic = typed.tactic;
  side.warMonger = typed.warMonger == CheckTicked;
  side.regeneratingShields = typed.regeneratingShields == CheckTicked;
  takeComputers(side, catalogue, readAsTheBattleDoes(typed.computers.quantity),
                static_cast<std::size_t>(typed.computers.type));
  side.deflectorQuantity = readAsTheBattleDoes(typed.deflectors.quantity);
  side.ships = readAsTheBattleDoes(typed.ships);
  for (std::size_t row = 0; row < typed.weapons.size(); ++row) {
    const Part& weapon = typed.weapons[row];
    side.rows[row] = weaponRow(catalogue, static_cast<std::uint8_t>(readAsTheBattleDoes(weapon.quantity)),
                               static_cast<std::size_t>(weapon.type));
  }
  return side;
}

void engineValues(const ComponentCatalogue& c, const TypedSide& typed, std::size_t s, SideValues& values) {
  const auto quantity = [](const Part& part) { return readAsTheBattleDoes(part.quantity); };
  const auto type = [](const Part& part) { return static_cast<std::size_t>(part.type); };
  const TypedSide& t = typed;
  values.ArmourPerShip[s] = armourPerShip(c.HullArmour[static_cast<std::size_t>(t.hull)],
                                          {quantity(t.armour), c.ArmourValue[type(t.armour)]},
                                          {quantity(t.shields), c.ShieldArmour[type(t.shields)]},
                                          t.regeneratingShields);
  values.ShieldsPerShip[s] = shieldsPerShip({quantity(t.shields), c.ShieldValue[type(t.shields)]},
                                            {quantity(t.armour), c.ArmourShields[type(t.armour)]},
                                            t.regeneratingShields);
  values.ComputerPct[s] = stackedPercentage(quantity(t.computers), c.ComputerTypePct[type(t.computers)]);
  values.JammerPct[s] = stackedPercentage(quantity(t.jammers), c.JammerTypePct[type(t.jammers)]);
  values.CapacitorFactor[s] = capacitorFactor(quantity(t.capacitors), c.CapacitorTypePct[type(t.capacitors)]);
  values.DeflectorFactor[s] = deflectorFactor(quantity(t.deflectors), c.DeflectorTypePct[type(t.deflectors)]);
}

BattleSetup engineSetup(const ComponentCatalogue& catalogue, const TypedBattle& typed) {
  BattleSetup setup;
  const std::array<const TypedSide*, SideCount> sides{&typed.a, &typed.b};
  for (std::size_t s = 0; s < sides.size(); ++s) {
    setup.sides[s] = engineSide(catalogue, *sides[s]);
    engineValues(catalogue, *sides[s], s, setup.values);
  }
  setup.energyDampener = typed.dampener == CheckTicked;
  setup.oneTurn = typed.oneTurn;
  setup.FirstTorpedoType = catalogue.FirstTorpedoType;
  setup.FirstCapitalMissileType = catalogue.FirstCapitalMissileType;
  return setup;
}

// What the engine reports, answering the pages from a script (OK once it runs dry).
class RecordedReport final : public RoundReportView {
 public:
  RecordedReport(bool stepByStep, std::deque<int> answers) : ticked_(stepByStep), answers_(std::move(answers)) {}

  void setProgressCaption(std::string_view caption) override {
    progressCaption = caption;
    ++rounds;
  }
  void setProgressValue(double value) override { progressValue = value; }
  void setResultCaption(int side, std::string_view caption) override {
    results.at(static_cast<std::size_t>(side)) = caption;
  }
  bool stepByStepTicked() override { return ticked_; }
  int showPage(std::string_view title, std::string_view prompt) override {
    pages.push_back({std::string(title), std::string(prompt)});
    if (answers_.empty()) return AnswerOk;
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  void untickStepByStep() override { ticked_ = false; }

  int rounds = 0;
  std::string progressCaption;
  double progressValue = 0;
  std::array<std::string, SideCount> results;
  std::vector<SummaryPage> pages;

 private:
  bool ticked_;
  std::deque<int> answers_;
};

// The scripted service, and a look at the window at the moment each box is shown.
class WatchedDialogs final : public ScriptedDialogService {
 public:
  std::uint8_t showMessage(const MessageRequest& request) override {
    if (onMessage) onMessage(request);
    return ScriptedDialogService::showMessage(request);
  }
  std::function<void(const MessageRequest&)> onMessage;
};

// Counts the paint events of the watched controls.
class PaintCounter final : public QObject {
 public:
  void watch(QWidget* control) {
    control->installEventFilter(this);
    counts_[control] = 0;
  }
  int count(QWidget* control) const { return counts_.at(control); }
  void reset() {
    for (auto& entry : counts_) entry.second = 0;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++counts_[static_cast<QWidget*>(watched)];
    return false;
  }

 private:
  std::map<QWidget*, int> counts_;
};

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

class Calculate : public ::testing::Test {
 protected:
  void SetUp() override {
    window = Main(dialogs, openWindows, {.dataFilePath = calculateDataPath(), .seed = 7});
    ASSERT_NE(window, nullptr) << "start-up failed";
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  // Types a text into a box as the user does: the old text selected and typed over.
  void typeInto(QLineEdit* box, const char* typed) {
    if (box->text() == QString::fromUtf8(typed)) return;
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::fromUtf8(typed));
    ASSERT_EQ(box->text(), QString::fromUtf8(typed)) << "the entry check changed the text";
  }

  // By the keyboard, as the user picks an entry: Home, then Down to the position.
  void choose(TypeList* list, int position) {
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    for (int step = 0; step < position; ++step) QTest::keyClick(list, Qt::Key_Down);
    ASSERT_EQ(list->selectedPosition(), position);
  }

  // 0 and 1 by the space bar as the user ticks and unticks; 2 only code can set, as Open does.
  void check(TriStateCheckBox* box, int value) {
    if (value == 2) {
      ASSERT_TRUE(box->setValue(value));
    } else if (box->value() != value) {
      box->setFocus();
      QTest::keyClick(box, Qt::Key_Space);
    }
    ASSERT_EQ(box->value(), value);
  }

  // Ctrl+A or Ctrl+B, wherever the focus is.
  void showSide(int side) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : window.get(), side == 0 ? Qt::Key_A : Qt::Key_B,
                    Qt::ControlModifier);
    ASSERT_EQ(window->tbsMain->currentIndex(), side);
  }

  void typeSide(int side, const TypedSide& typed) {
    const auto s = static_cast<std::size_t>(side);
    showSide(side);
    typeInto(window->txtMass[s], typed.mass);
    typeInto(window->txtNumShips[s], typed.ships);
    choose(window->cboHullType[s], typed.hull);
    choose(window->cboSpeed[s], typed.speed);
    choose(window->cboTactics[s], typed.tactic);
    check(window->chkWarMonger[s], typed.warMonger);
    check(window->chkShieldsRegen[s], typed.regeneratingShields);
    const auto part = [&](QLineEdit* box, TypeList* list, const Part& value) {
      choose(list, value.type);
      typeInto(box, value.quantity);
    };
    part(window->txtArmourQty[s], window->cboArmourType[s], typed.armour);
    part(window->txtShieldsQty[s], window->cboShieldsType[s], typed.shields);
    part(window->txtComputersQty[s], window->cboComputersType[s], typed.computers);
    part(window->txtJammersQty[s], window->cboJammersType[s], typed.jammers);
    part(window->txtCapacitorsQty[s], window->cboCapacitorsType[s], typed.capacitors);
    part(window->txtDeflectorsQty[s], window->cboDeflectorsType[s], typed.deflectors);
    for (std::size_t row = 0; row < typed.weapons.size(); ++row) {
      const std::size_t slot = RowsPerSide * s + row;
      part(window->txtWeaponsQty[slot], window->cboWeaponsType[slot], typed.weapons[row]);
    }
  }

  void typeBattle(const TypedBattle& battle, bool stepByStep = false) {
    typeSide(0, battle.a);
    typeSide(1, battle.b);
    QRadioButton* option = battle.oneTurn ? window->optOneTurn : window->optDeath;
    option->setFocus();
    QTest::keyClick(option, Qt::Key_Space);
    ASSERT_TRUE(option->isChecked());
    check(window->chkDampener, battle.dampener);
    check(window->chkStep, stepByStep ? CheckTicked : 0);
  }

  // The engine's battle for the same set-up, drawing as the window's source will next.
  Battle engineBattle(const TypedBattle& typed, RecordedReport& report) {
    Battle battle;
    SplitMix64 draws = window->randomSource;
    battle.playBattle(engineSetup(window->catalogue, typed), draws, report);
    return battle;
  }


 public:
  // Ctrl+C as the user presses it in a box: a command here, so the text stays as it was.
  void pressCtrlCIn(QLineEdit* box) {
    box->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), box);
    const QString before = box->text();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(box->text(), before);
  }

 protected:
  // Enough OK answers for every page; a scripted box that runs dry answers Cancel.
  void answerEveryPage() {
    for (int page = 0; page < 2 * 32; ++page) dialogs.answerMessages({AnswerOk});
  }

  // Calculate with Step by Step ticked and every page answered OK; the engine's battle of the
  // same set-up, reported to report.
  Battle playStepByStep(const TypedBattle& typed, RecordedReport& report) {
    typeBattle(typed, true);
    Battle engine = engineBattle(typed, report);
    answerEveryPage();
    window->mnuCalculateItem->trigger();
    return engine;
  }

  void expectWindowShows(const RecordedReport& report) {
    EXPECT_EQ(window->lblProgress->text(), text(report.progressCaption));
    EXPECT_EQ(window->roundReport.progressValue(), report.progressValue);
    EXPECT_EQ(window->prbProgress->value(), roundToClamped<int>(report.progressValue * 100));
    EXPECT_EQ(window->lblResults[0]->text(), text(report.results[0]));
    EXPECT_EQ(window->lblResults[1]->text(), text(report.results[1]));
  }

  void expectSameBattle(const Battle& engine) {
    const BattleState& shown = window->battle.state();
    EXPECT_EQ(window->battle.log().LogText, engine.log().LogText);
    EXPECT_EQ(window->battle.log().LogNo, engine.log().LogNo);
    EXPECT_EQ(shown.Round, engine.state().Round);
    EXPECT_EQ(shown.MaxRounds, engine.state().MaxRounds);
    EXPECT_EQ(shown.ShipsLeft, engine.state().ShipsLeft);
    EXPECT_EQ(shown.FleetArmour, engine.state().FleetArmour);
    EXPECT_EQ(shown.FleetShields, engine.state().FleetShields);
  }

  void expectPagesShown(const std::vector<SummaryPage>& pages) {
    const auto& shown = dialogs.records();
    ASSERT_EQ(shown.size(), pages.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
      SCOPED_TRACE(pages[i].title);
      EXPECT_EQ(shown[i].kind, ScriptedDialogService::Kind::Message);
      EXPECT_EQ(shown[i].buttons, 1);
      EXPECT_EQ(shown[i].title, text(pages[i].title));
      EXPECT_EQ(shown[i].prompt, text(pages[i].prompt));
    }
  }

  static void expectDefaultPointer() {
    EXPECT_EQ(mousePointer(), DefaultPointer);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }

  // What the window shows of the last battle, to see that a calculation left it alone.
  struct Shown {
    QString progress;
    int bar;
    double exactBar;
    QString resultA;
    QString resultB;
  };
  Shown shown() const {
    return {window->lblProgress->text(), window->prbProgress->value(), window->roundReport.progressValue(),
            window->lblResults[0]->text(), window->lblResults[1]->text()};
  }

  // A calculation that played no round: "Initializing..." and the last battle's bar and results.
  void expectNoRoundShown(const Shown& before) const {
    const Shown after = shown();
    EXPECT_EQ(after.progress, QStringLiteral("Initializing..."));
    EXPECT_EQ(after.bar, before.bar);
    EXPECT_EQ(after.exactBar, before.exactBar);
    EXPECT_EQ(after.resultA, before.resultA);
    EXPECT_EQ(after.resultB, before.resultB);
  }

  WatchedDialogs dialogs;
  OpenWindows openWindows;
  std::unique_ptr<frmMain> window;
};

// The ways to run the command.
struct Way {
  const char* name;
  std::function<void(Calculate&, frmMain&)> run;
};

void PrintTo(const Way& way, std::ostream* out) { *out << way.name; }

class CalculateBy : public Calculate, public ::testing::WithParamInterface<Way> {};

TEST_P(CalculateBy, PlaysTheBattleAndShowsWhatTheEngineReports) {
  const TypedBattle typed = skirmish();
  typeBattle(typed);
  RecordedReport report(false, {});
  const Battle engine = engineBattle(typed, report);
  ASSERT_GT(report.rounds, 1);

  GetParam().run(*this, *window);

  expectWindowShows(report);
  expectSameBattle(engine);
  EXPECT_TRUE(dialogs.records().empty());
  expectDefaultPointer();
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, CalculateBy,
    ::testing::Values(
        Way{"Menu", [](Calculate&, frmMain& w) { w.mnuCalculateItem->trigger(); }},
        Way{"Toolbar",
            [](Calculate&, frmMain& w) {
              QTest::mouseClick(w.tbrMain->widgetForAction(w.tbrMainButtons[5]), Qt::LeftButton);
            }},
        Way{"CtrlCInDescription",
            [](Calculate& test, frmMain& w) { test.pressCtrlCIn(w.txtShipDesc[1]); }},
        Way{"CtrlCInShipsBox",
            [](Calculate& test, frmMain& w) { test.pressCtrlCIn(w.txtNumShips[1]); }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Quantities, types and options entered by the keyboard give the log and fleets of the engine fed
// the same set-up directly.
class TypedIntoTheWindow : public Calculate, public ::testing::WithParamInterface<TypedBattle> {};

TEST_P(TypedIntoTheWindow, GivesTheEnginesBattle) {
  typeBattle(GetParam());
  RecordedReport report(false, {});
  const Battle engine = engineBattle(GetParam(), report);
  ASSERT_FALSE(engine.log().LogText.empty());

  window->mnuCalculateItem->trigger();

  expectSameBattle(engine);
  expectWindowShows(report);
}

TypedBattle toTheDeath(TypedBattle battle, const char* name, int dampener) {
  battle.name = name;
  battle.oneTurn = false;
  battle.dampener = dampener;
  return battle;
}

TypedBattle greyedTraits() {
  TypedBattle battle = skirmish();
  battle.name = "GreyedBoxesAreNotTicked";
  battle.a.warMonger = 2;
  battle.b.regeneratingShields = 2;
  battle.dampener = 2;
  return battle;
}

INSTANTIATE_TEST_SUITE_P(Battles, TypedIntoTheWindow,
                         ::testing::Values(skirmish(), toTheDeath(skirmish(), "ToTheDeath", 0),
                                           toTheDeath(skirmish(), "ToTheDeathDampened", 1),
                                           greyedTraits(), fortresses(), slowApproach()),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// A fraction that rounds up changes the scroll bar, which writes its digits back into the box; one
// pasted over a box that already holds its rounded value stays as it is. The battle reads it
// rounded half to even, as the derived values do: 3.5 ships are 4, 1.5 lasers 2, and a mass of
// 150.6 is 151, heavier than Side "A"'s 150.
TEST_F(Calculate, PastedFractionsAreReadRoundedHalfToEven) {
  TypedBattle typed = skirmish();
  typeBattle(typed);
  const auto paste = [&](QLineEdit* box, const char* pasted) {
    QApplication::clipboard()->setText(QString::fromLatin1(pasted));
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    ASSERT_EQ(box->text(), QString::fromLatin1(pasted));
  };
  showSide(0);
  paste(window->txtNumShips[0], typed.a.ships = "3.5");
  paste(window->txtWeaponsQty[0], typed.a.weapons[0].quantity = "1.5");
  showSide(1);
  typeInto(window->txtMass[1], "151");
  paste(window->txtMass[1], typed.b.mass = "150.6");
  RecordedReport report(false, {});
  const Battle engine = engineBattle(typed, report);

  window->mnuCalculateItem->trigger();

  EXPECT_EQ(window->battle.state().Ships[0], 4);
  EXPECT_EQ(window->battle.state().SlotQty[0], 2);
  expectSameBattle(engine);
}

// Step by Step: the pages the engine gives, shown in boxes with OK and Cancel.
TEST_F(Calculate, StepByStepShowsOnePageARoundUnderItsTitle) {
  RecordedReport report(true, {});
  const Battle engine = playStepByStep(skirmish(), report);

  ASSERT_EQ(report.pages.size(), static_cast<std::size_t>(report.rounds)) << "one page a round";
  for (int round = 1; round <= report.rounds; ++round) {
    EXPECT_EQ(report.pages[static_cast<std::size_t>(round - 1)].title,
              "Battle Round " + std::to_string(round) + " Summary");
  }
  expectPagesShown(report.pages);
  expectSameBattle(engine);
  EXPECT_EQ(window->battle.log().LogText, "") << "each page empties the log";
  EXPECT_EQ(window->chkStep->value(), CheckTicked);
  expectDefaultPointer();
}

// One Turn: each page finds the bar at its round's share of the 16, fraction kept (6.25, 37.5).
TEST_F(Calculate, OneTurnBarKeepsItsFractionAfterEveryRound) {
  TypedBattle typed = slowApproach();
  typed.oneTurn = true;
  std::vector<std::pair<int, double>> barAtPage;
  dialogs.onMessage = [&](const MessageRequest&) {
    barAtPage.emplace_back(window->prbProgress->value(), window->roundReport.progressValue());
  };
  RecordedReport report(true, {});
  playStepByStep(typed, report);

  ASSERT_GE(report.rounds, 6);
  ASSERT_EQ(barAtPage.size(), static_cast<std::size_t>(report.rounds));
  for (int round = 1; round <= report.rounds; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(barAtPage[static_cast<std::size_t>(round - 1)], std::make_pair(625 * round, 6.25 * round));
  }
  EXPECT_EQ(barAtPage[5].second, 37.5);
  // A side eliminated before round 16 ends the battle with the bar where its last round left it.
  EXPECT_EQ(window->prbProgress->value(), 625 * report.rounds);
}

// Step by Step greyed (2, as a battle file can leave it) is not ticked: no page, and the log
// keeps every round's entries.
TEST_F(Calculate, GreyedStepByStepShowsNoPage) {
  const TypedBattle typed = skirmish();
  typeBattle(typed);
  check(window->chkStep, 2);
  RecordedReport report(false, {});
  const Battle engine = engineBattle(typed, report);

  window->mnuCalculateItem->trigger();

  EXPECT_TRUE(dialogs.records().empty());
  expectSameBattle(engine);
  EXPECT_EQ(window->chkStep->value(), 2);
}

TEST_F(Calculate, ALogOfMoreThan1000CharactersTakesTwoPages) {
  RecordedReport report(true, {});
  const Battle engine = playStepByStep(fortresses(), report);

  ASSERT_GE(report.pages.size(), 2u);
  EXPECT_EQ(report.pages[0].title, "Battle Round 1 Summary  (Page 1/2)");
  EXPECT_EQ(report.pages[1].title, "Battle Round 1 Summary  (Page 2/2)");
  EXPECT_LE(report.pages[0].prompt.size(), 1000u);
  EXPECT_TRUE(report.pages[0].prompt.ends_with("\r\n"));
  expectPagesShown(report.pages);
  expectSameBattle(engine);
}

struct CancelCase {
  const char* name;
  TypedBattle (*battle)();
  int cancelledPage;  // counted from 1
};

void PrintTo(const CancelCase& testCase, std::ostream* out) { *out << testCase.name; }

class CancelledPage : public Calculate, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelledPage, EndsThePagesAndUnticksStepByStepForTheRestOfTheBattle) {
  const TypedBattle typed = GetParam().battle();
  typeBattle(typed, true);
  std::deque<int> answers(static_cast<std::size_t>(GetParam().cancelledPage - 1), AnswerOk);
  answers.push_back(AnswerCancel);
  RecordedReport report(true, answers);
  const Battle engine = engineBattle(typed, report);
  ASSERT_EQ(report.pages.size(), static_cast<std::size_t>(GetParam().cancelledPage));
  ASSERT_GT(report.rounds, 2) << "rounds are played after the Cancel";
  for (int answer : answers) dialogs.answerMessages({static_cast<std::uint8_t>(answer)});
  answerEveryPage();

  window->mnuCalculateItem->trigger();

  expectPagesShown(report.pages);
  EXPECT_EQ(window->chkStep->value(), 0);
  // After the Cancel the log collects every later round again, as the engine's did.
  expectSameBattle(engine);
  expectWindowShows(report);
  expectDefaultPointer();
}

INSTANTIATE_TEST_SUITE_P(
    Pages, CancelledPage,
    ::testing::Values(CancelCase{"SecondRound", skirmish, 2},
                      CancelCase{"FirstOfTwoPages", fortresses, 1}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The size check: a fleet whose armour or shields do not fit 32 bits.
struct OversizedFleet {
  const char* name;
  int side;
  Part armour;
  Part shields;
  const char* ships;
};

void PrintTo(const OversizedFleet& fleet, std::ostream* out) { *out << fleet.name; }

class NumberTooLarge : public Calculate, public ::testing::WithParamInterface<OversizedFleet> {
 protected:
  // A battle played first, so that the window has progress and results to keep.
  void playAFirstBattle() {
    typeBattle(skirmish());
    window->mnuCalculateItem->trigger();
    ASSERT_FALSE(window->lblResults[0]->text().isEmpty());
  }

  void typeFleet(const OversizedFleet& fleet) {
    TypedSide side{.hull = Hulk, .ships = fleet.ships, .armour = fleet.armour, .shields = fleet.shields};
    typeSide(fleet.side, side);
  }
};

TEST_P(NumberTooLarge, TellsTheUserAndChangesNothingElse) {
  playAFirstBattle();
  typeFleet(GetParam());
  ASSERT_TRUE(window->chkStep->setValue(CheckTicked));
  const Shown before = shown();
  const BattleLog logBefore = window->battle.log();
  const std::int16_t maxRoundsBefore = window->battle.state().MaxRounds;
  window->messages.MsgAnswer = AnswerNo;
  dialogs.clearRecords();
  QApplication::processEvents();
  PaintCounter paints;
  paints.watch(window->lblProgress);
  int pointerAtTheBox = -1;
  QString progressAtTheBox;
  int progressPaintsAtTheBox = 0;
  dialogs.onMessage = [&](const MessageRequest&) {
    pointerAtTheBox = mousePointer();
    progressAtTheBox = window->lblProgress->text();
    progressPaintsAtTheBox = paints.count(window->lblProgress);
  };

  window->mnuCalculateItem->trigger();

  ASSERT_EQ(dialogs.records().size(), 1u);
  const auto& box = dialogs.records().front();
  EXPECT_EQ(box.kind, ScriptedDialogService::Kind::Message);
  EXPECT_EQ(box.buttons, 16);
  EXPECT_EQ(box.title, QStringLiteral("Number Too Large"));
  EXPECT_EQ(box.prompt, QStringLiteral("The combination of the number of ships and the number of shields "
                                       "and/or armour is too large.\r\n\r\nPlease reduce one or more of "
                                       "these values and try again."));
  EXPECT_EQ(pointerAtTheBox, HourglassPointer);
  EXPECT_EQ(progressAtTheBox, QStringLiteral("Initializing..."));
  EXPECT_GE(progressPaintsAtTheBox, 1) << "\"Initializing...\" painted before the box";

  expectNoRoundShown(before);
  EXPECT_EQ(window->battle.log().LogText, logBefore.LogText);
  EXPECT_EQ(window->battle.log().LogNo, logBefore.LogNo);
  EXPECT_EQ(window->battle.state().MaxRounds, maxRoundsBefore);
  EXPECT_EQ(window->chkStep->value(), CheckTicked);
  EXPECT_EQ(window->messages.MsgAnswer, AnswerNo) << "the answer is not kept";
  expectDefaultPointer();
}

INSTANTIATE_TEST_SUITE_P(
    Fleets, NumberTooLarge,
    ::testing::Values(OversizedFleet{"ArmourOfSideA", 0, {"1", Neutronium}, {}, "21475"},
                      OversizedFleet{"ArmourOfSideB", 1, {"1", Neutronium}, {}, "21475"},
                      OversizedFleet{"ShieldsOfSideB", 1, {}, {"1", Aegis}, "21475"},
                      OversizedFleet{"ShieldsOfSideA", 0, {}, {"22", Aegis}, "977"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(Calculate, TheLargestFleetThatFitsIsPlayed) {
  typeSide(1, {.hull = Hulk, .ships = "21474", .armour = {"1", Neutronium}});
  window->mnuCalculateItem->trigger();
  EXPECT_TRUE(dialogs.records().empty());
  EXPECT_EQ(window->battle.state().FleetArmour[1], 2'147'400'000);
  EXPECT_EQ(window->lblProgress->text(), QStringLiteral("Battle Round  16"));
  EXPECT_EQ(window->prbProgress->value(), 10000);
  EXPECT_EQ(window->lblResults[1]->text(), QStringLiteral("Side \"B\": 21474"));
  expectDefaultPointer();
}

// A side without ships: the set-up is made, no round is played.
class WithoutShips : public Calculate, public ::testing::WithParamInterface<int> {};

TEST_P(WithoutShips, PlaysNoRoundAndKeepsTheResults) {
  typeBattle(skirmish(), true);
  answerEveryPage();
  window->mnuCalculateItem->trigger();
  const Shown before = shown();
  ASSERT_NE(before.progress, QStringLiteral("Initializing..."));
  dialogs.clearRecords();

  showSide(GetParam());
  typeInto(window->txtNumShips[static_cast<std::size_t>(GetParam())], "0");
  QApplication::processEvents();
  PaintCounter paints;
  paints.watch(window->lblProgress);
  window->mnuCalculateItem->trigger();

  EXPECT_TRUE(dialogs.records().empty()) << "no page: no round was reported";
  EXPECT_GE(paints.count(window->lblProgress), 1) << "\"Initializing...\" painted at once";
  expectNoRoundShown(before);
  EXPECT_EQ(window->battle.log().LogText, "");
  EXPECT_EQ(window->battle.log().LogNo, 1);
  expectDefaultPointer();
}

INSTANTIATE_TEST_SUITE_P(EitherSide, WithoutShips, ::testing::Values(0, 1));

// While the battle holds the thread, every caption and the bar that a round changes are painted
// as they are set (one that shows what it showed before needs no painting), and each page finds
// the hourglass and its own round on the window.
TEST_F(Calculate, EachRoundIsOnTheWindowBeforeItsPage) {
  const TypedBattle typed = slowApproach();
  typeBattle(typed, true);
  RecordedReport report(true, {});
  engineBattle(typed, report);
  ASSERT_EQ(report.pages.size(), static_cast<std::size_t>(report.rounds)) << "one page a round";
  answerEveryPage();
  QApplication::processEvents();

  PaintCounter paints;
  const std::array<QWidget*, 4> shownEachRound{window->lblProgress, window->prbProgress,
                                               window->lblResults[0], window->lblResults[1]};
  for (QWidget* control : shownEachRound) paints.watch(control);
  const auto shownBy = [&](QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
    return QString::number(window->prbProgress->value());
  };
  std::map<QWidget*, QString> shownBefore;
  for (QWidget* control : shownEachRound) shownBefore[control] = shownBy(control);
  int pages = 0;
  int changedAndPainted = 0;
  dialogs.onMessage = [&](const MessageRequest& request) {
    ++pages;
    SCOPED_TRACE(request.title.toStdString());
    EXPECT_EQ(mousePointer(), HourglassPointer);
    EXPECT_EQ(window->lblProgress->text(), QStringLiteral("Battle Round  %1").arg(pages));
    for (QWidget* control : shownEachRound) {
      if (shownBy(control) == shownBefore[control]) continue;
      EXPECT_GE(paints.count(control), 1) << control->objectName().toStdString();
      ++changedAndPainted;
      shownBefore[control] = shownBy(control);
    }
    paints.reset();
  };

  window->mnuCalculateItem->trigger();

  EXPECT_EQ(pages, report.rounds);
  EXPECT_GT(report.rounds, 4);
  EXPECT_GT(changedAndPainted, report.rounds) << "the progress caption alone changes every round";
  EXPECT_EQ(report.progressValue, 100);
}

// A Cancel on the last round's page: no later round paints the window, yet the box shows unticked.
TEST_F(Calculate, CancelShowsStepByStepUntickedAtOnce) {
  const TypedBattle typed = skirmish();
  typeBattle(typed, true);
  RecordedReport report(true, {});
  engineBattle(typed, report);
  for (std::size_t page = 1; page < report.pages.size(); ++page) dialogs.answerMessages({AnswerOk});
  dialogs.answerMessages({AnswerCancel});
  QApplication::processEvents();
  PaintCounter paints;
  paints.watch(window->chkStep);

  window->mnuCalculateItem->trigger();

  EXPECT_EQ(dialogs.records().size(), report.pages.size());
  EXPECT_EQ(window->chkStep->value(), 0);
  EXPECT_EQ(window->messages.MsgAnswer, AnswerCancel);
  EXPECT_GE(paints.count(window->chkStep), 1) << "painted while the battle held the thread";
}

// With the program's own message boxes: a page is modal, the pointer over it is the arrow, and
// the window takes no key while it is open.
TEST(CalculateWithMessageBoxes, APageIsModalOverTheWaitingBattle) {
  QtDialogService dialogs;
  OpenWindows openWindows;
  const auto window = Main(dialogs, openWindows, {.dataFilePath = calculateDataPath(), .seed = 7});
  ASSERT_NE(window, nullptr);
  dialogs.setParent(window.get());
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  ASSERT_TRUE(window->chkStep->setValue(CheckTicked));
  QSignalSpy calculations(window->mnuCalculateItem, &QAction::triggered);

  bool seen = false;
  testing::onNext<QMessageBox>([&](QMessageBox& box) {
    seen = true;
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Battle Round 1 Summary"));
    EXPECT_EQ(QApplication::activeModalWidget(), &box);
    EXPECT_EQ(box.windowModality(), Qt::ApplicationModal);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    // Through the window system, as a person's key arrives: the blocked window runs nothing.
    // Should the key get through, the signal shows it without a second battle inside this one.
    QObject::disconnect(window->mnuCalculateItem, &QAction::triggered, window.get(), &frmMain::RunBattle);
    const int before = calculations.count();
    QTest::keyClick(window->windowHandle(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(calculations.count(), before);
    box.button(QMessageBox::Cancel)->click();
  });
  window->mnuCalculateItem->trigger();

  EXPECT_TRUE(seen);
  EXPECT_EQ(window->chkStep->value(), 0);
  EXPECT_EQ(mousePointer(), DefaultPointer);
}

}  // namespace
}  // namespace dravolux

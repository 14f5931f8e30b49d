// battle-replay: runs the real program on Qt's offscreen platform with its data file, its seed and
// every message box and file dialog given by script, and prints what happens as JSON events, one a
// line. A developer tool for replaying battles and comparing them line by line; not installed.
//
//   battle-replay --data FILE [--battle FILE] [--seed N] [--to-the-death] [--dampener] [--step]
//                 [--answers LIST] [--no-log] [--no-calculate] [--save FILE]
//
// Exit status: 0 after the last step, 1 when start-up ends the program, 2 for a bad command line.

#include <QAction>
#include <QApplication>
#include <QRadioButton>
#include <cstdio>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "replay_dialogs.h"
#include "replay_options.h"
#include "ui/controls/open_windows.h"
#include "ui/controls/tri_state_check_box.h"
#include "ui/main_window.h"
#include "ui/startup.h"
#include "window_events.h"

namespace {

using namespace dravolux;
using namespace dravolux::replay;

constexpr int ExitStartUpEnded = 1;
constexpr int ExitUsage = 2;

void endLine() {
  std::fputc('\n', stdout);
  // Each event is out before the next handler runs, whatever happens then.
  std::fflush(stdout);
}

void printLine(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  endLine();
}

// An event with one more member at its end, a text written straight out: the battle log.
void printLineWithText(const std::string& object, std::string_view name, std::string_view utf8) {
  std::fwrite(object.data(), 1, object.size() - 1, stdout);  // all but the closing brace
  std::fputc(',', stdout);
  JsonValue::writeString(stdout, name);
  std::fputc(':', stdout);
  JsonValue::writeString(stdout, utf8);
  std::fputc('}', stdout);
  endLine();
}

int runReplay(const ReplayOptions& options) {
  // The program's own platform is the desktop; a replay draws nowhere.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  char programName[] = "battle-replay";
  char* qtArgv[] = {programName, nullptr};
  QApplication application(qtArgc, qtArgv);

  OpenWindows openWindows;
  ReplayDialogs dialogs(openWindows, options.answers, printLine);
  const std::unique_ptr<frmMain> window =
      Main(dialogs, openWindows, StartUpSettings{options.dataFile, options.seed});
  if (!window) return ExitStartUpEnded;
  printLine(startupEvent(*window).text());

  if (options.battleFile) {
    dialogs.chooseNextOpen(*options.battleFile);
    window->mnuOpenBattleItem->trigger();
    printLine(openedEvent(*window).text());
  }

  // As a user sets them: clicking the option button and ticking the boxes.
  if (options.toTheDeath) window->optDeath->click();
  if (options.dampener) window->chkDampener->click();
  if (options.stepByStep) window->chkStep->click();

  if (options.calculate) {
    window->mnuCalculateItem->trigger();
    const JsonValue end = endEvent(*window);
    if (options.withLog) {
      printLineWithText(end.text(), "log", window->battle.log().LogText);
    } else {
      printLine(end.text());
    }
  }

  if (options.saveFile) {
    dialogs.chooseNextSave(*options.saveFile);
    window->mnuSaveBattleAsItem->trigger();
    printLine(savedEvent(*window).text());
  }
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const ParsedOptions parsed = parseReplayOptions(arguments);
  if (const auto* problem = std::get_if<std::string>(&parsed)) {
    std::fprintf(stderr, "battle-replay: %s\n", problem->c_str());
    return ExitUsage;
  }
  return runReplay(std::get<ReplayOptions>(parsed));
}

#pragma once
// Start-up: Main builds frmMain and runs its Load, LoadCatalogue, which reads the component data
// file into the catalogue and both sides' type lists, selects the default entries (each running its
// list's handler), brings Side "A" to the front and seeds the random source. A missing or faulty
// data file is told in a message box and the window never appears.

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace dravolux {

class DialogService;
class OpenWindows;
class frmMain;
struct ComponentCatalogue;

// What a test or tool may fix; the program itself gives neither.
struct StartUpSettings {
  // The component data file; empty: "Kelvadro.dat" in the program's own folder.
  QString dataFilePath{};
  // The seed of the random source; none: the system clock.
  std::optional<std::uint64_t> seed{};
};

// The title of the box that reports a faulty data file.
inline constexpr const char* DataFileFaultTitle = "Data File Fault";

// The window, shown, once start-up succeeded; nullptr when the data file was missing or faulty
// (its message has been shown) or start-up ended the program.
std::unique_ptr<frmMain> Main(DialogService& dialogs, OpenWindows& openWindows,
                              const StartUpSettings& settings = {});

// The body of frmMain's Load. False when the program must end.
bool LoadCatalogue(frmMain& window, const StartUpSettings& settings);

// "Kelvadro.dat" in the folder that holds the program, whatever the current folder.
QString defaultDataFilePath();

// Adds every name of the catalogue to the lists of both sides; the lists keep no selection.
void fillTypeLists(frmMain& window, const ComponentCatalogue& catalogue);

// Selects the default entries, Side "A" first, each list in its turn. False when a list has too
// few entries for its default.
bool selectDefaults(frmMain& window);

}  // namespace dravolux

#pragma once
// The print and printer set-up dialogs of the dialog services. Both work on the printer they are
// handed, which the window keeps for the whole run, so what the user chooses in either is what the
// next printing uses.

#include <QString>

#include <cstdint>

#include "ui/services/dialog_service.h"

namespace dravolux {

// The Flags bits of the printer dialogs that mean something here. 1048576, which asks to hide
// printing to a file, is not kept: on a machine without a printer, a PDF file is the only printer.
inline constexpr std::int32_t PrinterFlagNoSelection = 4;
inline constexpr std::int32_t PrinterFlagNoPageRange = 8;
inline constexpr std::int32_t PrinterFlagSetup = 64;

PrinterRequest printerRequest(const QString& title, std::int32_t flags);

}  // namespace dravolux

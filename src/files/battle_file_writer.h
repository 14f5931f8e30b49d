#pragma once
// Writing a battle file: one item a line, every line ended by CR LF, texts in double quotes and
// numbers bare, as UTF-8 without a byte-order mark.

#include <string>

#include "files/battle_file_record.h"

namespace dravolux {

// The file's bytes. A text cannot hold a double quote in the file, so the description's are
// written as apostrophes; every other text is written as it stands.
std::string writeBattleFile(const BattleFileRecord& record);

}  // namespace dravolux

// Opens arbitrary bytes as a battle file, item by item as the window does. A file that reads
// whole must write back to bytes that read to the same values.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/battle_file_reader.h"
#include "files/battle_file_writer.h"

namespace {

using namespace dravolux;

// Reads every item; true when all 68 were read, with their values in `record`.
bool readWhole(std::string_view bytes, BattleFileRecord& record) {
  BattleFileReader reader(bytes);
  std::size_t count = 0;
  while (auto read = reader.next()) {
    if (read->fault) {
      if (read->fault->item != count + 1 || read->fault->message.empty()) std::abort();
      if (reader.next()) std::abort();
      return false;
    }
    record[count++] = read->value;
  }
  return count == BattleFileItemCount;
}

bool holdsDoubleQuote(const BattleFileRecord& record) {
  for (const BattleFileValue& value : record) {
    if (value.text.find('"') != std::string::npos) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  BattleFileRecord record;
  if (!readWhole(std::string_view(reinterpret_cast<const char*>(data), size), record)) return 0;
  // A bare text item may hold a double quote, which no quoted text can carry back.
  if (holdsDoubleQuote(record)) return 0;
  BattleFileRecord again;
  if (!readWhole(writeBattleFile(record), again) || again != record) std::abort();
  return 0;
}

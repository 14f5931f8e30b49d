/*
 * Loads a whole data file and turns it into a ComponentCatalogue, guided by the Sections table
 * instead of code for each section. readCatalogueFile fetches the bytes and hands them to
 * readCatalogue, which reads one record at a time and passes it to addRecord. That finds the
 * section, stores the used values through storeValue and appends the name. Once the records are
 * through, missingDefault checks the least counts. Faults travel upward as optional texts, where
 * an empty optional means success, and the first fault ends the reading.
 */
#include "catalogue/catalogue_reader.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <system_error>
#include <type_traits>
#include <utility>

#include "catalogue/item_reader.h"
#include "catalogue/number_reading.h"
#include "catalogue/rounding.h"

namespace dravolux {
namespace {

using Catalogue = ComponentCatalogue;

// What a section does with one of a record's four values.
struct ValueUse {
  enum class Kind {
    Unused,     // read and dropped unexamined
    Converted,  // rounded half to even into the table's element, which it must fit
    Flag,       // 0 or empty gives 0, any other number -1; compared before any rounding
  };
  Kind kind = Kind::Unused;
  std::int64_t min = 0;
  std::int64_t max = 0;
  // Null for Unused, which storeValue returns on before it would call this. The other kinds need a
  // function here, as into() supplies.
  void (*store)(Catalogue&, std::size_t index, std::int64_t value) = nullptr;
};

template <auto Table>
using ElementOf = typename std::remove_cvref_t<decltype(std::declval<Catalogue&>().*Table)>::value_type;

// Derives the accepted range from the table's element type, so HullInit takes 0 to 255 and
// HullArmour -32768 to 32767. Changing an element type in the catalogue therefore changes what the
// file may hold. A Flag needs a signed element, or its -1 would not survive the cast.
template <auto Table>
constexpr ValueUse into(ValueUse::Kind kind = ValueUse::Kind::Converted) {
  using Element = ElementOf<Table>;
  return {kind, std::numeric_limits<Element>::min(), std::numeric_limits<Element>::max(),
          [](Catalogue& catalogue, std::size_t index, std::int64_t value) {
            (catalogue.*Table)[index] = static_cast<Element>(value);
          }};
}

constexpr ValueUse Unused{};
constexpr std::size_t NoLimit = std::numeric_limits<std::size_t>::max();

// `most` must not exceed the size of any table the section's values go to, because addRecord
// checks nothing else before storing by index. NoLimit therefore suits only sections whose four
// values are all Unused.
struct Section {
  std::string_view word;
  std::vector<std::string> Catalogue::*names;
  std::size_t most;
  std::size_t least;  // what the default choices need
  std::array<ValueUse, 4> values;
};

// In the order in which the defaults are chosen, so the first missing default is reported first.
const std::array<Section, 10> Sections = {{
    {"Hull", &Catalogue::HullNames, Catalogue::MaxHulls, 1,
     {into<&Catalogue::HullArmour>(), into<&Catalogue::HullInit>(),
      into<&Catalogue::HullFixed>(ValueUse::Kind::Flag), Unused}},
    {"Speed", &Catalogue::SpeedNames, NoLimit, 2, {}},
    {"Tactics", &Catalogue::TacticsNames, NoLimit, 3, {}},
    {"Armour", &Catalogue::ArmourNames, Catalogue::MaxArmour, 1,
     {into<&Catalogue::ArmourValue>(), into<&Catalogue::ArmourShields>(), Unused, Unused}},
    {"Shields", &Catalogue::ShieldNames, Catalogue::MaxShields, 1,
     {into<&Catalogue::ShieldValue>(), into<&Catalogue::ShieldArmour>(), Unused, Unused}},
    {"Computers", &Catalogue::ComputerNames, Catalogue::MaxComputers, 1,
     {into<&Catalogue::ComputerTypePct>(), into<&Catalogue::ComputerTypeInit>(), Unused, Unused}},
    {"Jammers", &Catalogue::JammerNames, Catalogue::MaxJammers, 2,
     {into<&Catalogue::JammerTypePct>(), Unused, Unused, Unused}},
    {"Capacitors", &Catalogue::CapacitorNames, Catalogue::MaxCapacitors, 1,
     {into<&Catalogue::CapacitorTypePct>(), Unused, Unused, Unused}},
    {"Deflectors", &Catalogue::DeflectorNames, Catalogue::MaxDeflectors, 1,
     {into<&Catalogue::DeflectorTypePct>(), Unused, Unused, Unused}},
    {"Weapons", &Catalogue::WeaponNames, Catalogue::MaxWeapons, 1,
     {into<&Catalogue::WeaponDamage>(), into<&Catalogue::WeaponInit>(), into<&Catalogue::WeaponRange>(),
      into<&Catalogue::WeaponAccuracy>()}},
}};

std::string inQuotes(std::string_view text) { return '"' + std::string(text) + '"'; }

// The number a used value stands for: a text counts as the number it spells; nothing when it
// spells none.
std::optional<double> usedNumber(const ItemValue& value) {
  switch (value.kind) {
    case ItemValue::Kind::Number:
      return value.number;
    case ItemValue::Kind::Empty:
      return 0.0;
    case ItemValue::Kind::Text:
      return parseDecimal(value.text);
  }
  return std::nullopt;
}

// Stores one used value at index; the fault in plain words when it is no number or does not fit.
std::optional<std::string> storeValue(Catalogue& catalogue, std::size_t index, const Section& section,
                                      std::size_t valueIndex, const ItemValue& value) {
  const ValueUse& use = section.values[valueIndex];
  if (use.kind == ValueUse::Kind::Unused) return std::nullopt;
  const std::string what = inQuotes(section.word) + " V" + std::to_string(valueIndex + 1) + " is ";
  const auto number = usedNumber(value);
  if (!number) return what + inQuotes(value.text) + ", not a number";
  if (use.kind == ValueUse::Kind::Flag) {
    // Comparing the unrounded number matters for fractions: 0.4 gives -1, while rounding first
    // would have made it 0.
    use.store(catalogue, index, *number != 0 ? -1 : 0);
    return std::nullopt;
  }
  const double rounded = roundHalfEven(*number);
  // Rounding comes before the range test, so for a byte 255.4 is accepted as 255 and 255.5 is
  // refused as 256. The test is written as "not inside" because a NaN fails both comparisons and
  // so counts as a fault. It must precede the cast below, which is undefined for a double that an
  // integer cannot hold.
  if (!(rounded >= static_cast<double>(use.min) && rounded <= static_cast<double>(use.max))) {
    const std::string shown = value.kind == ItemValue::Kind::Text ? inQuotes(value.text) : value.text;
    return what + shown + ", outside " + std::to_string(use.min) + " to " + std::to_string(use.max);
  }
  use.store(catalogue, index, static_cast<std::int64_t>(rounded));
  return std::nullopt;
}

struct Record {
  std::string word;
  std::string name;
  std::array<ItemValue, 4> values;
};

const Section* findSection(std::string_view word) {
  for (const Section& section : Sections) {
    if (section.word == word) return &section;
  }
  return nullptr;
}

// Adds one record to the catalogue; the fault in plain words when it breaks a rule.
std::optional<std::string> addRecord(Catalogue& catalogue, const Record& record) {
  if (record.word.starts_with('*')) return std::nullopt;
  const Section* section = findSection(record.word);
  if (section == nullptr) return std::nullopt;
  auto& names = catalogue.*(section->names);
  // Must run before any value is stored, because the count of names is the next index into
  // fixed-size tables. With three "Computers" records present, a fourth would be written at index
  // 3, past the end.
  if (names.size() >= section->most) {
    return std::to_string(section->most + 1) + ' ' + inQuotes(section->word) + " records, at most " +
           std::to_string(section->most) + " are allowed";
  }
  const std::size_t position = names.size();
  for (std::size_t v = 0; v < record.values.size(); ++v) {
    // A fault may leave earlier values of this record stored. They go no further, since
    // readCatalogue then returns a new result instead of this catalogue.
    if (auto fault = storeValue(catalogue, position, *section, v, record.values[v])) return fault;
  }
  // Appended only after the values, so that name and values share the index `position` and the
  // next record gets the following one.
  names.push_back(record.name);
  // Comparing the member pointer identifies the weapons section, so a hull with one of these names
  // sets nothing. At most 34 weapons are taken, so `position` fits the byte.
  if (section->names == &Catalogue::WeaponNames) {
    // A later weapon of the same name overrides an earlier one.
    if (record.name == "Alpha Torpedo") {
      catalogue.FirstTorpedoType = static_cast<std::uint8_t>(position);
    } else if (record.name == "Jihad Missile") {
      catalogue.FirstCapitalMissileType = static_cast<std::uint8_t>(position);
    }
  }
  return std::nullopt;
}

// Reports only the first shortfall in table order: an empty file is told of "Hull" alone.
std::optional<std::string> missingDefault(const Catalogue& catalogue) {
  for (const Section& section : Sections) {
    if ((catalogue.*(section.names)).size() >= section.least) continue;
    if (section.least == 1) return "no " + inQuotes(section.word) + " record";
    return "fewer than " + std::to_string(section.least) + ' ' + inQuotes(section.word) + " records";
  }
  return std::nullopt;
}

// where is empty or names the record, as ", record 7".
CatalogueRead faulty(std::string_view fileName, std::string_view what, std::string_view where = "") {
  // A fresh result, so that the caller receives none of the entries read before the fault.
  CatalogueRead result;
  result.status = CatalogueRead::Status::Faulty;
  result.message = "Error in the data file " + inQuotes(fileName) + std::string(where) + ": " + std::string(what) + '.';
  return result;
}

CatalogueRead faultyRecord(std::string_view fileName, std::size_t record, std::string_view what) {
  return faulty(fileName, what, ", record " + std::to_string(record));
}

// `error` is an errno value passed by copy, so building the message cannot alter it.
CatalogueRead cannotOpen(std::string_view verb, const std::filesystem::path& path, int error) {
  CatalogueRead result;
  result.status = CatalogueRead::Status::CannotOpen;
  result.message = "Cannot " + std::string(verb) + " the data file " + inQuotes(path.string()) + ": " +
                   std::error_code(error, std::generic_category()).message() + '.';
  return result;
}

}  // namespace

CatalogueRead readCatalogue(std::string_view bytes, std::string_view fileName) {
  CatalogueRead result;
  Catalogue& catalogue = result.catalogue;
  ItemReader reader(bytes);
  for (std::size_t number = 1; !reader.atEnd(); ++number) {
    Record record;
    // The end is tested only between records, so a file that stops after a name is a fault and not
    // a short last record. All six items are read before the section is looked up, because a
    // skipped record must still move the reader on to the next one.
    try {
      record.word = reader.readText();
      record.name = reader.readText();
      for (ItemValue& value : record.values) value = reader.readValue();
    } catch (const ItemReadFault&) {
      return faulty(fileName, "the file ends inside record " + std::to_string(number));
    }
    if (auto fault = addRecord(catalogue, record)) return faultyRecord(fileName, number, *fault);
  }
  // The least counts can be judged only here, since a section's records may stand anywhere in the
  // file.
  if (auto fault = missingDefault(catalogue)) return faulty(fileName, *fault);
  result.status = CatalogueRead::Status::Read;
  return result;
}

CatalogueRead readCatalogueFile(const std::filesystem::path& path) {
  std::error_code statusError;
  // Only a path that does not exist counts as missing. Other failures, such as a folder that may
  // not be searched, go on to fopen, whose errno supplies the reason. Passing statusError keeps
  // status() from throwing on them.
  if (std::filesystem::status(path, statusError).type() == std::filesystem::file_type::not_found) {
    CatalogueRead result;
    result.status = CatalogueRead::Status::Missing;
    result.message = MissingDataFilePrompt;
    return result;
  }
  // Closes the file on each return below; the deleter is not run when fopen gives null. Binary
  // mode keeps the bytes as they are stored.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return cannotOpen("open", path, errno);
  std::string bytes;
  std::array<char, 65536> buffer;
  std::size_t count = 0;
  while ((count = std::fread(buffer.data(), 1, buffer.size(), file.get())) > 0) bytes.append(buffer.data(), count);
  // fread returns 0 both at the end and on an error. Without this check a file cut short by a read
  // error would be parsed as if it were complete.
  if (std::ferror(file.get())) return cannotOpen("read", path, errno);
  return readCatalogue(bytes, path.string());
}

}  // namespace dravolux

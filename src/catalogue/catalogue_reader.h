#pragma once
// Reading the component data file into the catalogue.
//
// The file is a sequence of records of six items: the section word and the name as texts, then
// four values of any type. A section word beginning with "*" makes the record a comment; a section
// word that is none of the ten is skipped the same way. Each used value is converted to its
// table's element, fractions rounded half to even, and must fit it; unused values are never looked
// at. Every section needs a least number of records; all but "Speed" and "Tactics" also take at
// most as many as their tables hold.

#include <filesystem>
#include <string>
#include <string_view>

#include "catalogue/component_catalogue.h"

namespace dravolux {

inline constexpr std::string_view DataFileName = "Kelvadro.dat";
// What the user is told when the data file is not beside the program.
inline constexpr std::string_view MissingDataFilePrompt =
    "Kelvadro.dat data file not found!\r\nIt must be in the same folder as this program.";
inline constexpr std::string_view MissingDataFileTitle = "File not Found";

struct CatalogueRead {
  enum class Status {
    Read,        // catalogue is filled
    Missing,     // the file does not exist; message is MissingDataFilePrompt
    CannotOpen,  // the file exists but cannot be opened or read
    Faulty,      // a record or a section breaks the rules
  };
  Status status = Status::Faulty;
  // Filled only when status is Read.
  ComponentCatalogue catalogue;
  // Empty when status is Read; otherwise one message in plain words, naming the file and, where
  // there is one, the record (counted from 1, comments included).
  std::string message;
};

// The catalogue from the file's bytes; fileName only names the file in a fault's message.
CatalogueRead readCatalogue(std::string_view bytes, std::string_view fileName);

// The catalogue from the file at path.
CatalogueRead readCatalogueFile(const std::filesystem::path& path);

}  // namespace dravolux

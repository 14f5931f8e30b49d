#pragma once
// The character set of the files we read: UTF-8, or Windows-1252 for older files.

#include <string>
#include <string_view>

namespace dravolux {

// The bytes as UTF-8 text, without a byte-order mark at the start: valid UTF-8 stays as it is,
// anything else is taken as Windows-1252 and converted.
std::string decodeFileText(std::string_view bytes);

}  // namespace dravolux

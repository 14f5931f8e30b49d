/*
 * Feeds raw file bytes to decodeFileText and compares the result with the expected UTF-8. The
 * cases fix the order of its decisions: one leading byte order mark is dropped, the rest passes
 * unchanged if it is valid UTF-8, and otherwise all of it is read as Windows-1252. Each table row
 * runs as a test of its own.
 */
#include "catalogue/character_set.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace dravolux {
namespace {

struct DecodeCase {
  std::string name;
  std::string bytes;
  std::string text;  // UTF-8
};
// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const DecodeCase& c, std::ostream* out) { *out << c.name; }

class DecodeFileText : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeFileText, GivesUtf8) { EXPECT_EQ(decodeFileText(GetParam().bytes), GetParam().text); }

// ED A0 80 has the shape of UTF-8 but encodes a surrogate, so each byte is read alone: ED gives C3
// AD, A0 gives C2 A0, 80 gives E2 82 AC. Case names become test names, so they must be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    CharacterSets, DecodeFileText,
    testing::Values(
        DecodeCase{"Ascii", "\"Hull\",1\r\n", "\"Hull\",1\r\n"},
        DecodeCase{"Utf8StaysAsItIs", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x9A\x80", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x9A\x80"},
        DecodeCase{"ByteOrderMarkSkipped", "\xEF\xBB\xBFx", "x"},
        DecodeCase{"OnlyTheFirstByteOrderMark", "\xEF\xBB\xBF\xEF\xBB\xBF", "\xEF\xBB\xBF"},
        DecodeCase{"Windows1252Letters", "caf\xE9 \xA0\xFF", "caf\xC3\xA9 \xC2\xA0\xC3\xBF"},
        DecodeCase{"Windows1252HighPunctuation", "\x80\x85\x93\x94\x99",
                   "\xE2\x82\xAC\xE2\x80\xA6\xE2\x80\x9C\xE2\x80\x9D\xE2\x84\xA2"},
        DecodeCase{"Windows1252Unassigned", "\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
        DecodeCase{"ByteOrderMarkThenWindows1252", "\xEF\xBB\xBF\xE9", "\xC3\xA9"},
        // Not valid UTF-8, so the whole text is Windows-1252, valid-looking sequences included.
        DecodeCase{"OneBadByteTurnsTheWholeFile", "\xC3\xA9\xE9", "\xC3\x83\xC2\xA9\xC3\xA9"},
        DecodeCase{"OverlongForm", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
        DecodeCase{"Surrogate", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
        DecodeCase{"BeyondUnicode", "\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},
        DecodeCase{"CutSequenceAtTheEnd", "a\xE2\x82", "a\xC3\xA2\xE2\x80\x9A"}),
    [](const testing::TestParamInfo<DecodeCase>& param) { return param.param.name; });

}  // namespace
}  // namespace dravolux

/*
 * Checks the writing and reading of a battle file, which holds 68 items, one to a CR LF line: 34
 * for Side "A", then 34 for Side "B". A known record and its expected lines are shared by most
 * tests. The reading tests typically replace one line, run the reader to its end through readAll,
 * and compare the collected steps with that record. BattleFileItems gives the side, kind and
 * control of each position, and has tests of its own. Faults and the helpers at() and
 * knownFileWith() count from 1, while arrays and records count from 0.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "files/battle_file_reader.h"
#include "files/battle_file_record.h"
#include "files/battle_file_writer.h"

namespace dravolux {

// This stands outside the unnamed namespace because GoogleTest looks for PrintTo in the namespace
// of the printed type.
void PrintTo(const BattleFileValue& value, std::ostream* out) {
  *out << "{\"" << value.text << "\", " << value.number << '}';
}

namespace {

using Kind = BattleFileFault::Kind;

// Item n of the file (from 1).
BattleFileValue& at(BattleFileRecord& record, std::size_t item) { return record.at(item - 1); }

// A value has room for both a text and a number; the half that the item's kind does not use stays
// empty or 0.
BattleFileValue text(std::string t) { return {std::move(t), 0}; }
BattleFileValue number(std::int16_t n) { return {{}, n}; }

// Two sides that differ in every item, so an item in the wrong place shows.
BattleFileRecord knownRecord() {
  // The first 20 values belong to the single controls, the last 14 are seven weapon rows of
  // quantity and type. The description has both quotes and a comma, which are the characters that
  // matter to the file format.
  const std::vector<BattleFileValue> sideA = {
      text(R"(Heavy "Lancer", mk 2)"), number(3), text("250"), number(1), number(2), number(1),
      text("12"), text("4"), number(2), text("3"), number(1), number(0),
      text("1"), number(0), text("2"), number(1), text("5"), number(1),
      text("6"), number(0),
      text("7"), number(10), text("0"), number(0), text("8"), number(11), text("9"), number(12),
      text("10"), number(13), text("11"), number(14), text("99"), number(33)};
  // The check boxes, items 40 and 46, are 0 and 1 here where Side "A" has 1 and 0, so swapped
  // sides would show in them too. The empty description covers a text without characters.
  const std::vector<BattleFileValue> sideB = {
      text(""), number(16), text("32000"), number(0), number(4), number(0),
      text("1"), text("0"), number(10), text("0"), number(8), number(1),
      text("0"), number(2), text("0"), number(3), text("0"), number(0),
      text("0"), number(0),
      text("20"), number(21), text("21"), number(22), text("22"), number(23), text("23"), number(24),
      text("24"), number(25), text("25"), number(26), text("26"), number(27)};
  BattleFileRecord record;
  // One index runs on through both loops, so the first value of Side "B" lands at index 34, which
  // is item 35.
  std::size_t i = 0;
  for (const auto& v : sideA) record.at(i++) = v;
  for (const auto& v : sideB) record.at(i++) = v;
  return record;
}

// What opening the known file gives: the description's double quotes come back as apostrophes.
BattleFileRecord knownRecordAsRead() {
  BattleFileRecord record = knownRecord();
  at(record, 1) = text("Heavy 'Lancer', mk 2");
  return record;
}

// Texts stand in double quotes and numbers are bare. The lines do not come from the writer, so a
// mistake shared by writer and reader cannot hide behind a successful round trip.
const std::vector<std::string> KnownLines = {
    // Side "A"
    R"("Heavy 'Lancer', mk 2")", "3", R"("250")", "1", "2", "1", R"("12")", R"("4")", "2", R"("3")", "1",
    "0", R"("1")", "0", R"("2")", "1", R"("5")", "1", R"("6")", "0", R"("7")", "10", R"("0")", "0",
    R"("8")", "11", R"("9")", "12", R"("10")", "13", R"("11")", "14", R"("99")", "33",
    // Side "B"
    R"("")", "16", R"("32000")", "0", "4", "0", R"("1")", R"("0")", "10", R"("0")", "8", "1", R"("0")",
    "2", R"("0")", "3", R"("0")", "0", R"("0")", "0", R"("20")", "21", R"("21")", "22", R"("22")", "23",
    R"("23")", "24", R"("24")", "25", R"("25")", "26", R"("26")", "27"};

std::string joinLines(const std::vector<std::string>& lines) {
  std::string bytes;
  // The last line gets its CR LF too, which the byte-for-byte comparison with the writer's output
  // relies on.
  for (const auto& line : lines) bytes += line + "\r\n";
  return bytes;
}

// The known file with line n (from 1) replaced.
std::string knownFileWith(std::size_t line, const std::string& replacement) {
  // The change is made on a copy, so KnownLines stays intact for the other tests. at() throws if
  // the line is not between 1 and 68.
  auto lines = KnownLines;
  lines.at(line - 1) = replacement;
  return joinLines(lines);
}

struct ReadOutcome {
  std::vector<BattleFileRead> items;  // every step, the failing one included
  // Stays empty if the reader came to its end without a failing step.
  std::optional<BattleFileFault> fault;
};

ReadOutcome readAll(const std::string& bytes) {
  BattleFileReader reader(bytes);
  ReadOutcome outcome;
  // next() gives nothing once reading is over, whether after the last item or after a fault.
  while (auto read = reader.next()) {
    // The step is stored before its fault is looked at, so a failure at item 41 leaves 41 entries,
    // the last of them being the failing one.
    outcome.items.push_back(*read);
    if (read->fault) {
      outcome.fault = read->fault;
      // ASSERT_FALSE cannot be used here, since GoogleTest's fatal assertions need a function that
      // returns void.
      EXPECT_FALSE(reader.next()) << "reading goes on after a fault";
    }
  }
  return outcome;
}

// --- The items --------------------------------------------------------------------------------

TEST(BattleFileItems, EachSideHasSixteenTextsAndEighteenNumbersInOrder) {
  for (std::uint8_t side = 0; side < 2; ++side) {
    int texts = 0;
    int numbers = 0;
    for (std::size_t i = 0; i < 34; ++i) {
      const auto& item = BattleFileItems[34 * side + i];
      EXPECT_EQ(item.side, side);
      (item.kind == BattleFileItemKind::Text ? texts : numbers) += 1;
    }
    EXPECT_EQ(texts, 16);
    EXPECT_EQ(numbers, 18);
  }
  // Indexes are one less than item numbers: index 19 is item 20, the last one before the weapon
  // rows, and index 34 opens Side "B".
  EXPECT_EQ(BattleFileItems[0].control, BattleFileControl::ShipDesc);
  EXPECT_EQ(BattleFileItems[19].control, BattleFileControl::DeflectorsType);
  EXPECT_EQ(BattleFileItems[34].control, BattleFileControl::ShipDesc);
}

TEST(BattleFileItems, WeaponRowsGiveQuantityThenTypeOfTheirSlot) {
  for (std::uint8_t side = 0; side < 2; ++side) {
    for (std::uint8_t row = 0; row < 7; ++row) {
      const auto& quantity = BattleFileItems[34 * side + 20 + 2 * row];
      const auto& type = BattleFileItems[34 * side + 21 + 2 * row];
      EXPECT_EQ(quantity.control, BattleFileControl::WeaponsQty);
      EXPECT_EQ(quantity.kind, BattleFileItemKind::Text);
      EXPECT_EQ(type.control, BattleFileControl::WeaponsType);
      EXPECT_EQ(type.kind, BattleFileItemKind::Number);
      // Weapon slots are numbered through both sides: 0 to 6 for Side "A" and 7 to 13 for Side
      // "B". The third row of Side "B" is therefore 7 + 2 = 9.
      EXPECT_EQ(quantity.controlIndex(), 7 * side + row);
      EXPECT_EQ(type.controlIndex(), 7 * side + row);
    }
  }
  // The third weapon row of Side "B": slot 9, lines 59 and 60.
  EXPECT_EQ(BattleFileItems[58].controlIndex(), 9);
  // Index 45 is 34 + 11, the counterpart of item 12 on Side "A".
  EXPECT_EQ(BattleFileItems[45].controlIndex(), 1);  // Regenerating Shields of Side "B"
}

TEST(BattleFileItems, CheckBoxesAreWarMongerAndRegeneratingShields) {
  std::vector<std::size_t> checks;
  for (std::size_t i = 0; i < BattleFileItemCount; ++i) {
    if (BattleFileItems[i].isCheckBox()) checks.push_back(i + 1);
  }
  // Items 6 and 12 belong to Side "A"; adding 34 gives 40 and 46 for Side "B".
  EXPECT_EQ(checks, (std::vector<std::size_t>{6, 12, 40, 46}));
}

// --- Writing ----------------------------------------------------------------------------------

TEST(BattleFileWriter, WritesTheKnownDefinitionLineByLine) {
  const std::string bytes = writeBattleFile(knownRecord());
  std::size_t start = 0;
  for (std::size_t line = 0; line < KnownLines.size(); ++line) {
    // None of the known values contains a CR LF, so the next one found is the end of this line.
    const std::size_t end = bytes.find("\r\n", start);
    // This has to be fatal, because the lines below compute with the position found.
    ASSERT_NE(end, std::string::npos) << "line " << line + 1 << " has no CR LF";
    EXPECT_EQ(bytes.substr(start, end - start), KnownLines[line]) << "line " << line + 1;
    start = end + 2;
  }
  EXPECT_EQ(start, bytes.size()) << "something follows the 68th line";
  EXPECT_EQ(bytes, joinLines(KnownLines));
}

TEST(BattleFileWriter, ReplacesDoubleQuotesOnlyInTheDescription) {
  BattleFileRecord record = knownRecord();
  // Item 35 is the description of Side "B", which shows that the replacement is not limited to the
  // first line.
  at(record, 35) = text(R"("Quoted" ship "")");
  at(record, 37) = text(R"(12")");  // never let stand by the entry check; written as it is
  const std::string bytes = writeBattleFile(record);
  // The search text includes the line ends on both sides, so the whole line has to match and not
  // just a part of it.
  EXPECT_NE(bytes.find("\r\n\"'Quoted' ship ''\"\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\r\n\"12\"\"\r\n"), std::string::npos);
}

TEST(BattleFileWriter, WritesUtf8WithoutByteOrderMarkAndNumbersBare) {
  BattleFileRecord record = knownRecord();
  at(record, 1) = text("Zerst\xC3\xB6rer \xE2\x82\xAC");
  at(record, 2) = number(-1);  // a list with nothing selected
  const std::string bytes = writeBattleFile(record);
  // The expected bytes begin with the opening quote, which leaves no room for a byte-order mark
  // before it.
  const std::string start = "\"Zerst\xC3\xB6rer \xE2\x82\xAC\"\r\n-1\r\n";
  EXPECT_EQ(bytes.substr(0, start.size()), start);
}

// --- Reading ----------------------------------------------------------------------------------

TEST(BattleFileReader, ReadsBackWhatWasWritten) {
  BattleFileRecord record = knownRecord();
  at(record, 1) = text(R"(Say "hi", twice)");
  at(record, 35) = text("Croiseur l\xC3\xA9ger, \xE2\x82\xAC");
  at(record, 12) = number(2);  // the greyed check box
  const ReadOutcome outcome = readAll(writeBattleFile(record));
  ASSERT_FALSE(outcome.fault) << outcome.fault->message;
  ASSERT_EQ(outcome.items.size(), BattleFileItemCount);
  // The file has already been written from this record, so the change affects only what is
  // expected and not the bytes that were read.
  at(record, 1) = text("Say 'hi', twice");  // the quotes come back as apostrophes
  for (std::size_t i = 0; i < BattleFileItemCount; ++i) {
    EXPECT_EQ(outcome.items[i].value, record[i]) << "item " << i + 1;
    // Each step also describes its item, and that description must be the table entry at the same
    // index.
    EXPECT_EQ(outcome.items[i].item.control, BattleFileItems[i].control);
    EXPECT_EQ(outcome.items[i].item.controlIndex(), BattleFileItems[i].controlIndex());
  }
}

TEST(BattleFileReader, EmptyDescriptionIsTwoDoubleQuotes) {
  const ReadOutcome outcome = readAll(joinLines(KnownLines));
  ASSERT_EQ(outcome.items.size(), BattleFileItemCount);
  // Index 34 is item 35. An empty description is an item that is present with an empty text, not a
  // missing one.
  EXPECT_EQ(outcome.items[34].value, text(""));
}

TEST(BattleFileReader, IgnoresEverythingAfterTheSixtyEighthItem) {
  // Within the 68 items, a number such as 999 or a quote that never closes would be a fault.
  // Behind them they must have no effect.
  const ReadOutcome outcome =
      readAll(joinLines(KnownLines) + "\"extra\"\r\n999\r\n\"never closed\r\n-5,abc");
  EXPECT_FALSE(outcome.fault);
  EXPECT_EQ(outcome.items.size(), BattleFileItemCount);
  EXPECT_EQ(outcome.items.back().value, number(27));
}

TEST(BattleFileReader, ReadsWhatIsThereThenReportsTheMissingItem) {
  auto lines = KnownLines;
  // Forty lines reach six items into Side "B", since 34 + 6 = 40.
  lines.resize(40);
  const ReadOutcome outcome = readAll(joinLines(lines));
  ASSERT_TRUE(outcome.fault);
  EXPECT_EQ(outcome.fault->kind, Kind::MissingItem);
  EXPECT_EQ(outcome.fault->item, 41u);
  EXPECT_NE(outcome.fault->message.find("41"), std::string::npos) << outcome.fault->message;
  // These are the 40 good items and the step that reports the missing one.
  ASSERT_EQ(outcome.items.size(), 41u);
  // The file was built from KnownLines, so the expected description has apostrophes in place of
  // double quotes.
  const BattleFileRecord record = knownRecordAsRead();
  for (std::size_t i = 0; i < 40; ++i) EXPECT_EQ(outcome.items[i].value, record[i]) << "item " << i + 1;
}

TEST(BattleFileReader, EmptyFileFailsAtTheFirstItem) {
  const ReadOutcome outcome = readAll("");
  // A file without bytes is a fault, not a quiet end with no items.
  ASSERT_TRUE(outcome.fault);
  EXPECT_EQ(outcome.fault->kind, Kind::MissingItem);
  EXPECT_EQ(outcome.fault->item, 1u);
}

TEST(BattleFileReader, WindowsCodePageFileOpensWithItsAccents) {
  // é and € in Windows-1252: not valid UTF-8.
  const ReadOutcome outcome = readAll(knownFileWith(1, "\"Croiseur l\xE9ger \x80\""));
  ASSERT_FALSE(outcome.fault);
  // The text comes back as UTF-8: byte E9 turns into C3 A9, and byte 80 into E2 82 AC.
  EXPECT_EQ(outcome.items[0].value, text("Croiseur l\xC3\xA9ger \xE2\x82\xAC"));
}

TEST(BattleFileReader, SkipsAByteOrderMark) {
  // If the mark were kept, item 1 would no longer begin with its opening quote.
  const ReadOutcome outcome = readAll("\xEF\xBB\xBF" + knownFileWith(1, "\"\xC3\xA9t\xC3\xA9\""));
  ASSERT_FALSE(outcome.fault);
  EXPECT_EQ(outcome.items[0].value, text("\xC3\xA9t\xC3\xA9"));
}

struct AcceptCase {
  const char* what;
  std::size_t line;
  std::string replacement;
  BattleFileValue expected;
};

// GoogleTest prints a parameter through this operator, so a failing case is reported by its
// description.
std::ostream& operator<<(std::ostream& out, const AcceptCase& c) { return out << c.what; }

class AcceptedItem : public testing::TestWithParam<AcceptCase> {};

TEST_P(AcceptedItem, ReadsAndGoesOn) {
  const auto& c = GetParam();
  const ReadOutcome outcome = readAll(knownFileWith(c.line, c.replacement));
  ASSERT_FALSE(outcome.fault) << outcome.fault->message;
  // The full count shows that the replaced line was taken as exactly one item and did not shift
  // those after it.
  ASSERT_EQ(outcome.items.size(), BattleFileItemCount);
  EXPECT_EQ(outcome.items[c.line - 1].value, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, AcceptedItem,
    testing::Values(AcceptCase{"greyed check box", 12, "2", number(2)},
                    AcceptCase{"largest position", 2, "255", number(255)},
                    AcceptCase{"zero", 36, "0", number(0)},
                    AcceptCase{"number that is no number", 4, "fast", number(0)},
                    AcceptCase{"check that is no number", 46, "yes", number(0)},
                    AcceptCase{"quoted empty as a number", 5, R"("")", number(0)},
                    AcceptCase{"quoted number as a number", 9, R"("7")", number(7)},
                    AcceptCase{"fraction, half to even", 11, "2.5", number(2)},
                    AcceptCase{"blanks around a number", 14, "  3 ", number(3)},
                    AcceptCase{"bare text", 3, "250", text("250")},
                    AcceptCase{"description with commas", 1, R"("a, b, c")", text("a, b, c")},
                    AcceptCase{"refused quantity stays text", 8, R"("100")", text("100")}));

struct FaultCase {
  const char* what;
  std::size_t line;
  std::string replacement;
  Kind kind;
};

std::ostream& operator<<(std::ostream& out, const FaultCase& c) { return out << c.what; }

class FailingItem : public testing::TestWithParam<FaultCase> {};

TEST_P(FailingItem, StopsTheReadingThere) {
  const auto& c = GetParam();
  const ReadOutcome outcome = readAll(knownFileWith(c.line, c.replacement));
  ASSERT_TRUE(outcome.fault);
  EXPECT_EQ(outcome.fault->kind, c.kind);
  EXPECT_EQ(outcome.fault->item, c.line);
  EXPECT_NE(outcome.fault->message.find(std::to_string(c.line)), std::string::npos) << outcome.fault->message;
  // The failing step is included, so the number of steps equals the number of the failing item.
  ASSERT_EQ(outcome.items.size(), c.line);
  EXPECT_EQ(outcome.items.back().item.control, BattleFileItems[c.line - 1].control);
  const BattleFileRecord record = knownRecordAsRead();
  // i + 1 is the item number, so the loop covers the items before the failing one; a fault must
  // leave them as they were read.
  for (std::size_t i = 0; i + 1 < c.line; ++i) EXPECT_EQ(outcome.items[i].value, record[i]) << "item " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FailingItem,
    testing::Values(FaultCase{"list with no selection", 36, "-1", Kind::NumberOutOfRange},
                    FaultCase{"position above 255", 2, "256", Kind::NumberOutOfRange},
                    FaultCase{"huge number", 68, "99999999999999999999", Kind::NumberOutOfRange},
                    FaultCase{"half rounds past 255", 22, "255.5", Kind::NumberOutOfRange},
                    FaultCase{"negative check", 12, "-1", Kind::NumberOutOfRange},
                    FaultCase{"check above 2", 6, "3", Kind::CheckOutOfRange},
                    FaultCase{"check of 255", 46, "255", Kind::CheckOutOfRange},
                    FaultCase{"quoted text never closed", 67, R"("no end)", Kind::MissingItem}));

TEST(BattleFileReader, ListSavedWithNoSelectionFailsWhenOpened) {
  BattleFileRecord record = knownRecord();
  // The writer puts out -1 as it is, but the reader accepts nothing below 0, so the file can be
  // saved and then opens only up to this item.
  at(record, 50) = number(-1);  // Side "B" jammer type
  const ReadOutcome outcome = readAll(writeBattleFile(record));
  ASSERT_TRUE(outcome.fault);
  EXPECT_EQ(outcome.fault->kind, Kind::NumberOutOfRange);
  EXPECT_EQ(outcome.fault->item, 50u);
  // The 49 items before the fault are still delivered, followed by the failing step.
  EXPECT_EQ(outcome.items.size(), 50u);
}

}  // namespace
}  // namespace dravolux

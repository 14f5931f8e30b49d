/*
 * Checks how ItemReader splits a file into items at commas and line ends, and how it hands out an
 * item as a typed value, as text or as a whole number within a range. Most tests are table-driven:
 * a case struct holds the file's bytes and the expected result, and the test body builds a fresh
 * reader from them. The reader moves forward only as items are read, so the order of the calls is
 * the order of the items, and itemsRead() and atEnd() tell how far it has come. Failed reads
 * arrive as ItemReadFault, whose kind and item number, counted from 1, are compared.
 */
#include "catalogue/item_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace dravolux {
namespace {

using Kind = ItemValue::Kind;

// The expected value carries the spelling beside the number, so 007 is expected as 7 together with
// the text "007".
ItemValue number(double value, std::string text) { return {Kind::Number, value, std::move(text)}; }
ItemValue text(std::string value) { return {Kind::Text, 0, std::move(value)}; }
// Nothing between two commas is expected as Empty, while a pair of quotes with nothing inside is
// expected as Text.
ItemValue empty() { return {Kind::Empty, 0, ""}; }

struct FormCase {
  std::string name;
  std::string file;
  std::vector<ItemValue> items;  // every item the file holds, read as values of any type
};
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the same namespace
// as FormCase.
void PrintTo(const FormCase& c, std::ostream* out) { *out << c.name; }

class ItemForms : public testing::TestWithParam<FormCase> {};

TEST_P(ItemForms, ReadAsValuesUpToTheEnd) {
  const auto& c = GetParam();
  ItemReader reader(c.file);
  for (std::size_t i = 0; i < c.items.size(); ++i) {
    // This must also hold before an empty item at the very end: "1," has two items, so after the 1
    // the reader is not yet at its end.
    ASSERT_FALSE(reader.atEnd()) << "item " << i + 1;
    EXPECT_EQ(reader.readValue(), c.items[i]) << "item " << i + 1;
    EXPECT_EQ(reader.itemsRead(), i + 1);
  }
  // For the cases without items the loop does not run, and this is the only check.
  EXPECT_TRUE(reader.atEnd());
}

// A line end separates items as a comma does, but a line of blanks holds no item, whereas a comma
// is followed by one even if it is empty: "1,\r\n2" gives 1, empty, 2. The lambda makes the case
// name part of the test name, so names must be unique and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Forms, ItemForms,
    testing::Values(
        FormCase{"Record", "\"Hull\",\"Skiff\",25,-3.5,0,7\r\n",
                 {text("Hull"), text("Skiff"), number(25, "25"), number(-3.5, "-3.5"), number(0, "0"),
                  number(7, "7")}},
        FormCase{"NoLineEndAtTheEnd", "\"a\",1", {text("a"), number(1, "1")}},
        FormCase{"EmptyBetweenCommas", "1,,2\r\n", {number(1, "1"), empty(), number(2, "2")}},
        FormCase{"EmptyBeforeLineEnd", "1,\r\n2\r\n", {number(1, "1"), empty(), number(2, "2")}},
        FormCase{"CommaAtTheEnd", "1,", {number(1, "1"), empty()}},
        FormCase{"EmptyQuotedTextIsText", "\"\",1", {text(""), number(1, "1")}},
        FormCase{"BlanksAndTabsAround", "  \"x, y\" \t,\t 7 \t\r\n  abc  ,8",
                 {text("x, y"), number(7, "7"), text("abc"), number(8, "8")}},
        FormCase{"LineFeedAlone", "1\n2\n", {number(1, "1"), number(2, "2")}},
        FormCase{"CarriageReturnAlone", "1\r2\r", {number(1, "1"), number(2, "2")}},
        FormCase{"EmptyLinesHoldNoItem", "\r\n1\r\n\r\n \t\n\r2\r\n\r\n",
                 {number(1, "1"), number(2, "2")}},
        FormCase{"QuotedTextKeepsLineEnds", "\"a\r\nb\",1", {text("a\r\nb"), number(1, "1")}},
        FormCase{"RestAfterClosingQuoteDropped", "\"ab\"cd,1", {text("ab"), number(1, "1")}},
        FormCase{"QuoteInsideBareItem", "ab\"c,1", {text("ab\"c"), number(1, "1")}},
        FormCase{"QuotedNumberIsText", "\"5\"", {text("5")}},
        FormCase{"NumberForms", "5.,.5,-0.25,007",
                 {number(5, "5."), number(0.5, ".5"), number(-0.25, "-0.25"), number(7, "007")}},
        FormCase{"NotNumbers", "+5,1e3,1 2,-,--1,1.2.3",
                 {text("+5"), text("1e3"), text("1 2"), text("-"), text("--1"), text("1.2.3")}},
        FormCase{"EmptyFile", "", {}}, FormCase{"OnlyLineEnds", "\r\n\r\n  \n", {}}),
    [](const testing::TestParamInfo<FormCase>& param) { return param.param.name; });

TEST(ItemReader, TextGivesTheCharactersAsWritten) {
  // Quotes and the blanks around an item are dropped, but leading and trailing zeros stay, and the
  // empty fourth item is an empty string, not a fault.
  ItemReader reader("007,-2.50,\"q\",,x y \r\n");
  EXPECT_EQ(reader.readText(), "007");
  EXPECT_EQ(reader.readText(), "-2.50");
  EXPECT_EQ(reader.readText(), "q");
  EXPECT_EQ(reader.readText(), "");
  EXPECT_EQ(reader.readText(), "x y");
  EXPECT_TRUE(reader.atEnd());
}

TEST(ItemReader, EndIsReachedRightAfterTheLastLineEnd) {
  ItemReader reader("1,2\r\n3\r\n");
  reader.readValue();
  EXPECT_FALSE(reader.atEnd());
  reader.readValue();
  EXPECT_FALSE(reader.atEnd());
  // After this read only the CR LF behind the 3 is left, and that must not count as a further
  // item.
  reader.readValue();
  EXPECT_TRUE(reader.atEnd());
}

struct EndCase {
  std::string file;
  std::size_t readsBefore;  // items read successfully before the failing read
};

class ReadPastTheEnd : public testing::TestWithParam<EndCase> {};

TEST_P(ReadPastTheEnd, IsAFaultNamingTheItem) {
  const auto& c = GetParam();
  ItemReader reader(c.file);
  // These reads stand outside the try block, so a fault thrown too early fails the test instead of
  // passing for the expected one.
  for (std::size_t i = 0; i < c.readsBefore; ++i) reader.readText();
  try {
    reader.readText();
    FAIL() << "no fault";
  } catch (const ItemReadFault& fault) {
    EXPECT_EQ(fault.kind(), ItemReadFault::Kind::EndOfFile);
    EXPECT_EQ(fault.item(), c.readsBefore + 1);
  }
  // A failed read is not counted: for "1,2\r\n" the fault names item 3 while itemsRead() stays at
  // 2.
  EXPECT_EQ(reader.itemsRead(), c.readsBefore);
}

// A quote that is never closed also ends in EndOfFile. In the last case the second comma lies
// inside the open quotes, so the fault names item 2.
INSTANTIATE_TEST_SUITE_P(Ends, ReadPastTheEnd,
                         testing::Values(EndCase{"", 0}, EndCase{"1,2\r\n", 2}, EndCase{"1\r\n\r\n", 1},
                                         EndCase{"\"open", 0}, EndCase{"1,\"open,2\r\n", 1}));

struct WholeCase {
  std::string file;
  std::int64_t min;
  std::int64_t max;
  std::optional<std::int64_t> value;  // nothing: out of range
};

class WholeNumbers : public testing::TestWithParam<WholeCase> {};

TEST_P(WholeNumbers, RoundHalfToEvenAndCheckTheRange) {
  const auto& c = GetParam();
  ItemReader reader(c.file);
  if (c.value) {
    EXPECT_EQ(reader.readWholeNumber(c.min, c.max), *c.value) << c.file;
  } else {
    // The inner handler looks into the fault and throws it again, because EXPECT_THROW must still
    // see the exception leave the block.
    EXPECT_THROW(
        {
          try {
            reader.readWholeNumber(c.min, c.max);
          } catch (const ItemReadFault& fault) {
            EXPECT_EQ(fault.kind(), ItemReadFault::Kind::OutOfRange);
            EXPECT_EQ(fault.item(), 1u);
            throw;
          }
        },
        ItemReadFault)
        << c.file;
  }
}

// Rounding comes before the range check: 255.5 becomes 256 and is refused, while -0.4 becomes 0
// and passes. Text that is no number counts as 0. The 400 digits exceed the range of a double and
// must still end in OutOfRange.
INSTANTIATE_TEST_SUITE_P(
    Values, WholeNumbers,
    testing::Values(WholeCase{"12\r\n", 0, 255, 12}, WholeCase{"2.5", 0, 255, 2}, WholeCase{"3.5", 0, 255, 4},
                    WholeCase{"-2.5", -10, 10, -2}, WholeCase{"255", 0, 255, 255},
                    WholeCase{"255.5", 0, 255, std::nullopt}, WholeCase{"256", 0, 255, std::nullopt},
                    WholeCase{"-1", 0, 255, std::nullopt}, WholeCase{"-0.4", 0, 255, 0},
                    WholeCase{"abc", 0, 255, 0}, WholeCase{",5", 0, 255, 0}, WholeCase{"1e3", 0, 255, 0},
                    WholeCase{"\"7\"", 0, 255, 7}, WholeCase{"\"\"", 0, 255, 0},
                    WholeCase{"99999999999999999999", 0, 255, std::nullopt},
                    WholeCase{std::string(400, '9'), -100, 100, std::nullopt},
                    WholeCase{"-" + std::string(400, '9'), -100, 100, std::nullopt}));

TEST(ItemReader, WholeFieldsOfATypeUseItsRange) {
  ItemReader reader("255,-32768,32768\r\n");
  EXPECT_EQ(reader.readWhole<std::uint8_t>(), 255);
  EXPECT_EQ(reader.readWhole<std::int16_t>(), -32768);
  try {
    // The range follows from the type argument, and 32768 is one more than an int16 can hold.
    reader.readWhole<std::int16_t>();
    FAIL() << "no fault";
  } catch (const ItemReadFault& fault) {
    EXPECT_EQ(fault.item(), 3u);
    EXPECT_STREQ(fault.what(), "item 3 is 32768, outside -32768 to 32767");
  }
}

TEST(ItemReader, DecodesTheCharacterSet) {
  // Windows-1252 bytes (not valid UTF-8) and a UTF-8 file with a byte-order mark give the same text.
  ItemReader legacy("\"Gr\xFC\xDF" "e \x80\",1\r\n");
  ItemReader unicode("\xEF\xBB\xBF\"Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC\",1\r\n");
  EXPECT_EQ(legacy.readText(), "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC");
  EXPECT_EQ(unicode.readText(), "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC");
}

}  // namespace
}  // namespace dravolux

/*
 * Checks how a data file of comma-separated records becomes a ComponentCatalogue, and which
 * message a bad file gets. fileWith writes a minimum file from a Counts table and record adds
 * single lines; a test changes one thing in that text. accepted reads a text that must pass and
 * returns its catalogue, while expectFault demands the exact message and an empty catalogue. These
 * tests read from memory; the CatalogueFile fixture at the end works with files in a temporary
 * folder.
 */
#include "catalogue/catalogue_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace dravolux {
namespace {

using Status = CatalogueRead::Status;

// faultText and recordFaultText spell this name out in their messages, so all three must change
// together.
constexpr std::string_view TestFile = "test.dat";

// A record has six items: section, name and V1 to V4. The values go in just as given, so a case
// can quote one, leave it empty or write something that is no number. Section and name get their
// quotes here and must not contain any.
std::string record(std::string_view section, std::string_view name, std::string_view values = "0,0,0,0") {
  return '"' + std::string(section) + "\",\"" + std::string(name) + "\"," + std::string(values) + "\r\n";
}

// How many records of each section a test file holds, in this order.
struct Counts {
  // The defaults are the fewest records a file may have; with one fewer in any section the read
  // fails, as TooFewForTheDefaults shows.
  std::size_t hull = 1, speed = 2, tactics = 3, armour = 1, shields = 1, computers = 1, jammers = 2,
              capacitors = 1, deflectors = 1, weapons = 1;
};

struct SectionCount {
  std::string_view word;
  // A pointer to a member of Counts, so that one table serves to write, add up or lower the count
  // of any section.
  std::size_t Counts::*count;
};

// fileWith writes the sections in this order, whatever order a test sets the counts in.
constexpr std::array<SectionCount, 10> SectionCounts = {{{"Hull", &Counts::hull},
                                                          {"Speed", &Counts::speed},
                                                          {"Tactics", &Counts::tactics},
                                                          {"Armour", &Counts::armour},
                                                          {"Shields", &Counts::shields},
                                                          {"Computers", &Counts::computers},
                                                          {"Jammers", &Counts::jammers},
                                                          {"Capacitors", &Counts::capacitors},
                                                          {"Deflectors", &Counts::deflectors},
                                                          {"Weapons", &Counts::weapons}}};

// Records named after their section and position ("Hull 0", "Hull 1", ...), every value 1.
std::string fileWith(const Counts& counts) {
  std::string file;
  for (const auto& section : SectionCounts) {
    // A count of 0 leaves the section out, which lets a test supply all its records itself.
    for (std::size_t i = 0; i < counts.*(section.count); ++i) {
      file += record(section.word, std::string(section.word) + ' ' + std::to_string(i), "1,1,1,1");
    }
  }
  return file;
}

// The number of records that fileWith writes, so a record appended after them has the number total
// + 1.
std::size_t total(const Counts& counts) {
  std::size_t sum = 0;
  for (const auto& section : SectionCounts) sum += counts.*(section.count);
  return sum;
}

// For faults of the file as a whole, such as a missing section or an early end, which name no
// record.
std::string faultText(std::string_view what) {
  return "Error in the data file \"test.dat\": " + std::string(what) + '.';
}

// Records are numbered from 1.
std::string recordFaultText(std::size_t record, std::string_view what) {
  return "Error in the data file \"test.dat\", record " + std::to_string(record) + ": " + std::string(what) + '.';
}

CatalogueRead read(std::string_view file) { return readCatalogue(file, TestFile); }

// Reads a file that must be accepted.
ComponentCatalogue accepted(std::string_view file) {
  // ASSERT macros need a function that returns void, so EXPECT is used. After a failure the caller
  // goes on with whatever catalogue came back.
  CatalogueRead result = read(file);
  EXPECT_EQ(result.status, Status::Read) << result.message;
  EXPECT_EQ(result.message, "");
  return result.catalogue;
}

// The whole message must match, and the catalogue must equal a new one, so records read before the
// fault may not show.
void expectFault(std::string_view file, const std::string& message) {
  const CatalogueRead result = read(file);
  EXPECT_EQ(result.status, Status::Faulty);
  EXPECT_EQ(result.message, message);
  EXPECT_EQ(result.catalogue, ComponentCatalogue{}) << "a failed read leaves nothing behind";
}

TEST(CatalogueReader, MinimumFileStartsWithEveryNameInItsList) {
  const ComponentCatalogue catalogue = accepted(fileWith({}));
  EXPECT_EQ(catalogue.HullNames, std::vector<std::string>{"Hull 0"});
  EXPECT_EQ(catalogue.SpeedNames, (std::vector<std::string>{"Speed 0", "Speed 1"}));
  EXPECT_EQ(catalogue.TacticsNames, (std::vector<std::string>{"Tactics 0", "Tactics 1", "Tactics 2"}));
  EXPECT_EQ(catalogue.ArmourNames, std::vector<std::string>{"Armour 0"});
  EXPECT_EQ(catalogue.ShieldNames, std::vector<std::string>{"Shields 0"});
  EXPECT_EQ(catalogue.ComputerNames, std::vector<std::string>{"Computers 0"});
  EXPECT_EQ(catalogue.JammerNames, (std::vector<std::string>{"Jammers 0", "Jammers 1"}));
  EXPECT_EQ(catalogue.CapacitorNames, std::vector<std::string>{"Capacitors 0"});
  EXPECT_EQ(catalogue.DeflectorNames, std::vector<std::string>{"Deflectors 0"});
  EXPECT_EQ(catalogue.WeaponNames, std::vector<std::string>{"Weapons 0"});
  EXPECT_EQ(catalogue.HullArmour[0], 1);
  // The value tables have their full length from the start, unlike the name lists, which grow with
  // the records.
  EXPECT_EQ(catalogue.HullArmour[1], 0) << "entries not in the file stay 0";
  EXPECT_EQ(catalogue.WeaponAccuracy[0], 1);
}

struct ShortCase {
  std::size_t Counts::*count;
  std::string what;
};

class TooFewForTheDefaults : public testing::TestWithParam<ShortCase> {};

TEST_P(TooFewForTheDefaults, IsAFault) {
  Counts counts;
  // Lowers just the count that the case points to, for example 2 speeds to 1; the other sections
  // keep their minimum.
  counts.*(GetParam().count) -= 1;
  expectFault(fileWith(counts), faultText(GetParam().what));
}

// The wording depends on the minimum: "no" record where one is needed, "fewer than" with the
// number where two or three are.
INSTANTIATE_TEST_SUITE_P(
    OneFewer, TooFewForTheDefaults,
    testing::Values(ShortCase{&Counts::hull, "no \"Hull\" record"},
                    ShortCase{&Counts::speed, "fewer than 2 \"Speed\" records"},
                    ShortCase{&Counts::tactics, "fewer than 3 \"Tactics\" records"},
                    ShortCase{&Counts::armour, "no \"Armour\" record"},
                    ShortCase{&Counts::shields, "no \"Shields\" record"},
                    ShortCase{&Counts::computers, "no \"Computers\" record"},
                    ShortCase{&Counts::jammers, "fewer than 2 \"Jammers\" records"},
                    ShortCase{&Counts::capacitors, "no \"Capacitors\" record"},
                    ShortCase{&Counts::deflectors, "no \"Deflectors\" record"},
                    ShortCase{&Counts::weapons, "no \"Weapons\" record"}));

// The largest count each table takes, as the cases of OneRecordTooMany confirm. Speed and Tactics
// have no such case: 50 is merely a large number there.
Counts fullCounts() {
  Counts counts;
  counts.hull = 17;
  counts.speed = 50;
  counts.tactics = 50;
  counts.armour = 11;
  counts.shields = 9;
  counts.computers = 3;
  counts.jammers = 4;
  counts.capacitors = 2;
  counts.deflectors = 1;
  counts.weapons = 34;
  return counts;
}

TEST(CatalogueReader, FullTablesAndFiftySpeedsAreAccepted) {
  const ComponentCatalogue catalogue = accepted(fileWith(fullCounts()));
  EXPECT_EQ(catalogue.HullNames.size(), 17u);
  EXPECT_EQ(catalogue.ArmourNames.size(), 11u);
  EXPECT_EQ(catalogue.ShieldNames.size(), 9u);
  EXPECT_EQ(catalogue.ComputerNames.size(), 3u);
  EXPECT_EQ(catalogue.JammerNames.size(), 4u);
  EXPECT_EQ(catalogue.CapacitorNames.size(), 2u);
  EXPECT_EQ(catalogue.DeflectorNames.size(), 1u);
  EXPECT_EQ(catalogue.WeaponNames.size(), 34u);
  ASSERT_EQ(catalogue.SpeedNames.size(), 50u);
  EXPECT_EQ(catalogue.SpeedNames[49], "Speed 49");
  EXPECT_EQ(catalogue.TacticsNames.size(), 50u);
  // Every entry of every full table is filled.
  EXPECT_EQ(catalogue.HullFixed[16], -1);
  EXPECT_EQ(catalogue.ArmourShields[10], 1);
  EXPECT_EQ(catalogue.ShieldArmour[8], 1);
  EXPECT_EQ(catalogue.ComputerTypeInit[2], 1);
  EXPECT_EQ(catalogue.JammerTypePct[3], 1);
  EXPECT_EQ(catalogue.CapacitorTypePct[1], 1);
  EXPECT_EQ(catalogue.DeflectorTypePct[0], 1);
  EXPECT_EQ(catalogue.WeaponRange[33], 1);
}

// `most` must equal the count in fullCounts for the same word; only then is the appended record
// the first one over the limit.
struct OverCase {
  std::string_view word;
  std::size_t most;
};

class OneRecordTooMany : public testing::TestWithParam<OverCase> {};

TEST_P(OneRecordTooMany, IsAFaultNamingTheRecord) {
  const auto& c = GetParam();
  const Counts counts = fullCounts();
  const std::string file = fileWith(counts) + record(c.word, "One too many", "1,1,1,1");
  // The full file has 181 records, so the extra one is record 182. For hulls the text reads: 18
  // "Hull" records, at most 17 are allowed.
  expectFault(file, recordFaultText(total(counts) + 1, std::to_string(c.most + 1) + " \"" + std::string(c.word) +
                                                           "\" records, at most " + std::to_string(c.most) +
                                                           " are allowed"));
}

INSTANTIATE_TEST_SUITE_P(Limits, OneRecordTooMany,
                         testing::Values(OverCase{"Hull", 17}, OverCase{"Armour", 11}, OverCase{"Shields", 9},
                                         OverCase{"Computers", 3}, OverCase{"Jammers", 4},
                                         OverCase{"Capacitors", 2}, OverCase{"Deflectors", 1},
                                         OverCase{"Weapons", 34}));

TEST(CatalogueReader, InterleavedSectionsKeepTheirOwnPositions) {
  Counts counts;
  // fileWith must add no hull or weapon of its own in the middle of this file, or the positions
  // checked below would move.
  counts.hull = 0;
  counts.weapons = 0;
  const std::string file = record("Weapons", "Beam", "10,1,2,0") + record("Hull", "Skiff", "30,4,0,0") +
                           record("Weapons", "Alpha Torpedo", "20,3,4,50") + fileWith(counts) +
                           record("Hull", "Fort", "90,5,1,0") + record("Weapons", "Jihad Missile", "40,6,7,60");
  const ComponentCatalogue catalogue = accepted(file);
  EXPECT_EQ(catalogue.WeaponNames, (std::vector<std::string>{"Beam", "Alpha Torpedo", "Jihad Missile"}));
  EXPECT_EQ(catalogue.HullNames, (std::vector<std::string>{"Skiff", "Fort"}));
  EXPECT_EQ(catalogue.WeaponDamage[0], 10);
  EXPECT_EQ(catalogue.WeaponDamage[1], 20);
  EXPECT_EQ(catalogue.WeaponDamage[2], 40);
  EXPECT_EQ(catalogue.WeaponRange[2], 7);
  EXPECT_EQ(catalogue.WeaponAccuracy[1], 50);
  EXPECT_EQ(catalogue.HullArmour[0], 30);
  EXPECT_EQ(catalogue.HullArmour[1], 90);
  EXPECT_EQ(catalogue.HullInit[1], 5);
  EXPECT_EQ(catalogue.HullFixed[1], -1);
  // The two types are positions among the weapons, not among the records: Beam 0, Alpha Torpedo 1,
  // Jihad Missile 2.
  EXPECT_EQ(catalogue.FirstTorpedoType, 1);
  EXPECT_EQ(catalogue.FirstCapitalMissileType, 2);
}

class NotTheHullSection : public testing::TestWithParam<std::string> {};

TEST_P(NotTheHullSection, RecordIsSkipped) {
  // The odd record would otherwise be the second hull, with a value no hull accepts.
  const ComponentCatalogue catalogue = accepted(record(GetParam(), "Odd", "x,x,x,x") + fileWith({}));
  EXPECT_EQ(catalogue.HullNames, std::vector<std::string>{"Hull 0"});
}

// The section word must match exactly, including case and blanks. "Weapon" and "Shield" lack the
// final letter of real section words and are skipped as well.
INSTANTIATE_TEST_SUITE_P(SectionWords, NotTheHullSection,
                         testing::Values("hull", "HULL", " Hull", "Hull ", "H ull", "*Hull", "*", "Hulls", "",
                                         "Weapon", "Shield"));

// The reader takes six items at a time and pays no attention to line ends, so a comment of one
// item draws the rest of its record from the lines below.
TEST(CatalogueReader, OneItemCommentTakesTheNextFiveItems) {
  // The comment takes the five items of the next line, so the records after it are in step again.
  const ComponentCatalogue catalogue =
      accepted("\"*A note on its own line\"\r\n"
               "\"Hull\",\"Swallowed\",1,2,3\r\n" + fileWith({}));
  EXPECT_EQ(catalogue.HullNames, std::vector<std::string>{"Hull 0"});
  // Without such a line the rest stays one item out of step: every section word read is a number
  // from the line before, so no record counts and the file ends inside a record.
  const std::string file = "\"*A note on its own line\"\r\n" + fileWith({});
  // 1 + 14 x 6 = 85 items: 14 full records and a single item left over, so the end is met in
  // record 15.
  expectFault(file, faultText("the file ends inside record " + std::to_string(total({}) + 1)));
}

TEST(CatalogueReader, EmptyFileFailsOnTheFirstDefault) {
  expectFault("", faultText("no \"Hull\" record"));
  // A byte order mark and an empty line do not count as items.
  expectFault("\xEF\xBB\xBF\r\n", faultText("no \"Hull\" record"));
  expectFault(record("*Only", "a comment"), faultText("no \"Hull\" record"));
}

TEST(CatalogueReader, FileEndingInsideARecordIsAFault) {
  const std::size_t next = total({}) + 1;
  // Only four of the six items are there.
  expectFault(fileWith({}) + "\"Hull\",\"Cut\",1,2\r\n", faultText("the file ends inside record " + std::to_string(next)));
  // The quote is never closed, so the name takes in the commas and the line end up to the end of
  // the file, and no values follow.
  expectFault(fileWith({}) + "\"Hull\",\"Open quote,1,2,3,4\r\n",
              faultText("the file ends inside record " + std::to_string(next)));
}

// One hull record with the given values, first in the file, then the rest of a minimum file.
std::string withHull(std::string_view values) {
  // The tested hull replaces the one fileWith would write, so it is record 1 in the messages and
  // position 0 in the tables.
  Counts counts;
  counts.hull = 0;
  return record("Hull", "Tested", values) + fileWith(counts);
}

struct ValueCase {
  std::string values;       // V1 to V4 of the tested hull record
  std::int64_t armour;      // HullArmour of the record, when accepted
  std::int64_t initiative;  // HullInit
  std::int64_t fixed;       // HullFixed
  std::string fault;        // empty: accepted
};

class HullValues : public testing::TestWithParam<ValueCase> {};

TEST_P(HullValues, ConvertOrFault) {
  const auto& c = GetParam();
  // When a fault is expected, the three numbers of the case are not looked at.
  if (!c.fault.empty()) {
    expectFault(withHull(c.values), recordFaultText(1, c.fault));
    return;
  }
  const ComponentCatalogue catalogue = accepted(withHull(c.values));
  EXPECT_EQ(catalogue.HullArmour[0], c.armour);
  EXPECT_EQ(catalogue.HullInit[0], c.initiative);
  EXPECT_EQ(catalogue.HullFixed[0], c.fixed);
}

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. The range is
// checked after rounding, so -0.4 passes as 0 while 255.5 becomes 256 and fails, though the
// message quotes it as written. A number in quotes is accepted. An item left empty counts as 0,
// but an empty pair of quotes is not a number, nor are an exponent or a leading plus.
INSTANTIATE_TEST_SUITE_P(
    Conversions, HullValues,
    testing::Values(
        ValueCase{"10,2.5,0,0", 10, 2, 0, ""}, ValueCase{"10,3.5,0,0", 10, 4, 0, ""},
        ValueCase{"-2.5,0.5,0,0", -2, 0, 0, ""}, ValueCase{"10,255,0,0", 10, 255, 0, ""},
        ValueCase{"10,-0.4,0,0", 10, 0, 0, ""}, ValueCase{",,,", 0, 0, 0, ""},
        ValueCase{"\"12\",\"-0.5\",0,0", 12, 0, 0, ""}, ValueCase{"32767,0,0,0", 32767, 0, 0, ""},
        ValueCase{"-32768,0,0,0", -32768, 0, 0, ""},
        ValueCase{"10,256,0,0", 0, 0, 0, "\"Hull\" V2 is 256, outside 0 to 255"},
        ValueCase{"10,-1,0,0", 0, 0, 0, "\"Hull\" V2 is -1, outside 0 to 255"},
        ValueCase{"10,255.5,0,0", 0, 0, 0, "\"Hull\" V2 is 255.5, outside 0 to 255"},
        ValueCase{"32768,0,0,0", 0, 0, 0, "\"Hull\" V1 is 32768, outside -32768 to 32767"},
        ValueCase{"10,\"300\",0,0", 0, 0, 0, "\"Hull\" V2 is \"300\", outside 0 to 255"},
        ValueCase{"abc,0,0,0", 0, 0, 0, "\"Hull\" V1 is \"abc\", not a number"},
        ValueCase{"\"\",0,0,0", 0, 0, 0, "\"Hull\" V1 is \"\", not a number"},
        ValueCase{"1e3,0,0,0", 0, 0, 0, "\"Hull\" V1 is \"1e3\", not a number"},
        ValueCase{"+5,0,0,0", 0, 0, 0, "\"Hull\" V1 is \"+5\", not a number"},
        // The first fault of the record is the one reported.
        ValueCase{"x,999,0,0", 0, 0, 0, "\"Hull\" V1 is \"x\", not a number"},
        // V3 is compared with 0 before any rounding.
        ValueCase{"10,1,1,0", 10, 1, -1, ""}, ValueCase{"10,1,-1,0", 10, 1, -1, ""},
        ValueCase{"10,1,0.4,0", 10, 1, -1, ""}, ValueCase{"10,1,-0.4,0", 10, 1, -1, ""},
        ValueCase{"10,1,,0", 10, 1, 0, ""}, ValueCase{"10,1,0.0,0", 10, 1, 0, ""},
        ValueCase{"10,1,99999,0", 10, 1, -1, ""}, ValueCase{"10,1,\"0\",0", 10, 1, 0, ""},
        ValueCase{"10,1,\"2\",0", 10, 1, -1, ""},
        ValueCase{"10,1,\"no\",0", 0, 0, 0, "\"Hull\" V3 is \"no\", not a number"},
        // V4 is not used: whatever stands there is never looked at.
        ValueCase{"10,1,0,\"anything\"", 10, 1, 0, ""}, ValueCase{"10,1,0,1e999", 10, 1, 0, ""},
        ValueCase{"10,1,0,-99999999999", 10, 1, 0, ""}));

// Unlike ValueCase this holds a whole file, because the tested record may belong to any section.
struct RangeCase {
  std::string file;
  std::string fault;  // empty: accepted
};

class TableRanges : public testing::TestWithParam<RangeCase> {};

TEST_P(TableRanges, FollowTheElementType) {
  const auto& c = GetParam();
  if (c.fault.empty()) {
    // Only the successful read matters here, so the catalogue is dropped.
    accepted(c.file);
  } else {
    expectFault(c.file, c.fault);
  }
}

// Puts the tested record first and lowers the count of its section by one, so the file keeps its
// minimum: for Jammers one more record follows from fileWith. The section must be a word of
// SectionCounts, since the entry found is used without a check.
std::string withFirst(std::string_view section, std::string_view values) {
  Counts counts;
  counts.*(std::find_if(SectionCounts.begin(), SectionCounts.end(),
                        [&](const SectionCount& s) { return s.word == section; })
               ->count) -= 1;
  return record(section, "Tested", values) + fileWith(counts);
}

// The limits follow the table that takes the value: 32 bits with sign for Armour and Shields, 16
// bits with sign for V1 of Computers, Jammers and Weapons, and 0 to 255 for V2 of Computers and V2
// to V4 of Weapons. 400 nines are more than a double can hold, yet they must be reported as out of
// range with all digits as written.
INSTANTIATE_TEST_SUITE_P(
    Elements, TableRanges,
    testing::Values(
        RangeCase{withFirst("Armour", "2147483647,-2147483648,0,0"), ""},
        RangeCase{withFirst("Armour", "2147483648,0,0,0"),
                  recordFaultText(1, "\"Armour\" V1 is 2147483648, outside -2147483648 to 2147483647")},
        RangeCase{withFirst("Shields", "0,-2147483649,0,0"),
                  recordFaultText(1, "\"Shields\" V2 is -2147483649, outside -2147483648 to 2147483647")},
        RangeCase{withFirst("Computers", "-32768,256,0,0"),
                  recordFaultText(1, "\"Computers\" V2 is 256, outside 0 to 255")},
        RangeCase{withFirst("Jammers", "40000,0,0,0"),
                  recordFaultText(1, "\"Jammers\" V1 is 40000, outside -32768 to 32767")},
        RangeCase{withFirst("Capacitors", "\"ten\",0,0,0"),
                  recordFaultText(1, "\"Capacitors\" V1 is \"ten\", not a number")},
        RangeCase{withFirst("Deflectors", "-1,0,0,0"), ""},
        RangeCase{withFirst("Weapons", "100,255,255,255"), ""},
        RangeCase{withFirst("Weapons", "100,1,1,256"), recordFaultText(1, "\"Weapons\" V4 is 256, outside 0 to 255")},
        RangeCase{withFirst("Weapons", "100,1,-1,1"), recordFaultText(1, "\"Weapons\" V3 is -1, outside 0 to 255")},
        RangeCase{withFirst("Weapons", std::string(400, '9') + ",0,0,0"),
                  recordFaultText(1, "\"Weapons\" V1 is " + std::string(400, '9') + ", outside -32768 to 32767")},
        // Values that a section does not use may be anything.
        RangeCase{withFirst("Armour", "1,2,\"text\",junk"), ""},
        RangeCase{withFirst("Jammers", "10,\"a\",b,\"\""), ""},
        RangeCase{withFirst("Capacitors", "10,x,y,z"), ""},
        RangeCase{withFirst("Deflectors", "10,99999999999,\"\",-"), ""},
        RangeCase{withFirst("Speed", "\"a\",b,1e9,\"\""), ""},
        RangeCase{withFirst("Tactics", "\"a\",b,-99999999999,\"\""), ""},
        RangeCase{record("Unknown", "x", "a,b,c,d") + fileWith({}), ""},
        RangeCase{record("*Comment", "x", "a,b,c,d") + fileWith({}), ""}));

TEST(CatalogueReader, RecordNumbersCountEveryReadOfSixItems) {
  // Comments and skipped records count; a record read across two lines counts once.
  const std::string file = "\"*A note on its own line\"\r\n\"Hull\",\"Swallowed\",1,2,3\r\n" +
                           record("*Comment", "x", "a,b,c,d") + record("Unknown", "x", "a,b,c,d") +
                           withFirst("Armour", "1,\"x\",0,0");
  // The note and the five items after it are record 1, the comment line is 2, the unknown section
  // is 3, and so the armour is 4.
  expectFault(file, recordFaultText(4, "\"Armour\" V2 is \"x\", not a number"));
}

TEST(CatalogueReader, UsedValuesAreStoredWhereTheSectionSays) {
  Counts counts;
  // With these sections left out, the records added below start at position 0 of their tables.
  counts.armour = counts.shields = counts.computers = counts.jammers = counts.capacitors = counts.deflectors = 0;
  // All the used values differ, so one stored in the wrong table or swapped with its neighbour is
  // noticed.
  const std::string file = fileWith(counts) + record("Armour", "A", "11,12,0,0") + record("Shields", "S", "21,22,0,0") +
                           record("Computers", "C", "31,32,0,0") + record("Jammers", "J0", "41,0,0,0") +
                           record("Jammers", "J1", "42,0,0,0") + record("Capacitors", "K", "51,0,0,0") +
                           record("Deflectors", "D", "61,0,0,0");
  const ComponentCatalogue catalogue = accepted(file);
  EXPECT_EQ(catalogue.ArmourValue[0], 11);
  EXPECT_EQ(catalogue.ArmourShields[0], 12);
  EXPECT_EQ(catalogue.ShieldValue[0], 21);
  EXPECT_EQ(catalogue.ShieldArmour[0], 22);
  EXPECT_EQ(catalogue.ComputerTypePct[0], 31);
  EXPECT_EQ(catalogue.ComputerTypeInit[0], 32);
  EXPECT_EQ(catalogue.JammerTypePct[0], 41);
  EXPECT_EQ(catalogue.JammerTypePct[1], 42);
  EXPECT_EQ(catalogue.CapacitorTypePct[0], 51);
  EXPECT_EQ(catalogue.DeflectorTypePct[0], 61);
}

struct TypePositionCase {
  std::string name;
  std::string records;  // added to a minimum file without weapons
  std::uint8_t firstTorpedo;
  std::uint8_t firstMissile;
};
// GoogleTest finds this by argument type and prints the name of the case in place of its raw
// bytes.
void PrintTo(const TypePositionCase& c, std::ostream* out) { *out << c.name; }

class TypePositions : public testing::TestWithParam<TypePositionCase> {};

TEST_P(TypePositions, FollowTheNamedWeapons) {
  Counts counts;
  counts.weapons = 0;
  // Beam takes position 0, so in the cases a 0 means that no name matched.
  const ComponentCatalogue catalogue = accepted(fileWith(counts) + record("Weapons", "Beam") + GetParam().records);
  EXPECT_EQ(catalogue.FirstTorpedoType, GetParam().firstTorpedo);
  EXPECT_EQ(catalogue.FirstCapitalMissileType, GetParam().firstMissile);
}

// In LaterOverrides the weapons stand at Beam 0, torpedo 1, missile 2, torpedo 3 and missile 4;
// the last match wins, hence 3 and 4. The lambda makes the case name part of the test name, so
// names must be unique and have no blanks.
INSTANTIATE_TEST_SUITE_P(
    Names, TypePositions,
    testing::Values(
        TypePositionCase{"NoneNamed", record("Weapons", "Torpedo"), 0, 0},
        TypePositionCase{"Both", record("Weapons", "Alpha Torpedo") + record("Weapons", "Jihad Missile"), 1, 2},
        TypePositionCase{"LaterOverrides",
                         record("Weapons", "Alpha Torpedo") + record("Weapons", "Jihad Missile") +
                             record("Weapons", "Alpha Torpedo") + record("Weapons", "Jihad Missile"),
                         3, 4},
        TypePositionCase{"ComparedExactly",
                         record("Weapons", "alpha torpedo") + record("Weapons", "Alpha Torpedo ") +
                             record("Weapons", " Jihad Missile") + record("Weapons", "Jihad missile"),
                         0, 0},
        TypePositionCase{"NamesOfOtherSectionsSetNothing",
                         record("Hull", "Alpha Torpedo") + record("Armour", "Alpha Torpedo") +
                             record("Shields", "Jihad Missile"),
                         0, 0}),
    [](const testing::TestParamInfo<TypePositionCase>& param) { return param.param.name; });

TEST(CatalogueReader, AlphaTorpedoAsTheFirstWeaponLeavesPositionZero) {
  Counts counts;
  counts.weapons = 0;
  const ComponentCatalogue catalogue =
      accepted(record("Weapons", "Alpha Torpedo") + record("Weapons", "Jihad Missile") + fileWith(counts));
  // The same 0 as when no torpedo is named: the catalogue alone does not tell the two apart.
  EXPECT_EQ(catalogue.FirstTorpedoType, 0);
  EXPECT_EQ(catalogue.FirstCapitalMissileType, 1);
}

TEST(CatalogueReader, DuplicateNamesAndOtherCharacterSetsAreKept) {
  Counts counts;
  counts.hull = 0;
  // The bytes FC and DF are not valid UTF-8 here; they are read as single-byte Western European
  // letters and stored as two bytes each. The literal is split before the e because a hex escape
  // would take it as one more digit.
  const std::string file = record("Hull", "Same") + record("Hull", "Same") + record("Hull", "Gr\xFC\xDF" "e") +
                           fileWith(counts);
  const ComponentCatalogue catalogue = accepted(file);
  EXPECT_EQ(catalogue.HullNames, (std::vector<std::string>{"Same", "Same", "Gr\xC3\xBC\xC3\x9F" "e"}));
}

// Gives each test an empty folder of its own, named after the test, so tests running side by side
// do not meet. write() puts a file there and returns its path.
class CatalogueFile : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("dravolux-catalogue-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what a run that was broken off may have left behind.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    std::error_code ignored;
    // Gives the owner access to the locked file again before the folder goes. Other tests have no
    // such file, so the error is ignored; the overloads with an error code also do not throw.
    std::filesystem::permissions(folder_ / "locked.dat", std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(folder_, ignored);
  }
  std::filesystem::path write(const std::string& name, std::string_view content) {
    const auto path = folder_ / name;
    // Binary mode keeps CR LF as given on every system. The stream is a temporary that closes at
    // the end of the statement, so the file is complete before its path is returned.
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  std::filesystem::path folder_;
};

// A missing file has a status of its own and a fixed text for the user, with a matching window
// title, and not the general wording for data file errors.
TEST_F(CatalogueFile, MissingFileHasItsOwnMessage) {
  const CatalogueRead result = readCatalogueFile(folder_ / "Kelvadro.dat");
  EXPECT_EQ(result.status, Status::Missing);
  EXPECT_EQ(result.message, "Kelvadro.dat data file not found!\r\nIt must be in the same folder as this program.");
  EXPECT_EQ(MissingDataFileTitle, "File not Found");
}

TEST_F(CatalogueFile, GoodFileIsRead) {
  const CatalogueRead result = readCatalogueFile(write("Kelvadro.dat", fileWith({})));
  EXPECT_EQ(result.status, Status::Read) << result.message;
  // A file on disk must give the same catalogue as the same text read from memory.
  EXPECT_EQ(result.catalogue, accepted(fileWith({})));
}

TEST_F(CatalogueFile, FaultNamesThePath) {
  // All other sections are missing as well, but the bad value in record 1 is met first and is the
  // one reported.
  const auto path = write("Kelvadro.dat", "\"Hull\",\"x\",1,256,0,0\r\n");
  const CatalogueRead result = readCatalogueFile(path);
  EXPECT_EQ(result.status, Status::Faulty);
  EXPECT_EQ(result.message,
            "Error in the data file \"" + path.string() + "\", record 1: \"Hull\" V2 is 256, outside 0 to 255.");
}

TEST_F(CatalogueFile, FolderInPlaceOfTheFileCannotBeRead) {
  std::filesystem::create_directory(folder_ / "Kelvadro.dat");
  const CatalogueRead result = readCatalogueFile(folder_ / "Kelvadro.dat");
  EXPECT_EQ(result.status, Status::CannotOpen);
  // Only the path is looked for, since the reason given for a folder may differ between systems.
  EXPECT_NE(result.message.find((folder_ / "Kelvadro.dat").string()), std::string::npos) << result.message;
}

TEST_F(CatalogueFile, FileWithoutReadPermissionCannotBeOpened) {
  const auto path = write("locked.dat", fileWith({}));
  std::filesystem::permissions(path, std::filesystem::perms::none);
  // Tries the file first, because some users, such as root, can read it in spite of its
  // permissions, and then there would be no failure to check.
  if (std::ifstream(path).is_open()) GTEST_SKIP() << "this user reads every file";
  const CatalogueRead result = readCatalogueFile(path);
  EXPECT_EQ(result.status, Status::CannotOpen);
  EXPECT_EQ(result.message, "Cannot open the data file \"" + path.string() + "\": Permission denied.");
}

}  // namespace
}  // namespace dravolux

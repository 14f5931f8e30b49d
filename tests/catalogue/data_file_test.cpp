// The component data file that ships with the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "catalogue/catalogue_reader.h"
#include "catalogue/item_reader.h"

namespace dravolux {
namespace {

// Built from the source directory the build defines, so the tests find the file from whatever
// working directory they run in.
const std::filesystem::path DataFile = std::filesystem::path(DRAVOLUX_SOURCE_DIR) / "data" / "Kelvadro.dat";

// Reads the file once for the whole suite; the tests share the result and get it only as a const
// reference.
class ShippedDataFile : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    const CatalogueRead read = readCatalogueFile(DataFile);
    // A failed ASSERT only returns from this function. The pointer then stays null, and SetUp
    // turns that into a failure of each test.
    ASSERT_EQ(read.status, CatalogueRead::Status::Read) << read.message;
    catalogue_ = new ComponentCatalogue(read.catalogue);
  }
  static void TearDownTestSuite() {
    delete catalogue_;
    // Back to null, so that a repeated run in the same process whose read fails does not meet a
    // dangling pointer.
    catalogue_ = nullptr;
  }
  // A fatal failure here keeps the test body from running, so catalogue() does not dereference
  // null.
  void SetUp() override { ASSERT_NE(catalogue_, nullptr); }
  static const ComponentCatalogue& catalogue() { return *catalogue_; }

 private:
  static inline ComponentCatalogue* catalogue_ = nullptr;
};

TEST_F(ShippedDataFile, FillsEveryTable) {
  const auto& c = catalogue();
  EXPECT_EQ(c.HullNames.size(), ComponentCatalogue::MaxHulls);
  EXPECT_EQ(c.ArmourNames.size(), ComponentCatalogue::MaxArmour);
  EXPECT_EQ(c.ShieldNames.size(), ComponentCatalogue::MaxShields);
  EXPECT_EQ(c.ComputerNames.size(), ComponentCatalogue::MaxComputers);
  EXPECT_EQ(c.JammerNames.size(), ComponentCatalogue::MaxJammers);
  EXPECT_EQ(c.CapacitorNames.size(), ComponentCatalogue::MaxCapacitors);
  EXPECT_EQ(c.DeflectorNames.size(), ComponentCatalogue::MaxDeflectors);
  EXPECT_EQ(c.WeaponNames.size(), ComponentCatalogue::MaxWeapons);
  // Twelve speeds reach a battle speed of 3: three movement steps every round.
  EXPECT_GE(c.SpeedNames.size(), 12u);
  EXPECT_EQ(c.TacticsNames.size(), 4u);
}

TEST_F(ShippedDataFile, WeaponsStandAsBeamsThenTorpedoesThenMissiles) {
  const auto& c = catalogue();
  // Fatal, because the lines below index the table by the two group starts.
  ASSERT_EQ(c.WeaponNames.size(), ComponentCatalogue::MaxWeapons);
  EXPECT_EQ(c.WeaponNames[c.FirstTorpedoType], "Alpha Torpedo");
  EXPECT_EQ(c.WeaponNames[c.FirstCapitalMissileType], "Jihad Missile");
  EXPECT_GT(c.FirstTorpedoType, 0);
  EXPECT_GT(c.FirstCapitalMissileType, c.FirstTorpedoType + 0);
  // With the position checks above, a count of one means that the name stands at the start of its
  // group and nowhere else.
  EXPECT_EQ(std::count(c.WeaponNames.begin(), c.WeaponNames.end(), "Alpha Torpedo"), 1);
  EXPECT_EQ(std::count(c.WeaponNames.begin(), c.WeaponNames.end(), "Jihad Missile"), 1);
  // The first torpedo's index is also the number of beams, so this is the end of the half-open
  // beam range.
  const auto beamsEnd = c.WeaponNames.begin() + c.FirstTorpedoType;
  EXPECT_TRUE(std::any_of(c.WeaponNames.begin(), beamsEnd, [](const std::string& name) {
    return name.ends_with("Sapper");
  })) << "no beam damages shields only";
  for (std::size_t p = 0; p < c.WeaponNames.size(); ++p) {
    EXPECT_GT(c.WeaponDamage[p], 0) << c.WeaponNames[p];
    EXPECT_LE(c.WeaponRange[p], 7) << c.WeaponNames[p];
    // Accuracy is checked from the first torpedo on; a beam may hold any value there.
    if (p >= c.FirstTorpedoType) {
      EXPECT_GE(c.WeaponAccuracy[p], 1) << c.WeaponNames[p];
      EXPECT_LE(c.WeaponAccuracy[p], 100) << c.WeaponNames[p];
      EXPECT_FALSE(c.WeaponNames[p].ends_with("Sapper")) << "a Sapper is a beam";
    }
  }
}

TEST_F(ShippedDataFile, ValuesStayWithinTheLimitsTheSideValuesNeed) {
  const auto& c = catalogue();
  for (std::size_t h = 0; h < c.HullNames.size(); ++h) EXPECT_GE(c.HullArmour[h], 1) << c.HullNames[h];
  // Going by the messages, -1 marks a fixed hull and 0 one that moves. The file must have at least
  // one of each.
  EXPECT_TRUE(std::find(c.HullFixed.begin(), c.HullFixed.end(), -1) != c.HullFixed.end()) << "no fixed hull";
  EXPECT_TRUE(std::find(c.HullFixed.begin(), c.HullFixed.end(), 0) != c.HullFixed.end()) << "no hull moves";
  // Every table is full, so every entry is one the file gives.
  const auto within = [](const auto& table, int least, int most) {
    // Both ends are allowed: for capacitors 150 passes and 151 fails.
    return std::all_of(table.begin(), table.end(), [&](auto value) { return value >= least && value <= most; });
  };
  EXPECT_TRUE(within(c.ComputerTypePct, 1, 100));
  EXPECT_TRUE(within(c.JammerTypePct, 1, 100));
  EXPECT_TRUE(within(c.DeflectorTypePct, 1, 100));
  // At 150 a single capacitor gives a factor of 250, which is also the cap for stacked ones.
  EXPECT_TRUE(within(c.CapacitorTypePct, 1, 150));
  EXPECT_TRUE(within(c.ArmourValue, 1, 100'000));
  EXPECT_TRUE(within(c.ShieldValue, 1, 100'000));
  // Unlike the main values above, the shields an armour type adds, and the armour a shield type
  // adds, may be 0.
  EXPECT_TRUE(within(c.ArmourShields, 0, 100'000));
  EXPECT_TRUE(within(c.ShieldArmour, 0, 100'000));
}

TEST_F(ShippedDataFile, NamesFitTheirLists) {
  const auto& c = catalogue();
  // Pointers, since an initializer list of the tables themselves would copy each one.
  for (const auto* names : {&c.HullNames, &c.SpeedNames, &c.TacticsNames, &c.ArmourNames, &c.ShieldNames,
                            &c.ComputerNames, &c.JammerNames, &c.CapacitorNames, &c.DeflectorNames,
                            &c.WeaponNames}) {
    for (const auto& name : *names) {
      EXPECT_FALSE(name.empty());
      // size() counts bytes, so a letter that takes two bytes in UTF-8 uses up two of the 18.
      EXPECT_LE(name.size(), 18u) << name;
    }
  }
}

std::string fileBytes() {
  // Binary mode, because text mode on Windows would turn CR LF into LF and hide the line ends
  // under test. If the file cannot be opened, the result is an empty string.
  std::ifstream in(DataFile, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ShippedDataFileForm, OneRecordALineWithCrLf) {
  const std::string bytes = fileBytes();
  ASSERT_FALSE(bytes.empty());
  EXPECT_TRUE(bytes.ends_with("\r\n"));
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // The test for i == 0 comes first, so that bytes[i - 1] is not read before the start of the
    // text.
    const bool lineFeedAlone = bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r');
    const bool carriageReturnAlone = bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n');
    ASSERT_FALSE(lineFeedAlone || carriageReturnAlone) << "a line end other than CR LF at byte " << i;
  }
  // Six items a line, so every record starts on a line of its own.
  std::size_t lineStart = 0;
  while (lineStart < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", lineStart);
    ItemReader line(std::string_view(bytes).substr(lineStart, end - lineStart));
    std::size_t items = 0;
    while (!line.atEnd()) {
      // The text is dropped; the call is made to move past one item so that it can be counted.
      line.readText();
      ++items;
    }
    EXPECT_EQ(items, 6u) << bytes.substr(lineStart, end - lineStart);
    lineStart = end + 2;
  }
}

TEST(ShippedDataFileForm, CommentHeadsEverySection) {
  ItemReader reader(fileBytes());
  std::vector<std::string> seen;
  std::string lastComment;
  while (!reader.atEnd()) {
    const std::string word = reader.readText();
    // Skips the other five items of the six-item record, so that the next pass starts at a
    // record's first word again.
    for (int i = 0; i < 5; ++i) reader.readText();
    if (word.starts_with('*')) {
      // Only the latest comment counts: after "*Hull" the first Hull record passes, but another
      // comment between the two would make it fail.
      lastComment = word.substr(1);
    } else if (std::find(seen.begin(), seen.end(), word) == seen.end()) {
      EXPECT_EQ(lastComment, word) << "the \"" << word << "\" section has no comment record before it";
      seen.push_back(word);
    }
  }
  // The words stand in order of first appearance, so this checks the order of the sections as well
  // as their names.
  EXPECT_EQ(seen, (std::vector<std::string>{"Hull", "Speed", "Tactics", "Armour", "Shields", "Computers", "Jammers",
                                             "Capacitors", "Deflectors", "Weapons"}));
}

}  // namespace
}  // namespace dravolux

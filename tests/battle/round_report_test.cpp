/*
 * Pins what is shown after a round: the progress caption and bar, the result caption of a side and
 * the summary pages cut from the log. The plain functions are first tested alone with tables of
 * cases. The fixture then passes a prepared state and log through ReportRound and reads back what
 * reached a RecordingView, which also supplies the answers to the pages. Log texts come from
 * logOfLength, so the position of their line feeds, where a page may end, is known beforehand.
 */
#include "battle/round_report.h"

#include <gtest/gtest.h>

#include <string>

#include "battle_test_support.h"

namespace dravolux {
namespace {

TEST(RoundReport, ProgressCaptionHasTwoBlanksBeforeTheRound) {
  EXPECT_EQ(progressCaption(1), "Battle Round  1");
  EXPECT_EQ(progressCaption(32'767), "Battle Round  32767");
}

TEST(RoundReport, OneTurnBarCountsRoundsInSixteenths) {
  BattleState state;
  state.MaxRounds = 16;
  const struct {
    std::int32_t round;
    // Round / 16 x 100, for example 6 / 16 x 100 = 37.5. All three values are exact in binary, so
    // they can be compared with equality.
    double bar;
  } cases[] = {{1, 6.25}, {6, 37.5}, {16, 100.0}};
  for (const auto& c : cases) {
    state.Round = c.round;
    EXPECT_EQ(progressValue(state, {100, 100}), c.bar) << c.round;
  }
}

// Starting armour is ships times armour per ship, and the bar is cut to whole percent: 1,234 of 10
// x 1,000 is 12.34, shown as 12. When the starting armour is 0 there is nothing to divide by, so
// the ships left decide between 0 and 100.
TEST(RoundReport, ToTheDeathBarShowsTheLargerShareOfStartingArmourLost) {
  const struct {
    const char* what;
    std::int32_t ships[2];
    std::int32_t shipsLeft[2];
    std::int32_t fleetArmour[2];
    std::int32_t armourPerShip[2];
    double bar;
  } cases[] = {
      {"1,234 of 10,000 lost by A", {10, 10}, {10, 10}, {8'766, 9'000}, {1'000, 1'000}, 12},
      {"the larger is B's", {10, 10}, {10, 10}, {9'000, 8'766}, {1'000, 1'000}, 12},
      {"1.5 of 2 billion lost, formed in 64 bits", {1, 1}, {1, 1}, {500'000'000, 2'000'000'000},
       {2'000'000'000, 2'000'000'000}, 75},
      {"an eliminated side", {10, 10}, {0, 10}, {0, 10'000}, {1'000, 1'000}, 100},
      {"no armour per ship, still fighting", {10, 10}, {10, 10}, {0, 10'000}, {0, 1'000}, 0},
      {"no armour per ship, eliminated", {10, 10}, {0, 10}, {0, 10'000}, {0, 1'000}, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BattleState state;
    // With this limit the bar follows the armour and not the round; 40 / 32,767 would be only
    // about 0.1 percent.
    state.MaxRounds = 32'767;
    state.Round = 40;
    for (int side = 0; side < 2; ++side) {
      state.Ships[side] = static_cast<std::int16_t>(c.ships[side]);
      state.ShipsLeft[side] = c.shipsLeft[side];
      state.FleetArmour[side] = c.fleetArmour[side];
    }
    EXPECT_EQ(progressValue(state, {c.armourPerShip[0], c.armourPerShip[1]}), c.bar);
  }
}

// The figure after @ is the share of armour lost, cut down and not rounded: 770 of 10 x 100 left
// gives 23, and 999 of 1,000 left gives 0 but still shows the suffix. Only an undamaged fleet
// drops it. With no ships left the armour is ignored, even 5,000 of it.
TEST(RoundReport, ResultCaptions) {
  const struct {
    int side;
    std::int32_t shipsLeft, fleetArmour, armourPerShip;
    const char* caption;
  } cases[] = {
      {0, 10, 1'000, 100, "Side \"A\": 10"},
      {0, 10, 770, 100, "Side \"A\": 10@23%"},
      // 29 / 100 x 100 lies just below 29 in double precision.
      {0, 10, 710, 100, "Side \"A\": 10@28%"},
      {1, 1, 999, 1'000, "Side \"B\": 1@0%"},
      {1, 0, 0, 1'000, "Side \"B\" Eliminated!"},
      {0, 0, 5'000, 1'000, "Side \"A\" Eliminated!"},
  };
  for (const auto& c : cases) EXPECT_EQ(resultCaption(c.side, c.shipsLeft, c.fleetArmour, c.armourPerShip), c.caption);
}

// Lines of `width` characters each, CR LF included, as many as fit in `length`, then filler.
std::string logOfLength(std::size_t length, std::size_t width = 50) {
  std::string text;
  while (text.size() + width <= length) text += std::string(width - 2, 'x') + "\r\n";
  // Fewer than `width` characters are missing at this point. Length 1,001 with width 50 gives 20
  // full lines and a single y.
  text += std::string(length - text.size(), 'y');
  return text;
}

TEST(RoundReport, SummaryPageSplitsOnlyPastOneThousandCharacters) {
  const std::string exactly = logOfLength(1'000);
  auto pages = summaryPages(exactly, 7);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].title, "Battle Round 7 Summary");
  EXPECT_EQ(pages[0].prompt, exactly);

  // 1,001 characters: page 1 ends with the line feed at character 1,000.
  const std::string longer = logOfLength(1'001);
  pages = summaryPages(longer, 7);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].title, "Battle Round 7 Summary  (Page 1/2)");
  EXPECT_EQ(pages[1].title, "Battle Round 7 Summary  (Page 2/2)");
  EXPECT_EQ(pages[0].prompt, longer.substr(0, 1'000));
  EXPECT_EQ(pages[1].prompt, "y");
}

TEST(RoundReport, SecondPageHoldsTheRestHoweverLong) {
  const std::string text = logOfLength(3'000, 30);
  const auto pages = summaryPages(text, 2);
  ASSERT_EQ(pages.size(), 2u);
  // The last line feed at or before character 1,000 ends line 33 (990 characters).
  EXPECT_EQ(pages[0].prompt, text.substr(0, 990));
  // 2,010 characters are left, more than twice the first page, and still there is no third page.
  EXPECT_EQ(pages[1].prompt, text.substr(990));
}

// The only line feed is character 1,202, too late to end the first page, so the cut falls at 1,000
// in the middle of the line.
TEST(RoundReport, WithoutALineFeedTheFirstPageTakesOneThousandCharacters) {
  const std::string text = std::string(1'200, 'z') + "\r\n";
  const auto pages = summaryPages(text, 3);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].prompt, std::string(1'000, 'z'));
  EXPECT_EQ(pages[1].prompt, std::string(200, 'z') + "\r\n");
}

TEST(RoundReport, PagesCountCharactersNotBytes) {
  // 999 two-byte characters and a line feed are 1,000 characters: one page.
  std::string text;
  for (int i = 0; i < 999; ++i) text += "\xC3\xA9";
  text += "\n";
  // The text is 1,999 bytes long here, so a limit counted in bytes would already split it.
  EXPECT_EQ(summaryPages(text, 1).size(), 1u);
  text += "\xC3\xA9";
  const auto pages = summaryPages(text, 1);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[1].prompt, "\xC3\xA9");
}

TEST(RoundReport, EmptyLogReportsNoActions) {
  const auto pages = summaryPages("", 12);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].title, "Battle Round 12 Summary");
  EXPECT_EQ(pages[0].prompt, "No actions to report.");
}

// A battle in round 6 of 16 with side B eliminated and a log one character too long for a single
// page. A test sets the view's tick and answers before it calls report().
class ReportRoundTest : public ::testing::Test {
 protected:
  ReportRoundTest() {
    state.MaxRounds = 16;
    state.Round = 6;
    state.Ships = {10, 10};
    state.ShipsLeft = {10, 0};
    state.FleetArmour = {770, 0};
    log.LogText = logOfLength(1'001);
  }
  void report() { ReportRound(state, log, {100, 100}, view); }

  BattleState state;
  // The first test expects this 9 back, which shows that the number is left alone together with
  // the text.
  BattleLog log{"", 9};
  RecordingView view;
};

TEST_F(ReportRoundTest, ShowsProgressAndResultsAndKeepsTheLogWithoutStepByStep) {
  report();
  // The whole list is compared, so the order of the four calls counts and any further event fails
  // the test.
  EXPECT_EQ(view.events, (std::vector<std::string>{"progress Battle Round  6", "bar 37.500000",
                                                   "result 0 Side \"A\": 10@23%", "result 1 Side \"B\" Eliminated!"}));
  EXPECT_EQ(log.LogText.size(), 1'001u);
  EXPECT_EQ(log.LogNo, 9);
}

// No answers are queued, and both pages appear, so the view's reply without an answer is not a
// cancel.
TEST_F(ReportRoundTest, StepByStepShowsBothPagesAndEmptiesTheLog) {
  view.stepByStep = true;
  report();
  ASSERT_EQ(view.pages.size(), 2u);
  EXPECT_EQ(view.pages[1].title, "Battle Round 6 Summary  (Page 2/2)");
  EXPECT_TRUE(view.stepByStep);
  EXPECT_EQ(log.LogText, "");
}

TEST_F(ReportRoundTest, CancelOnTheFirstPageUnticksStepByStepAndEmptiesTheLog) {
  view.stepByStep = true;
  // 2 is the Cancel answer. It stops the summary before page 2, yet the log is emptied as if
  // everything had been read.
  view.answers = {2};
  report();
  ASSERT_EQ(view.pages.size(), 1u);
  EXPECT_EQ(view.pages[0].title, "Battle Round 6 Summary  (Page 1/2)");
  EXPECT_EQ(view.events.back(), "untick");
  EXPECT_FALSE(view.stepByStep);
  EXPECT_EQ(log.LogText, "");
  // Later rounds show no pages.
  log.LogText = "1) Side \"A\" moved to column 3. Range now 6.\r\n";
  report();
  // Still the one page of the first call: the tick was taken away in the view itself, so it stays
  // off for the next round.
  EXPECT_EQ(view.pages.size(), 1u);
}

}  // namespace
}  // namespace dravolux

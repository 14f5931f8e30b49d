// The parts of battle-replay that the hand-worked replays reach only in part: the JSON it writes
// (every escape, every kind of number, members in the order given) and the scripted answers of
// message boxes and file dialogs.

#include <gtest/gtest.h>

#include <QString>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "json_value.h"
#include "replay_dialogs.h"
#include "ui/controls/open_windows.h"
#include "ui/services/dialog_service.h"

namespace dravolux::replay {
namespace {

TEST(ReplayJson, EscapesWhatJsonRequiresAndKeepsUtf8) {
  struct Case {
    const char* name;
    std::string utf8;
    std::string json;
  };
  const std::vector<Case> cases = {
      {"quotes and backslash", "Side \"A\" \\ B", R"("Side \"A\" \\ B")"},
      {"CR LF and tab", "1) x.\r\n\tend", R"("1) x.\r\n\tend")"},
      {"other control characters", std::string("a\x01""b\x1f""c\0d", 7), R"("a\u0001b\u001fc\u0000d")"},
      {"not control characters", "\x20~\x7f", "\"\x20~\x7f\""},
      {"non-ASCII stays UTF-8", "Fl\xc3\xbc""gel \xe2\x82\xac \xf0\x9f\x9a\x80",
       "\"Fl\xc3\xbc""gel \xe2\x82\xac \xf0\x9f\x9a\x80\""},
      {"empty", "", R"("")"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JsonValue::fromUtf8(c.utf8).text(), c.json) << c.name;
    const QString text = QString::fromUtf8(c.utf8.data(), static_cast<qsizetype>(c.utf8.size()));
    EXPECT_EQ(JsonValue::string(text).text(), c.json) << c.name;
  }
}

// A battle log is written straight out in slices; the escapes that straddle a slice's edge must
// come out as they would in one piece.
TEST(ReplayJson, TextWrittenStraightOutEqualsTheValue) {
  std::string log;
  while (log.size() < 200'000) log += "12) Side \"B\" fired No.3 Fl\xc3\xbc""gel\t\\ at range 7.\r\n\x01";
  for (const std::string& text : {std::string(), std::string("a\"b"), log}) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    JsonValue::writeString(file, text);
    std::string written(static_cast<std::size_t>(std::ftell(file)), '\0');
    std::rewind(file);
    ASSERT_EQ(std::fread(written.data(), 1, written.size(), file), written.size());
    std::fclose(file);
    EXPECT_EQ(written, JsonValue::fromUtf8(text).text()) << text.size() << " bytes";
  }
}

TEST(ReplayJson, WritesNumbersAsJsonNumbers) {
  struct Case {
    double value;
    const char* json;
  };
  // The progress bar's values: fractions in their shortest exact form, whole numbers without one.
  for (const Case& c : std::vector<Case>{{6.25, "6.25"},
                                         {37.5, "37.5"},
                                         {93.75, "93.75"},
                                         {100.0, "100"},
                                         {0.0, "0"},
                                         {-0.0, "0"},
                                         {52.0, "52"},
                                         {0.1, "0.1"}}) {
    EXPECT_EQ(JsonValue::number(c.value).text(), c.json) << c.value;
  }
  EXPECT_EQ(JsonValue::number(std::int64_t{-1}).text(), "-1");
  EXPECT_EQ(JsonValue::number(std::numeric_limits<std::int64_t>::min()).text(), "-9223372036854775808");
  EXPECT_EQ(JsonValue::numbers(std::vector<std::uint8_t>{0, 255}).text(), "[0,255]");
}

TEST(ReplayJson, KeepsMembersInTheOrderGiven) {
  const JsonValue object = JsonValue::object({{"event", JsonValue::fromUtf8("end")},
                                              {"caption", JsonValue::fromUtf8("x")},
                                              {"bar", JsonValue::number(100.0)},
                                              {"results", JsonValue::array({})}});
  EXPECT_EQ(object.text(), R"({"event":"end","caption":"x","bar":100,"results":[]})");
}

class ReplayAnswers : public ::testing::Test {
 protected:
  ReplayDialogs dialogs(std::vector<std::uint8_t> answers) {
    return ReplayDialogs(openWindows_, std::move(answers),
                         [this](const std::string& line) { lines_.push_back(line); });
  }
  static MessageRequest box(std::int16_t buttons) {
    return MessageRequest{QStringLiteral("first\r\nsecond"), QStringLiteral("Title"), buttons};
  }

  OpenWindows openWindows_;
  std::vector<std::string> lines_;
};

TEST_F(ReplayAnswers, UsesTheListInOrderThenEachBoxsUsualAnswer) {
  ReplayDialogs replay = dialogs({AnswerYes, AnswerCancel});
  struct Shown {
    std::int16_t buttons;
    std::uint8_t answer;
  };
  // The first two from the list, the others once it is used up.
  const std::vector<Shown> shown = {{51, AnswerYes}, {1, AnswerCancel}, {51, AnswerNo}, {0, AnswerOk},
                                    {1, AnswerOk},   {16, AnswerOk},    {51, AnswerNo}};
  for (const Shown& s : shown) EXPECT_EQ(replay.showMessage(box(s.buttons)), s.answer) << s.buttons;

  // One event a box, printed as it is shown; with no window yet, progress and results are empty.
  ASSERT_EQ(lines_.size(), shown.size());
  EXPECT_EQ(lines_[0],
            R"({"event":"message","buttons":51,"title":"Title","prompt":"first\r\nsecond","progress":"",)"
            R"("bar":0,"results":["",""]})");
  EXPECT_NE(lines_[3].find(R"("buttons":0,)"), std::string::npos) << lines_[3];
}

TEST_F(ReplayAnswers, ChoosesEachFileOnceAndCancelsEveryOtherDialog) {
  ReplayDialogs replay = dialogs({});
  FileRequest open;
  open.kind = FileDialogKind::Open;
  FileRequest save;
  save.kind = FileDialogKind::Save;
  EXPECT_EQ(replay.showFile(open), std::nullopt);
  replay.chooseNextOpen(QStringLiteral("in.kvb"));
  replay.chooseNextSave(QStringLiteral("out.kvb"));
  EXPECT_EQ(replay.showFile(save), QStringLiteral("out.kvb"));
  EXPECT_EQ(replay.showFile(open), QStringLiteral("in.kvb"));
  EXPECT_EQ(replay.showFile(open), std::nullopt);
  EXPECT_EQ(replay.showFile(save), std::nullopt);
  EXPECT_TRUE(lines_.empty());
}

}  // namespace
}  // namespace dravolux::replay

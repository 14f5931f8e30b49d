// Runs battle-replay on the hand-worked cases beside this file and compares its events with the
// expected ones: the same events in the same order, the same fields, texts exactly, numbers as
// numbers; then each line byte for byte, which also holds the order of the fields, the form of every
// number (100, not 100.0) and of every escape. Each expected file was worked out from the rules (see
// its .derivation.md), not taken from the program's output.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// DRAVOLUX_SOURCE_DIR has to be a plain string literal, because the compiler joins it to the path
// that follows.
const QString CaseFolder = QStringLiteral(DRAVOLUX_SOURCE_DIR "/tests/replay");
// Saved battles go here, apart from the inputs in CaseFolder. The path has to be absolute: the
// replay runs with CaseFolder as its working directory while the test reads the file from its own,
// and a relative path would name two different places.
const QString OutputFolder = QStringLiteral(REPLAY_OUTPUT_DIR);

// The -1 stands until a run has ended normally. No case expects it (they expect 0, 1 or 2), so a
// replay that did not start, crashed or ran too long fails on its status.
struct RunResult {
  int exitStatus = -1;
  QByteArray standardOutput;
  QByteArray standardError;
};

// The replay runs from the case folder, so files are named as the arguments give them.
RunResult runReplay(const QStringList& arguments) {
  QProcess process;
  // Has to come before start(), since a process takes its working directory when it is launched.
  // Names such as "one_turn_beams_torpedoes.dat" are looked up from there.
  process.setWorkingDirectory(CaseFolder);
  process.start(QStringLiteral(BATTLE_REPLAY_PATH), arguments);
  RunResult result;
  // False also when the program could not be started, not just after two minutes. The early return
  // leaves the output empty and the status at -1; a process still running is killed when the
  // QProcess goes out of scope.
  if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit) return result;
  result.exitStatus = process.exitCode();
  // QProcess gathers both channels while it waits, so a long log cannot fill a pipe and stall the
  // replay before it is read here.
  result.standardOutput = process.readAllStandardOutput();
  result.standardError = process.readAllStandardError();
  return result;
}

// A file that cannot be opened gives the same empty array as an empty one, so a caller that needs
// the content has to check for emptiness itself.
QByteArray fileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One event a line. "a\nb\n" splits into "a", "b" and "", and the last is dropped; an empty text
// gives one empty piece and so ends as an empty list. Just one piece is removed, so a blank line
// elsewhere stays and later fails as an event that is no JSON object.
QList<QByteArray> eventLines(const QByteArray& text) {
  QList<QByteArray> lines = text.split('\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

// Text for failure messages. Seventeen significant digits are enough to tell any two different
// doubles apart, at the price of 0.1 appearing as 0.10000000000000001. A key absent from an object
// arrives here as an undefined value, hence "(missing)".
std::string show(const QJsonValue& value) {
  if (value.isString()) return '"' + value.toString().toStdString() + '"';
  if (value.isDouble()) return QString::number(value.toDouble(), 'g', 17).toStdString();
  if (value.isArray()) return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact).toStdString();
  if (value.isObject()) return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact).toStdString();
  if (value.isUndefined()) return "(missing)";
  return value.isBool() ? (value.toBool() ? "true" : "false") : "null";
}

// The first place where the two values differ, as "path: actual, expected"; nothing when equal.
std::optional<std::string> firstDifference(const QJsonValue& actual, const QJsonValue& expected,
                                           const std::string& path) {
  const auto differ = [&] { return path + ": " + show(actual) + ", expected " + show(expected); };
  // Also catches a field present on one side alone, since the absent one is undefined, and a
  // number written as a string, such as "100" for 100.
  if (actual.type() != expected.type()) return differ();
  if (actual.isObject()) {
    const QJsonObject a = actual.toObject();
    const QJsonObject e = expected.toObject();
    // The expected keys come first, then those found just in the actual object, so both a missing
    // and a surplus field are reported. QJsonObject does not keep the order of fields as written;
    // a wrong order passes here and is left to the byte comparison in the test.
    QStringList keys = e.keys();
    for (const QString& key : a.keys()) {
      if (!e.contains(key)) keys.append(key);
    }
    for (const QString& key : keys) {
      // The path grows with the descent: if the third event lacks "bar", the result reads "event
      // 3.bar: (missing), expected 100".
      if (auto d = firstDifference(a.value(key), e.value(key), path + "." + key.toStdString())) return d;
    }
    return std::nullopt;
  }
  if (actual.isArray()) {
    const QJsonArray a = actual.toArray();
    const QJsonArray e = expected.toArray();
    // Arrays of different length are shown whole. The check also keeps the loop below, which
    // counts by the actual array, within the expected one.
    if (a.size() != e.size()) return differ();
    for (qsizetype i = 0; i < a.size(); ++i) {
      if (auto d = firstDifference(a.at(i), e.at(i), path + "[" + std::to_string(i) + "]")) return d;
    }
    return std::nullopt;
  }
  // Numbers are compared as doubles, so 100 and 100.0 count as equal here.
  if (actual.isDouble() ? actual.toDouble() != expected.toDouble() : actual != expected) return differ();
  return std::nullopt;
}

// savedCopyOf comes last and has a default, so cases without a saved file can leave it out of
// their braces.
struct ReplayCase {
  const char* name;
  QStringList arguments;
  const char* expected;
  int exitStatus;
  // With --save: the file the replay saved must hold exactly the bytes of this battle file.
  const char* savedCopyOf = nullptr;
};

// GoogleTest prints a parameter through this operator; without it, a failing case would be shown
// as raw bytes.
std::ostream& operator<<(std::ostream& out, const ReplayCase& replayCase) { return out << replayCase.name; }

// The case name keeps the files of different cases apart: "one_turn_beams_torpedoes" saves to
// "one_turn_beams_torpedoes.saved.kvb" in OutputFolder.
QString savedPath(const ReplayCase& replayCase) {
  return OutputFolder + QLatin1Char('/') + QString::fromLatin1(replayCase.name) +
         QStringLiteral(".saved.kvb");
}

class Replay : public ::testing::TestWithParam<ReplayCase> {};

TEST_P(Replay, PrintsTheHandWorkedEvents) {
  const ReplayCase& replayCase = GetParam();
  QStringList arguments = replayCase.arguments;
  if (replayCase.savedCopyOf != nullptr) {
    // A copy left by an earlier run would let a replay that saves nothing pass the comparison at
    // the end.
    QFile::remove(savedPath(replayCase));
    arguments << QStringLiteral("--save") << savedPath(replayCase);
  }
  const RunResult run = runReplay(arguments);
  // Cases that expect status 1 go on from here too: their events are compared like the others.
  ASSERT_EQ(run.exitStatus, replayCase.exitStatus) << run.standardError.toStdString();

  const QList<QByteArray> actual = eventLines(run.standardOutput);
  const QList<QByteArray> expected =
      eventLines(fileBytes(CaseFolder + QLatin1Char('/') + QString::fromLatin1(replayCase.expected)));
  // Guards against an expected file that is absent or empty; together with a silent replay it
  // would give the loop nothing to do and the test would pass.
  ASSERT_FALSE(expected.isEmpty());
  // Runs to the end of the longer list. With 3 events printed and 4 expected, i = 3 stops at
  // "missing event 4". The two assertions also keep the indexing below in range.
  for (qsizetype i = 0; i < std::max(actual.size(), expected.size()); ++i) {
    ASSERT_LT(i, actual.size()) << "missing event " << i + 1 << ": " << expected[i].toStdString();
    ASSERT_LT(i, expected.size()) << "unexpected event " << i + 1 << ": " << actual[i].toStdString();
    QJsonParseError error;
    const QJsonDocument event = QJsonDocument::fromJson(actual[i], &error);
    ASSERT_TRUE(event.isObject()) << "event " << i + 1 << " is no JSON object ("
                                  << error.errorString().toStdString() << "): " << actual[i].toStdString();
    const QJsonDocument wanted = QJsonDocument::fromJson(expected[i]);
    ASSERT_TRUE(wanted.isObject()) << "expected line " << i + 1;
    const auto difference =
        firstDifference(event.object(), wanted.object(), "event " + std::to_string(i + 1));
    EXPECT_FALSE(difference) << *difference;
    // Bytes are compared just when the parsed values agree, so one wrong value is reported once,
    // with its path, and a failure here points to the form of the line alone.
    if (!difference) {
      EXPECT_EQ(actual[i].toStdString(), expected[i].toStdString()) << "event " << i + 1 << " as written";
    }
  }

  if (replayCase.savedCopyOf != nullptr) {
    EXPECT_EQ(fileBytes(savedPath(replayCase)),
              fileBytes(CaseFolder + QLatin1Char('/') + QString::fromLatin1(replayCase.savedCopyOf)));
  }
}

// The last argument turns the case name into part of the test name, so names must be unique and
// hold just letters, digits and underscores. The three step_by_step cases share a data file and a
// battle and differ in their answers, so a change to either file affects three expected files. A
// battle file that is missing or unreadable still ends with status 0; a data file that is missing
// or faulty ends with 1.
INSTANTIATE_TEST_SUITE_P(
    HandWorked, Replay,
    ::testing::Values(
        ReplayCase{"one_turn_beams_torpedoes",
                   {"--data", "one_turn_beams_torpedoes.dat", "--battle", "one_turn_beams_torpedoes.kvb",
                    "--seed", "56"},
                   "one_turn_beams_torpedoes.expected.jsonl",
                   0,
                   "one_turn_beams_torpedoes.kvb"},
        ReplayCase{"step_by_step_two_pages",
                   {"--data", "step_by_step_two_pages.dat", "--battle", "step_by_step_two_pages.kvb",
                    "--to-the-death", "--step"},
                   "step_by_step_two_pages.expected.jsonl",
                   0},
        ReplayCase{"step_by_step_cancelled",
                   {"--data", "step_by_step_two_pages.dat", "--battle", "step_by_step_two_pages.kvb",
                    "--to-the-death", "--step", "--answers", "2"},
                   "step_by_step_cancelled.expected.jsonl",
                   0},
        ReplayCase{"step_by_step_second_page_cancelled",
                   {"--data", "step_by_step_two_pages.dat", "--battle", "step_by_step_two_pages.kvb",
                    "--to-the-death", "--step", "--answers", "1,2"},
                   "step_by_step_second_page_cancelled.expected.jsonl",
                   0},
        ReplayCase{"dampener_step_pages",
                   {"--data", "dampener_step_pages.dat", "--battle", "dampener_step_pages.kvb", "--dampener",
                    "--step"},
                   "dampener_step_pages.expected.jsonl",
                   0},
        ReplayCase{"unreadable_battle_file",
                   {"--data", "one_turn_beams_torpedoes.dat", "--battle", "unreadable_battle_file.kvb",
                    "--no-calculate"},
                   "unreadable_battle_file.expected.jsonl",
                   0},
        ReplayCase{"missing_battle_file",
                   {"--data", "one_turn_beams_torpedoes.dat", "--battle", "no_such_battle.kvb"},
                   "missing_battle_file.expected.jsonl",
                   0},
        ReplayCase{"number_too_large",
                   {"--data", "number_too_large.dat", "--battle", "number_too_large.kvb"},
                   "number_too_large.expected.jsonl",
                   0},
        ReplayCase{
            "faulty_data_file", {"--data", "faulty_data_file.dat"}, "faulty_data_file.expected.jsonl", 1},
        ReplayCase{
            "missing_data_file", {"--data", "no_such_file.dat"}, "missing_data_file.expected.jsonl", 1}),
    [](const ::testing::TestParamInfo<ReplayCase>& param) { return std::string(param.param.name); });

// --no-log leaves out the end event's "log" and nothing else: every other event, and the end event's
// other fields in their order, are those of the same run with the log.
TEST(ReplayNoLog, LeavesOutOnlyTheLog) {
  const QStringList arguments = {"--data",         "step_by_step_two_pages.dat",
                                 "--battle",       "step_by_step_two_pages.kvb",
                                 "--to-the-death", "--step",
                                 "--answers",      "2"};
  const RunResult withLog = runReplay(arguments);
  // The list is copied first because << appends to the list it is given.
  const RunResult withoutLog = runReplay(QStringList(arguments) << QStringLiteral("--no-log"));
  ASSERT_EQ(withLog.exitStatus, 0);
  ASSERT_EQ(withoutLog.exitStatus, 0);

  QList<QByteArray> expected = eventLines(withLog.standardOutput);
  ASSERT_FALSE(expected.isEmpty());
  // A reference into the list, so that cutting the log from it below changes what the final
  // comparison expects.
  QByteArray& end = expected.last();
  ASSERT_TRUE(end.startsWith(R"({"event":"end",)")) << end.toStdString();
  // A quote inside a JSON string is escaped, so this pattern cannot match within a caption or
  // other text.
  const qsizetype log = end.indexOf(R"(,"log":)");
  ASSERT_GT(log, 0);
  // An empty log would leave exactly ten bytes, ,"log":""} with its closing brace; more than ten
  // means that the log holds text.
  ASSERT_GT(end.size() - log, qsizetype{10}) << "the log of this run is not empty";
  // Everything from the log on is dropped and the closing brace put back, which works because
  // "log" is the last field.
  end = end.left(log) + '}';
  EXPECT_EQ(eventLines(withoutLog.standardOutput), expected);
}

struct UsageCase {
  const char* name;
  QStringList arguments;
};

std::ostream& operator<<(std::ostream& out, const UsageCase& usageCase) { return out << usageCase.name; }

class ReplayUsage : public ::testing::TestWithParam<UsageCase> {};

// Counting one line end and finding it at the end proves that the message is a single line, even
// where the refused argument itself contains a line end.
TEST_P(ReplayUsage, RefusesWithOneLineAndStatus2) {
  const RunResult run = runReplay(GetParam().arguments);
  EXPECT_EQ(run.exitStatus, 2);
  EXPECT_TRUE(run.standardOutput.isEmpty()) << run.standardOutput.toStdString();
  EXPECT_TRUE(run.standardError.startsWith("battle-replay: ")) << run.standardError.toStdString();
  EXPECT_EQ(run.standardError.count('\n'), 1) << run.standardError.toStdString();
  EXPECT_TRUE(run.standardError.endsWith('\n'));
}

// The limits are tried one step beyond: 18446744073709551616 is 2 to the power of 64, one more
// than an unsigned 64-bit seed can hold, and 256 is one more than a byte can.
INSTANTIATE_TEST_SUITE_P(
    BadArguments, ReplayUsage,
    ::testing::Values(
        UsageCase{"NoArguments", {}}, UsageCase{"NoDataFile", {"--battle", "one_turn_beams_torpedoes.kvb"}},
        UsageCase{"ValueMissing", {"--data"}},
        UsageCase{"UnknownOption", {"--data", "one_turn_beams_torpedoes.dat", "--fast"}},
        UsageCase{"NegativeSeed", {"--data", "one_turn_beams_torpedoes.dat", "--seed", "-1"}},
        UsageCase{"SeedBeyond64Bits",
                  {"--data", "one_turn_beams_torpedoes.dat", "--seed", "18446744073709551616"}},
        UsageCase{"EmptyAnswer", {"--data", "one_turn_beams_torpedoes.dat", "--answers", "1,,7"}},
        UsageCase{"AnswerBeyondAByte", {"--data", "one_turn_beams_torpedoes.dat", "--answers", "256"}},
        UsageCase{"SeedNotANumber", {"--data", "one_turn_beams_torpedoes.dat", "--seed", "12x"}},
        UsageCase{"AnswerListEndsInComma", {"--data", "one_turn_beams_torpedoes.dat", "--answers", "1,"}},
        UsageCase{"AnswersValueMissing", {"--data", "one_turn_beams_torpedoes.dat", "--answers"}},
        UsageCase{"UnknownOptionWithLineEnd", {"--data", "one_turn_beams_torpedoes.dat", "--fast\nslow"}},
        UsageCase{"BadSeedWithLineEnd", {"--data", "one_turn_beams_torpedoes.dat", "--seed", "1\r\n2"}},
        UsageCase{"OptionTwice", {"--data", "a.dat", "--data", "b.dat"}}),
    [](const ::testing::TestParamInfo<UsageCase>& param) { return std::string(param.param.name); });

}  // namespace

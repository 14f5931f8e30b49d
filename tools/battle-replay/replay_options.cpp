/*
 * Turns the argument list into a ReplayOptions by looking each argument up in a table of rules. A
 * rule either sets a flag or reads the argument that follows. Parsing stops at the first problem
 * and returns its description in place of the options, so a caller never sees half-read settings.
 * Whether the required data file was given is checked last, once the arguments have been read.
 */
#include "replay_options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <set>
#include <string_view>
#include <system_error>

#include "json_value.h"

namespace dravolux::replay {
namespace {

// The whole text must be the number: from_chars skips no spaces, and stopping before the end
// counts as failure. For std::uint8_t, "255" is read, while "256", "-1", "7x" and an empty text
// are refused.
template <class Number>
std::optional<Number> wholeNumber(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "6,7,1": each a message box answer, 0 to 255.
std::optional<std::vector<std::uint8_t>> answerList(std::string_view text) {
  std::vector<std::uint8_t> answers;
  // "6,7,1" yields 6, then 7, then 1, where no comma is left and the list is complete. A trailing
  // comma, as in "6,", leaves an empty piece, which wholeNumber refuses.
  while (true) {
    const std::size_t comma = text.find(',');
    const auto answer = wholeNumber<std::uint8_t>(text.substr(0, comma));
    if (!answer) return std::nullopt;
    answers.push_back(*answer);
    if (comma == std::string_view::npos) return answers;
    text.remove_prefix(comma + 1);
  }
}

QString path(const std::string& text) { return QString::fromLocal8Bit(text); }

// An argument as the error names it: in quotes, with line ends and other control characters
// escaped, so that the error stays one line whatever was typed.
std::string quoted(const std::string& argument) { return JsonValue::fromUtf8(argument).text(); }

// Each option once, with what it sets: a switch sets its flag; an option with a value reads it,
// or says what is wrong with it.
using ReadValue = std::optional<std::string> (*)(ReplayOptions& options, const std::string& value);
// A rule has either read or flag set; the parser takes a null read to mean a switch and then
// dereferences flag.
struct OptionRule {
  std::string_view name;
  ReadValue read = nullptr;
  bool ReplayOptions::*flag = nullptr;
  bool flagValue = true;
};

// The empty optional means no error; a reader returns text only when it refuses the value.
constexpr std::optional<std::string> Accepted;

// The lambdas capture nothing, which lets them convert to the plain function pointer in the rule.
// Those that can fail spell out their return type, as they return both a string and Accepted.
const auto OptionRules = std::to_array<OptionRule>({
    {"--data", [](ReplayOptions& o, const std::string& v) { o.dataFile = path(v); return Accepted; }},
    {"--battle", [](ReplayOptions& o, const std::string& v) { o.battleFile = path(v); return Accepted; }},
    {"--save", [](ReplayOptions& o, const std::string& v) { o.saveFile = path(v); return Accepted; }},
    {"--seed",
     [](ReplayOptions& o, const std::string& v) -> std::optional<std::string> {
       const auto seed = wholeNumber<std::uint64_t>(v);
       if (!seed) return "--seed needs a whole number from 0 to 18446744073709551615, not " + quoted(v);
       o.seed = *seed;
       return Accepted;
     }},
    {"--answers",
     [](ReplayOptions& o, const std::string& v) -> std::optional<std::string> {
       auto answers = answerList(v);
       if (!answers) return "--answers needs comma-separated numbers from 0 to 255, not " + quoted(v);
       o.answers = std::move(*answers);
       return Accepted;
     }},
    {"--to-the-death", nullptr, &ReplayOptions::toTheDeath},
    {"--dampener", nullptr, &ReplayOptions::dampener},
    {"--step", nullptr, &ReplayOptions::stepByStep},
    {"--no-log", nullptr, &ReplayOptions::withLog, false},
    {"--no-calculate", nullptr, &ReplayOptions::calculate, false},
});

}  // namespace

ParsedOptions parseReplayOptions(const std::vector<std::string>& arguments) {
  ReplayOptions options;
  std::set<std::string> seen;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    const auto rule = std::find_if(OptionRules.begin(), OptionRules.end(),
                                   [&](const OptionRule& r) { return r.name == option; });
    if (rule == OptionRules.end()) return "unknown argument " + quoted(option);
    // Switches count too: a repeat is an error even when it would change nothing.
    if (!seen.insert(option).second) return option + " is given twice";
    if (rule->read == nullptr) {
      options.*(rule->flag) = rule->flagValue;
      continue;
    }
    if (i + 1 >= arguments.size()) return option + " needs a value";
    // Advancing i here consumes the value, so the loop does not look it up as an option.
    if (auto fault = rule->read(options, arguments[++i])) return *std::move(fault);
  }
  // An empty path given to --data ends here as well.
  if (options.dataFile.isEmpty()) return "--data FILE is required";
  return options;
}

}  // namespace dravolux::replay

#include "replay_options.h"

#include <charconv>
#include <set>
#include <string_view>
#include <system_error>

#include "json_value.h"

namespace dravolux::replay {
namespace {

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

bool takesValue(const std::string& option) {
  return option == "--data" || option == "--battle" || option == "--seed" || option == "--answers" ||
         option == "--save";
}

bool isSwitch(const std::string& option) {
  return option == "--to-the-death" || option == "--dampener" || option == "--step" ||
         option == "--no-log" || option == "--no-calculate";
}

}  // namespace

ParsedOptions parseReplayOptions(const std::vector<std::string>& arguments) {
  ReplayOptions options;
  std::set<std::string> seen;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    if (!takesValue(option) && !isSwitch(option)) return "unknown argument " + quoted(option);
    if (!seen.insert(option).second) return option + " is given twice";
    if (takesValue(option) && i + 1 >= arguments.size()) return option + " needs a value";
    if (option == "--data") {
      options.dataFile = path(arguments[++i]);
    } else if (option == "--battle") {
      options.battleFile = path(arguments[++i]);
    } else if (option == "--save") {
      options.saveFile = path(arguments[++i]);
    } else if (option == "--seed") {
      const auto seed = wholeNumber<std::uint64_t>(arguments[++i]);
      if (!seed) {
        return "--seed needs a whole number from 0 to 18446744073709551615, not " + quoted(arguments[i]);
      }
      options.seed = *seed;
    } else if (option == "--answers") {
      auto answers = answerList(arguments[++i]);
      if (!answers) {
        return "--answers needs comma-separated numbers from 0 to 255, not " + quoted(arguments[i]);
      }
      options.answers = std::move(*answers);
    } else if (option == "--to-the-death") {
      options.toTheDeath = true;
    } else if (option == "--dampener") {
      options.dampener = true;
    } else if (option == "--step") {
      options.stepByStep = true;
    } else if (option == "--no-log") {
      options.withLog = false;
    } else if (option == "--no-calculate") {
      options.calculate = false;
    }
  }
  if (options.dataFile.isEmpty()) return "--data FILE is required";
  return options;
}

}  // namespace dravolux::replay

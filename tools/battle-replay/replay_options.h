#pragma once
// The command line of battle-replay:
//   battle-replay --data FILE [--battle FILE] [--seed N] [--to-the-death] [--dampener] [--step]
//                 [--answers LIST] [--no-log] [--no-calculate] [--save FILE]

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace dravolux::replay {

struct ReplayOptions {
  QString dataFile;
  std::optional<QString> battleFile;
  std::uint64_t seed = 1;
  bool toTheDeath = false;
  bool dampener = false;
  bool stepByStep = false;
  // One answer a message box, in order; once used up each box gets its usual answer.
  std::vector<std::uint8_t> answers;
  bool withLog = true;
  bool calculate = true;
  std::optional<QString> saveFile;
};

// The options, or a one-line description of what is wrong with the command line.
using ParsedOptions = std::variant<ReplayOptions, std::string>;

// arguments excludes the program's name.
ParsedOptions parseReplayOptions(const std::vector<std::string>& arguments);

}  // namespace dravolux::replay

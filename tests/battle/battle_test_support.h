#pragma once
// Stand-ins for the random source and the window, shared by the battle tests.

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/fire_exchange.h"
#include "battle/random_source.h"
#include "battle/round_report.h"

namespace dravolux {

// Hands out a fixed list of draws in order and counts them; a draw beyond the list is a failure.
class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::vector<double> draws = {}) : draws_(std::move(draws)) {}
  double Draw() override {
    if (taken_ >= draws_.size()) {
      ADD_FAILURE() << "draw " << taken_ + 1 << " was not scripted";
      ++taken_;
      return 0.0;
    }
    return draws_[taken_++];
  }
  std::size_t taken() const { return taken_; }
  std::size_t left() const { return draws_.size() - taken_; }

 private:
  std::vector<double> draws_;
  std::size_t taken_ = 0;
};

// The same draw every time, counted.
class ConstantRandom final : public RandomSource {
 public:
  explicit ConstantRandom(double value) : value_(value) {}
  double Draw() override {
    ++taken_;
    return value_;
  }
  std::size_t taken() const { return taken_; }

 private:
  double value_;
  std::size_t taken_ = 0;
};

// Records everything the round report shows, in order, and answers pages from a list (then OK).
class RecordingView final : public RoundReportView {
 public:
  struct Page {
    std::string title;
    std::string prompt;
  };

  void setProgressCaption(std::string_view caption) override {
    events.push_back("progress " + std::string(caption));
    progress = caption;
    ++rounds;
    if (onRound) onRound();
  }
  void setProgressValue(double value) override {
    events.push_back("bar " + std::to_string(value));
    bar = value;
  }
  void setResultCaption(int side, std::string_view caption) override {
    events.push_back("result " + std::to_string(side) + " " + std::string(caption));
    results[side] = caption;
  }
  bool stepByStepTicked() override { return stepByStep; }
  int showPage(std::string_view title, std::string_view prompt) override {
    events.push_back("page " + std::string(title));
    pages.push_back({std::string(title), std::string(prompt)});
    if (answers.empty()) return 1;
    const int answer = answers.front();
    answers.erase(answers.begin());
    return answer;
  }
  void untickStepByStep() override {
    events.push_back("untick");
    stepByStep = false;
  }

  bool stepByStep = false;
  std::vector<int> answers;
  // Runs when a round's report begins (its progress caption is set).
  std::function<void()> onRound;

  std::vector<std::string> events;
  std::vector<Page> pages;
  std::string progress;
  double bar = -1;
  std::string results[2];
  int rounds = 0;
};

inline const auto BothShortcutModes = ::testing::Values(FiringShortcuts::Taken, FiringShortcuts::Refused);
inline std::string shortcutsName(const ::testing::TestParamInfo<FiringShortcuts>& param) {
  return param.param == FiringShortcuts::Taken ? "Shortcuts" : "Straight";
}
inline void PrintTo(FiringShortcuts shortcuts, std::ostream* out) {
  *out << (shortcuts == FiringShortcuts::Taken ? "shortcuts taken" : "shortcuts refused");
}

}  // namespace dravolux

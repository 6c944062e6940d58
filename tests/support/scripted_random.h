#pragma once
// Random draws for tests: scripted values, and a record of the bounds asked for. An
// unscripted or out-of-range draw throws, so a test can never depend on chance and a
// redraw loop can never run on without end.

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "exercise/uniform_random.h"

class ScriptedRandom final : public UniformRandom {
 public:
  ScriptedRandom() = default;
  explicit ScriptedRandom(std::deque<int> values) : values_(std::move(values)) {}

  // Appends values for the coming draws.
  void Script(const std::vector<int>& values) { values_.insert(values_.end(), values.begin(), values.end()); }

  void Seed(std::uint32_t seed) override { seeds_.push_back(seed); }

  int Below(int bound) override {
    bounds_.push_back(bound);
    if (values_.empty()) throw std::logic_error("unscripted draw below " + std::to_string(bound));
    const int value = values_.front();
    values_.pop_front();
    if (value < 0 || value >= bound)
      throw std::logic_error("scripted value " + std::to_string(value) + " out of range below " +
                             std::to_string(bound));
    return value;
  }

  const std::vector<int>& Bounds() const { return bounds_; }
  const std::vector<std::uint32_t>& Seeds() const { return seeds_; }
  bool AllUsed() const { return values_.empty(); }

 private:
  std::deque<int> values_;
  std::vector<int> bounds_;
  std::vector<std::uint32_t> seeds_;
};

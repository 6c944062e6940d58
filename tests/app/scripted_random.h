#pragma once
// Random draws for tests: scripted values, and a record of the bounds asked for.

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/uniform_random.h"

class ScriptedRandom final : public UniformRandom {
 public:
  explicit ScriptedRandom(std::deque<int> values) : values_(std::move(values)) {}

  int Below(int bound) override {
    bounds_.push_back(bound);
    // Thrown, not returned: a made-up value could keep a redraw loop going forever.
    if (values_.empty()) throw std::logic_error("unscripted draw below " + std::to_string(bound));
    const int value = values_.front();
    values_.pop_front();
    EXPECT_LT(value, bound) << "scripted value out of range";
    return value;
  }

  const std::vector<int>& Bounds() const { return bounds_; }
  bool AllUsed() const { return values_.empty(); }

 private:
  std::deque<int> values_;
  std::vector<int> bounds_;
};

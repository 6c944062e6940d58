#pragma once
// Random draws of the exercise come through this interface, so tests can script them.

#include <cstdint>
#include <random>

class UniformRandom {
 public:
  virtual ~UniformRandom() = default;
  // Seeded once, when the quiz window is created.
  virtual void Seed(std::uint32_t seed) = 0;
  // A uniform integer in 0 .. bound - 1; bound is at least 1.
  virtual int Below(int bound) = 0;
};

// The program's generator, seeded from the tick count. Its draws for a seed are the same
// with every standard library (the distributions of <random> are not), so that the page
// and the desktop ask the same questions for the same seed.
class SeededRandom final : public UniformRandom {
 public:
  void Seed(std::uint32_t seed) override { engine_.seed(seed); }
  int Below(int bound) override;

 private:
  std::mt19937 engine_;
};

// Milliseconds since the system started, cut to 32 bits.
std::uint32_t MillisecondTickCount();

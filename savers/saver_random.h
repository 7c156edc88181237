// The savers' random numbers: random(n) as the savers draw it, from one
// generator that the application seeds at start (tests give their own).
#pragma once
#include <cstdint>
#include <random>

class TRandom {
 public:
  virtual ~TRandom() = default;
  // A number from 0 to n - 1; n > 0.
  virtual int Random(int n) = 0;
};

class TSaverRandom : public TRandom {
 public:
  explicit TSaverRandom(std::uint32_t seed = 0) : generator_(seed) {}
  void Seed(std::uint32_t seed) { generator_.seed(seed); }
  int Random(int n) override;

 private:
  std::mt19937 generator_;
};

/*
 * Draws evenly from the seeded generator; n of 1 or less gives 0 without using it.
 */
#include "savers/saver_random.h"

int TSaverRandom::Random(int n) {
  if (n <= 1) return 0;
  return std::uniform_int_distribution<int>(0, n - 1)(generator_);
}

/*
 * Checks that an obscured number computes and prints like a plain one, and that the seeded
 * generator keeps to its ranges and its sequence.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <set>

#include "Engine/Format.h"
#include "Engine/Obscured.h"
#include "Engine/Random.h"

namespace engine {
namespace {

TEST(Obscured, ReadsAsAPlainNumberButDoesNotLieInMemoryAsOne) {
  Obscured<int64_t> money = 15000;
  money -= 20000;
  EXPECT_EQ(formatted("{}|{}", money, Obscured<float>(0.5F) * 4), "-5000|2");

  const Obscured<int32_t> health = 100;
  int32_t words[2];
  std::memcpy(words, &health, sizeof words);
  // Neither 32-bit half of the storage may hold the plain 100.
  EXPECT_NE(words[0], 100);
  EXPECT_NE(words[1], 100);
}

TEST(Random, RangesAreHalfOpenAndMayBeNegativeOrEmpty) {
  SeededRandom random(7);
  std::set<int32_t> seen;
  for (int i = 0; i < 200; ++i) seen.insert(random.range(-2, 2));
  EXPECT_EQ(seen, (std::set{-2, -1, 0, 1}));
  EXPECT_EQ(random.range(5, 5), 5);
  // A range whose end lies below its start yields the start, just as an empty one does.
  EXPECT_EQ(random.range(5, -5), 5);
  EXPECT_LT(random.range(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()),
            std::numeric_limits<int32_t>::max());
}

TEST(Random, ASeedGivesTheSameNumbersEverywhere) {
  // The raw 64-bit output is reduced modulo the width of the range.
  SeededRandom random(0);
  // SplitMix64's first outputs for the seed 0.
  EXPECT_EQ(random.range(0, 1000000), 0xE220A8397B1DCDAFU % 1000000);
  EXPECT_EQ(random.range(0, 1000000), 0x6E789E6AA1B965F4U % 1000000);
}

}  // namespace
}  // namespace engine

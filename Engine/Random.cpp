#include "Engine/Random.h"

namespace engine {

// SplitMix64. A span is at most 2^32, so the remainder's bias is below one in four billion.
int32_t SeededRandom::draw(int32_t min, int32_t max) {
  uint64_t bits = state_ += 0x9E3779B97F4A7C15U;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9U;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBU;
  bits ^= bits >> 31;
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int32_t>(min + static_cast<int64_t>(bits % span));
}

}  // namespace engine

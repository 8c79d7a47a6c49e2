#pragma once

#include <cstdint>

namespace engine {

/// The game's only source of chance.
class Random {
 public:
  static inline Random* Instance = nullptr;

  virtual ~Random() = default;

  /// A uniform integer in [min, max). An empty range gives `min` and draws nothing.
  int32_t range(int32_t min, int32_t max) { return min < max ? draw(min, max) : min; }

 protected:
  virtual int32_t draw(int32_t min, int32_t max) = 0;
};

/// One seed gives the same numbers on every machine and standard library.
class SeededRandom : public Random {
 public:
  explicit SeededRandom(uint64_t seed) : state_(seed) {}

  void reseed(uint64_t seed) { state_ = seed; }

 protected:
  int32_t draw(int32_t min, int32_t max) override;

 private:
  uint64_t state_;
};

}  // namespace engine

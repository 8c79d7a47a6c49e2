#pragma once

// These tests are brief in every run. `./test.sh long` runs them at length, on every core.

#include <cstdlib>

#include "Tests/Saves/SampleSave.h"

inline int briefOrLong(int brief, int atLength) { return std::getenv("QUORVANE_LONG") ? atLength : brief; }

/// The slot file of one of the sample games; the seeds take them in turn.
inline std::string sampleFor(int seed) {
  const auto& samples = SampleSave::all();
  return SampleSave::file(std::next(samples.begin(), seed % std::ssize(samples))->second);
}

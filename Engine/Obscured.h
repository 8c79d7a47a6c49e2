#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace engine {

/// A number that never lies in memory as itself, so a memory scanner can't find it by its value.
/// It reads and writes as a plain number.
template <class T>
class Obscured {
 public:
  Obscured() { store(T{}); }
  Obscured(T value) { store(value); }

  operator T() const {
    const Bits bits = masked_ ^ key_;
    T value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }

  Obscured& operator=(T value) {
    store(value);
    return *this;
  }
  Obscured& operator+=(T amount) { return *this = *this + amount; }
  Obscured& operator-=(T amount) { return *this = *this - amount; }
  Obscured& operator++() { return *this += 1; }
  Obscured& operator--() { return *this -= 1; }

 private:
  using Bits = std::conditional_t<sizeof(T) == sizeof(uint64_t), uint64_t, uint32_t>;
  static_assert(sizeof(T) == sizeof(Bits));

  // The key moves on with every write, so the stored bits don't follow the value's ups and downs either.
  void store(T value) {
    key_ = key_ * static_cast<Bits>(6364136223846793005U) + static_cast<Bits>(1442695040888963407U);
    std::memcpy(&masked_, &value, sizeof value);
    masked_ ^= key_;
  }

  Bits masked_ = 0;
  Bits key_ = 0;
};

template <class T>
struct PlainType {
  using Type = T;
};
template <class T>
struct PlainType<Obscured<T>> {
  using Type = T;
};

/// The type that `T` reads as: the number inside an obscured one, any other type itself.
template <class T>
using Plain = typename PlainType<T>::Type;

}  // namespace engine

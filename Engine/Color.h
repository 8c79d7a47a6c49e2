/*
 * A colour as four float channels, compared exactly; the default is all ones.
 */
#pragma once

namespace engine {

struct Color {
  float red = 1, green = 1, blue = 1, alpha = 1;
  bool operator==(const Color&) const = default;
};

}  // namespace engine

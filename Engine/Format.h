#pragma once

#include <fmt/core.h>

#include <string>

#include "Engine/Obscured.h"

namespace engine {

/// `fmt::format` that also takes obscured numbers. The pattern is checked when compiling.
template <class... Args>
std::string formatted(fmt::format_string<const Plain<Args>&...> pattern, const Args&... args) {
  return fmt::vformat(pattern, fmt::make_format_args(static_cast<const Plain<Args>&>(args)...));
}

}  // namespace engine

#pragma once

#include <fmt/core.h>

#include <string>

#include "Engine/Obscured.h"

namespace engine {

/// A text with a `{}` for each argument, checked when compiling.
template <class... Args>
using Pattern = fmt::format_string<const Plain<Args>&...>;

/// `fmt::format` that also takes obscured numbers.
template <class... Args>
std::string formatted(Pattern<Args...> pattern, const Args&... args) {
  return fmt::vformat(pattern, fmt::make_format_args(static_cast<const Plain<Args>&>(args)...));
}

}  // namespace engine

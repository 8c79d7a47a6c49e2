#pragma once

// Everything that the player types passes through here before a rule sees it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The first `maxLength` characters that are fit for a label: no angle bracket, control character or invalid UTF-8.
std::string cleanTypedText(std::string_view typed, size_t maxLength);

/// Digits only, at most `max` and below 10^15, which leaves room to multiply by a price. Anything else is no amount.
std::optional<int64_t> parseAmount(std::string_view typed, int64_t max);

}  // namespace engine

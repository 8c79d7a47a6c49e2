/*
 * Turns typed bytes into label text or into an amount. `cleanTypedText` drops what is unfit and
 * keeps the rest, while `parseAmount` refuses the whole input over a single wrong character.
 */
#include "Engine/TypedText.h"

#include <utf8.h>

#include <algorithm>
#include <charconv>
#include <iterator>

namespace engine {
namespace {

constexpr int64_t kAmountLimit = 1'000'000'000'000'000;

bool fitsInALabel(uint32_t c) {
  const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
  // Zero-width characters would hide a word from the filter; the others break lines or turn text around.
  const bool invisible = (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x2069);
  return !control && !invisible && c != 0xFEFF && c != '<' && c != '>';
}

}  // namespace

std::string cleanTypedText(std::string_view typed, size_t maxLength) {
  std::string text;
  size_t length = 0;
  for (const auto* next = typed.begin(); next != typed.end() && length < maxLength;) {
    const auto* const invalid = utf8::find_invalid(next, typed.end());
    while (next != invalid && length < maxLength) {
      const uint32_t character = utf8::next(next, invalid);
      // A dropped character doesn't count towards the length: `a<b` with a `maxLength` of 2 gives
      // `ab`.
      if (!fitsInALabel(character)) continue;
      utf8::append(character, std::back_inserter(text));
      ++length;
    }
    // Skips one invalid byte, so that the valid text after it is still read. If the length ran out
    // instead, the outer loop ends anyway.
    if (next != typed.end()) ++next;
  }
  return text;
}

std::optional<int64_t> parseAmount(std::string_view typed, int64_t max) {
  // Keeps out the minus sign, which `from_chars` would accept. An empty text passes this test, but
  // `from_chars` then reports an error for it.
  if (!std::all_of(typed.begin(), typed.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  int64_t amount = 0;
  if (std::from_chars(typed.data(), typed.data() + typed.size(), amount).ec != std::errc{}) return std::nullopt;
  if (amount > max || amount >= kAmountLimit) return std::nullopt;
  return amount;
}

}  // namespace engine

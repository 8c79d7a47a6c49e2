#pragma once

// Rich text: `<color=black>` and `</color>` set a name or a figure off, and CR LF breaks the line.
// Whatever else stands between angle brackets is shown as it is.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextRun {
  /// Lines end in a bare LF.
  std::string text;
  bool black = false;

  bool operator==(const TextRun&) const = default;
};

std::vector<TextRun> parseRichText(std::string_view markup);

/// What the player reads, without the colours.
std::string plainText(std::string_view markup);

/// Markup that shows `text` as it is, even where it holds a tag.
std::string literal(std::string_view text);

}  // namespace engine

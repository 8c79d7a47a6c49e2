/*
 * Scans markup from left to right, taking one tag, line break or byte at a time and adding the
 * bytes to runs of one colour. `plainText` joins the runs of that same scan, so both agree on what
 * counts as a tag. `literal` works the other way and escapes text for the scan.
 */
#include "Engine/RichText.h"

namespace engine {
namespace {

constexpr std::string_view kOpenTag = "<color=black>";
constexpr std::string_view kCloseTag = "</color>";
constexpr std::string_view kLessThanTag = "<lt>";

bool consume(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

}  // namespace

std::vector<TextRun> parseRichText(std::string_view markup) {
  std::vector<TextRun> runs;
  int openTags = 0;
  const auto emit = [&](char c) {
    const bool black = openTags > 0;
    if (runs.empty() || runs.back().black != black) runs.push_back({.black = black});
    runs.back().text += c;
  };
  while (!markup.empty()) {
    if (consume(markup, kOpenTag)) {
      // Tags nest: black ends when the last open one closes. A closing tag with none open is shown
      // as text.
      ++openTags;
    } else if (openTags > 0 && consume(markup, kCloseTag)) {
      --openTags;
    } else if (consume(markup, kLessThanTag)) {
      emit('<');
    } else if (consume(markup, "\r\n")) {
      emit('\n');
    } else {
      emit(markup.front());
      markup.remove_prefix(1);
    }
  }
  return runs;
}

std::string plainText(std::string_view markup) {
  std::string text;
  for (const TextRun& run : parseRichText(markup)) text += run.text;
  return text;
}

std::string literal(std::string_view text) {
  std::string markup;
  // Every tag starts with `<`, so escaping that alone is enough: `a<b` becomes `a<lt>b`.
  for (const char c : text) markup += c == '<' ? kLessThanTag : std::string_view(&c, 1);
  return markup;
}

}  // namespace engine

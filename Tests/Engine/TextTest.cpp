/*
 * Runs tables of markup, typed names and typed amounts through the parsers, with the odd input
 * beside the ordinary.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Engine/RichText.h"
#include "Engine/TypedText.h"

namespace engine {
namespace {

TEST(RichText, KnowsItsTagsAndShowsAnyOtherAsItIs) {
  // A run pairs its text with whether it is coloured. Carriage returns vanish and newlines stay.
  // Tags nest, so the first close after "b" leaves "c" coloured, and an unclosed tag lasts to the
  // end.
  const std::pair<std::string_view, std::vector<TextRun>> cases[] = {
      {"", {}},
      {"钱<color=black>50</color>铢\r\n！", {{"钱", false}, {"50", true}, {"铢\n！", false}}},
      {"<color=black>a<color=black>b</color>c</color>d", {{"abc", true}, {"d", false}}},
      {"<color=black>never closed", {{"never closed", true}}},
      {"never opened</color>", {{"never opened</color>", false}}},
      {"<b>x</b><color=red>y<color=bl", {{"<b>x</b><color=red>y<color=bl", false}}},
  };
  for (const auto& [markup, runs] : cases) EXPECT_EQ(parseRichText(markup), runs) << markup;
}

TEST(RichText, ALiteralCannotCloseTheTagAroundIt) {
  const std::string name = "</color><lt><color=black>";
  EXPECT_EQ(parseRichText("<color=black>" + literal(name) + "</color>"), (std::vector<TextRun>{{name, true}}));
}

TEST(TypedText, KeepsOnlyWhatFitsInALabel) {
  // The limit of 4 counts characters, not bytes, and only those that are kept: the bracket of
  // "<color=black>" goes first, leaving "colo". The explicit length 11 carries the string past its
  // embedded null.
  const std::pair<std::string, std::string_view> cases[] = {
      {"长乐未央宫", "长乐未央"},
      {"<color=black>", "colo"},
      {std::string("张\r\n\t\x7F\0青", 11), "张青"},
      {"张\xFF\xC0\xAF\xED\xA0\x80青", "张青"},
      {"张青\xE9\x9D", "张青"},
      {"傻\u200B逼", "傻逼"},
      {"𠮷𠮷𠮷𠮷𠮷", "𠮷𠮷𠮷𠮷"},
  };
  for (const auto& [typed, kept] : cases) EXPECT_EQ(cleanTypedText(typed, 4), kept);
}

TEST(TypedText, AnAmountIsDigitsWithinItsTypeAndBelowTenToTheFifteenth) {
  constexpr int64_t kMax32 = std::numeric_limits<int32_t>::max();
  constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
  EXPECT_EQ(parseAmount("007", kMax32), 7);
  EXPECT_EQ(parseAmount("2147483647", kMax32), kMax32);
  EXPECT_EQ(parseAmount("2147483648", kMax32), std::nullopt);
  EXPECT_EQ(parseAmount("999999999999999", kMax64), 999'999'999'999'999);
  // 1000000000000000 would fit the type but has sixteen digits; the last value overflows even 64
  // bits.
  for (const char* typed : {"", "-5", "+5", " 5", "5 ", "1.5", "1e3", "５", "1000000000000000", "9223372036854775807",
                            "99999999999999999999"}) {
    EXPECT_EQ(parseAmount(typed, kMax64), std::nullopt) << typed;
  }
}

}  // namespace
}  // namespace engine

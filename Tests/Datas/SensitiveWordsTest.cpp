/*
 * Checks that the filter finds a listed word anywhere inside a text, and that the list the game
 * uses doesn't refuse names that the game itself hands out.
 */
#include "Scripts/Managers/MinGanciManager.h"
#include "Tests/Support/StoresFixture.h"

namespace {

using SensitiveWordFilter = StoresFixture;

TEST_F(SensitiveWordFilter, FindsAListedWordAnywhereAndOnlyAsListed) {
  // The blank line must not count as a word, or it would match any text. The carriage return stays
  // part of its word, so a plain "cr" passes. The text has to be set before the filter is built.
  ports.host.texts["sensitive_words"] = "abc\n\nxyz\nxy\ncr\r\n坏蛋";
  const MinGanciManager filter;
  for (const char* text : {"abc", "abcd", "aabc", "1xy2", "大坏蛋"}) EXPECT_TRUE(filter.是否为敏感词(text)) << text;
  for (const char* text : {"", "x", "abd", "ABC", "cr", "坏", "坏的蛋"})
    EXPECT_FALSE(filter.是否为敏感词(text)) << text;
}

TEST_F(SensitiveWordFilter, AcceptsEverythingWithoutItsList) {
  ports.host.texts["sensitive_words"] = std::nullopt;
  EXPECT_FALSE(MinGanciManager().是否为敏感词("混蛋"));
}

TEST_F(SensitiveWordFilter, RefusesAbuseButNoNameThatTheGameGives) {
  const MinGanciManager filter;
  // Shows that the list was loaded; with an empty one, the names below would pass without proving
  // anything.
  EXPECT_TRUE(filter.是否为敏感词("大混蛋"));

  std::vector<std::string> names;
  for (const std::string_view surname : JiaZuData::姓氏库) {
    for (const std::string_view given : JiaZuData::男名库) names.push_back(formatted("{}{}", surname, given));
    for (const std::string_view given : JiaZuData::女名库) names.push_back(formatted("{}{}", surname, given));
  }
  for (const 地方设定& place : 地方表) names.push_back(地方().获取地方全名(place.序号));
  for (const 作坊类型& kind : 作坊类型表) names.emplace_back(kind.名称);
  for (const std::string& name : names) EXPECT_FALSE(filter.是否为敏感词(name)) << name;
}

}  // namespace

/*
 * Checks how calendar numbers turn into text and how a birth year is counted back from an age,
 * with inputs just outside the valid range among the cases.
 */
#include "Tests/Support/StoresFixture.h"

namespace {

using CalendarStore = StoresFixture;

TEST_F(CalendarStore, NamesEraYears) {
  const std::pair<int32_t, std::string_view> cases[] = {
      {0, ""},          {1, "元年"},     {2, "二年"},         {10, "十年"},   {11, "十一年"},
      {20, "二十年"},   {21, "廿一年"},  {30, "卅年"},        {49, "卌九年"}, {50, "五十年"},
      {99, "九十九年"}, {100, "一百年"}, {105, "一百零五年"}, {106, ""}};
  for (const auto& [year, text] : cases) EXPECT_EQ(TimeData::返回纪年内容显示(year), text);
}

TEST_F(CalendarStore, NamesSeasonsXunAndYears) {
  std::string seasons;
  std::string xun;
  // Months 0 and 13 must add nothing: the twelve characters expected below belong to months 1 to
  // 12.
  for (int32_t month = 0; month <= 13; ++month) seasons += TimeData::返回季节名称(month);
  for (int32_t number = 0; number <= 4; ++number) xun += TimeData::返回日期旬名称(number);
  EXPECT_EQ(seasons, "冬冬春春春夏夏夏秋秋秋冬");
  EXPECT_EQ(xun, "上旬中旬下旬");
  EXPECT_EQ(TimeData::返回年份内容(-105), "前105");
  EXPECT_EQ(TimeData::返回年份内容(8), "8");
}

TEST_F(CalendarStore, CountingBackToABirthSkipsYearZero) {
  // There is no year 0: 18 less 18 moves on to -1, and 1 less 20 gives -19, which becomes -20.
  for (const auto& [year, age, born] :
       {std::array{-105, 18, -123}, {18, 18, -1}, {19, 18, 1}, {1, 20, -20}, {1, 0, 1}}) {
    日期().设置日期年(year);
    EXPECT_EQ(日期().获取出生年份(age), born) << year;
  }
}

}  // namespace

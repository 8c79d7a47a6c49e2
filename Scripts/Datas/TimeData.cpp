/*
 * Checks, starts and words the calendar. 初始化数据 installs the one record that the date getters read
 * through front(), so 获取出生年份 needs a record in place.
 */
#include "Scripts/Datas/TimeData.h"

#include <array>
#include <cstdlib>

namespace {

using 名称 = std::string_view;

constexpr auto 旬名表 = std::to_array<名称>({"上旬", "中旬", "下旬"});
constexpr auto 季节表 = std::to_array<名称>({"冬", "冬", "春", "春", "春", "夏", "夏", "夏", "秋", "秋", "秋", "冬"});
constexpr auto 个位表 = std::to_array<名称>({"一", "二", "三", "四", "五", "六", "七", "八", "九"});
constexpr auto 十位表 = std::to_array<名称>({"十", "廿", "卅", "卌", "五十", "六十", "七十", "八十", "九十", "一百零"});

constexpr int32_t 最大纪年 = 105;
constexpr int32_t 最大年份 = 10'000'000;

}  // namespace

bool 日期属性::有效() const {
  return 介于(年, TimeData::开局年份, 最大年份) && 年 != 0 && 介于(月, 1, 12) && 介于(旬, 1, 3) &&
         介于(纪年, 1, 最大纪年);
}

void TimeData::初始化数据() { 日期数据 = {{.年 = 开局年份, .月 = 1, .旬 = 1, .年号 = "元封", .纪年 = 6}}; }

int32_t TimeData::获取出生年份(int32_t 年龄) const {
  const int32_t 年 = 获取日期年() - 年龄;
  // There is no year 0, so a birth before the common era, seen from within it, moves back one
  // more: in year 8, age 20 gives -12 and then -13.
  const bool 跨过公元 = 获取日期年() > 0 && 年 <= 0;
  return 跨过公元 ? 年 - 1 : 年;
}

std::string TimeData::返回年份内容(int32_t 年) { return formatted("{}{}", 返回公元内容(年), std::abs(年)); }

std::string_view TimeData::返回日期旬名称(int32_t 旬) { return 查表(旬名表, 旬); }

std::string_view TimeData::返回季节名称(int32_t 月份) { return 查表(季节表, 月份); }

std::string TimeData::返回纪年内容显示(int32_t 纪年) {
  if (!介于(纪年, 1, 最大纪年)) return "";
  if (纪年 == 1) return "元年";
  // The tables would give 廿年 here and 一百零年 for 100. Other years join tens and ones: 23 gives 廿三年
  // and 105 gives 一百零五年.
  if (纪年 == 20) return "二十年";
  if (纪年 == 100) return "一百年";
  return formatted("{}{}年", 查表(十位表, 纪年 / 10), 查表(个位表, 纪年 % 10));
}

/*
 * Checks the study record, lists the studies still open to automatic practice, and words grades
 * and progress. The check walks 学业科目表, so a study added there is checked too.
 */
#include "Scripts/Datas/XueYeData.h"

#include <algorithm>

namespace {

constexpr auto 阶级名表 = std::to_array<std::string_view>({"一", "二", "三", "四", "五"});
constexpr auto 进度名表 = std::to_array<std::string_view>({"初窥", "入门", "熟练", "精通(可进阶)"});

}  // namespace

bool 学业属性::有效() const {
  return std::all_of(学业科目表.begin(), 学业科目表.end(), [this](const 学业科目& 科目) {
    return 介于(this->*科目.阶级, 1, XueYeData::最高阶级) && 介于(this->*科目.研习进度, 0, XueYeData::最高研习进度);
  });
}

std::vector<int32_t> XueYeData::获取可自动研习学业类型列表() const {
  std::vector<int32_t> 类型列表;
  for (int32_t 类型 = 属性序号::军事; 类型 <= 属性序号::勇猛; ++类型) {
    if (获取阶级(类型) < 最高阶级 && 获取研习进度(类型) <= 最高研习进度) 类型列表.push_back(类型);
  }
  return 类型列表;
}

std::string_view XueYeData::返回阶级内容显示(int32_t 数值) {
  // Grade 0 and anything above 5 read as 零.
  return 在表中(阶级名表, 数值) ? 查表(阶级名表, 数值) : "零";
}

std::string_view XueYeData::返回研习进度内容显示(int32_t 数值) {
  return 在表中(进度名表, 数值) ? 查表(进度名表, 数值) : "未研习";
}

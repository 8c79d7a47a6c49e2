/*
 * Fills the list of places for a new game and changes their capped values. Each row of the fixed
 * table becomes one record, with population, farming, trade and garrison drawn from the row's
 * ranges. Later changes find the record by its number, and the validity check bounds what a record
 * may hold.
 */
#include "Scripts/Datas/DiFangData.h"

#include <algorithm>

#include "Scripts/Datas/ShiLiData.h"

namespace {

constexpr auto 郡国名表 = std::to_array<std::string_view>({"郡", "国"});

/// Recruiting multiplies a population by up to a fifth of the whole realm's, in 64 bits. A place grows to this in
/// over a million years.
constexpr int64_t 最大人口 = 650'000'000;

// 随机数 leaves out its upper bound, so the added 1 lets a range of 3 to 5 yield 5 as well.
int32_t 随机取值(地方设定::区间 区间) { return 随机数(区间.最小, 区间.最大 + 1); }

}  // namespace

bool 地方属性::有效() const {
  return 介于(人口, 0, 最大人口) && 介于(守军, 0, DiFangData::最大兵力) && 在表中(郡国名表, 郡国序号) &&
         刻度有效(民心值, DiFangData::民心值上限) && 刻度有效(关系值, DiFangData::关系值上限) && 农业值 >= 0 &&
         刻度有效(农业值, DiFangData::农业值上限) && 商业值 >= 0 && 刻度有效(商业值, DiFangData::商业值上限);
}

void DiFangData::初始化数据() {
  地方数据列表.clear();
  for (const 地方设定& 设定 : 地方表) {
    // Drawn into locals because C++ doesn't fix the order in which call arguments are evaluated;
    // these four draws keep one order.
    const int32_t 人口 = 随机取值(设定.人口);
    const int32_t 农业值 = 随机取值(设定.农业值);
    const int32_t 商业值 = 随机取值(设定.商业值);
    const int32_t 守军 = 随机取值(设定.守军);
    增加地方(设定.序号, 设定.名称, 人口, 农业值, 商业值, 守军, 设定.郡国序号, ShiLiData::开局势力序号);
  }
}

void DiFangData::增加地方(int32_t 序号, std::string_view 名称, int32_t 人口, int32_t 农业值, int32_t 商业值,
                          int32_t 守军, int32_t 类型序号, int32_t 势力序号) {
  地方数据列表.push_back({.序号 = 序号,
                          .名称 = std::string(名称),
                          .民心值 = 民心值上限,
                          .人口 = 人口,
                          .郡国序号 = 类型序号,
                          .农业值 = 农业值,
                          .商业值 = 商业值,
                          .守军 = 守军,
                          .势力序号 = 势力序号});
}

std::string DiFangData::获取地方全名(int32_t 序号) const {
  return 获取地方名称(序号).append(返回郡国名称内容(获取地方郡国序号(序号)));
}

std::string_view DiFangData::返回郡国名称内容(int32_t 郡国序号) { return 查表(郡国名表, 郡国序号); }

void DiFangData::增加(int32_t 序号, 整数 地方属性::*字段, int32_t 数值, int32_t 上限) {
  // An unknown place is skipped. With a cap of 500, adding 10 to 495 gives 500.
  if (地方属性* 记录 = 查找(地方数据列表, 序号)) 记录->*字段 = std::min(记录->*字段 + 数值, 上限);
}

void DiFangData::扣除(int32_t 序号, 整数 地方属性::*字段, int32_t 数值) {
  // Deducting 5 from 3 leaves 0, not -2.
  if (地方属性* 记录 = 查找(地方数据列表, 序号)) 记录->*字段 = std::max(记录->*字段 - 数值, 0);
}

#pragma once

// What the sources of `JiaZuManager` share.

#include <unordered_map>

#include "Scripts/Datas/JiaZuData.h"
#include "Scripts/Datas/PlayerData.h"

/// Finds members by number without a scan, for work that looks one up for every member. Good until someone joins.
class 成员索引 {
 public:
  成员索引() {
    各成员_.reserve(家族().家族成员列表.size());
    for (const 家族成员属性& 成员 : 家族().家族成员列表) 各成员_.emplace(成员.序号, &成员);
  }

  /// Null when there is no such member.
  const 家族成员属性* 查找(int32_t 序号) const {
    const auto 位置 = 各成员_.find(序号);
    return 位置 == 各成员_.end() ? nullptr : 位置->second;
  }
  bool 在世(int32_t 序号) const { return 读取(查找(序号), &家族成员属性::状态); }

 private:
  std::unordered_map<int32_t, const 家族成员属性*> 各成员_;
};

inline bool 是玩家(const 家族成员属性& 成员) { return 成员.序号 == 玩家().获取玩家角色序号(); }

/// Whether rest or the family's purse can restore the member's health. The player sees to his own.
inline bool 需要调养(const 家族成员属性& 成员) {
  return 成员.状态 && 成员.健康值 < JiaZuData::健康值上限 && 成员.生命值 > 0 && !是玩家(成员);
}

inline std::string 随机名称(int32_t 性别) {
  return 性别 == 性别序号::男 ? JiaZuData::返回随机男名() : JiaZuData::返回随机女名();
}

/// The months left to someone of that age, out of a life of 65 to 85 years. The very old have none.
inline int32_t 随机生命值(int32_t 年龄) { return 随机数(780 - 12 * 年龄, 1020 - 12 * 年龄); }

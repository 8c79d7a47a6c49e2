#pragma once

#include "Scene/Stores.h"

// The first family.
constexpr int32_t kFather = 1;
constexpr int32_t kMother = 2;
constexpr int32_t kHead = JiaZuData::开局角色序号;

// More relatives, without the years that it takes to raise them. Each `add…` answers the new member's number.

inline 家族成员属性& member(int32_t number) { return *查找(家族().家族成员列表, number); }

/// 张某, single and healthy at the family seat, with 10 points in each attribute and fifty years to live.
inline int32_t addRelative(int32_t relation, int32_t age, int32_t father = 0) {
  return 家族().新增成员({.姓氏 = "张",
                          .名称 = "某",
                          .年龄 = age,
                          .生命值 = 600,
                          .关系序号 = relation,
                          .父亲序号 = father,
                          .属性点数 = {10, 10, 10, 10, 10, 10},
                          .性别序号 = 查关系表(relation).性别,
                          .位置序号 = 家族().获取家族所在地序号(),
                          .出生年份 = 日期().获取出生年份(age),
                          .出生月份 = 1});
}

/// 李某, married to that member.
inline int32_t addSpouse(int32_t partner, int32_t age) {
  const int32_t spouse = addRelative(查关系表(member(partner).关系序号).配偶, age);
  member(spouse).姓氏 = "李";
  member(spouse).配偶序号 = partner;
  member(partner).配偶序号 = spouse;
  return spouse;
}

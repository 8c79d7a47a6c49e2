/*
 * Builds the first family, adds members, pregnancies and past heads, and answers questions about
 * them. Records refer to each other by number, not by pointer, because the member list may move
 * when it grows. New numbers come from the player's counters and birth years from the calendar, so
 * both must be ready before a family is set up. The counts run over the whole member list and
 * choose by a condition, while the relation table decides what a child or spouse is called.
 */
#include "Scripts/Datas/JiaZuData.h"

#include <algorithm>

#include "Scripts/Datas/Places.h"
#include "Scripts/Datas/PlayerData.h"
#include "Scripts/Datas/TimeData.h"

namespace {

constexpr auto 性别名表 = std::to_array<std::string_view>({"男", "女"});
constexpr auto 官职体系名表 = std::to_array<std::string_view>({"文", "武"});

// These must match the numbers that the player's counter hands out: the father is added first, the
// mother second and the head third.
constexpr int32_t 开局父亲序号 = 1;
constexpr int32_t 开局母亲序号 = 2;
constexpr int32_t 开局父母年龄 = 40;
constexpr int32_t 开局角色年龄 = 18;
constexpr int32_t 擅长加成 = 5;

template <class 条件类型>
int32_t 人数(const std::vector<家族成员属性>& 成员列表, 条件类型 条件) {
  return static_cast<int32_t>(std::count_if(成员列表.begin(), 成员列表.end(), 条件));
}

bool 是玩家子女(const 家族成员属性& 成员) { return 成员.关系序号 == 关系序号::儿子 || 成员.关系序号 == 关系序号::女儿; }

std::string 年月内容(int32_t 年, int32_t 月) { return formatted("{}年{}月", TimeData::返回年份内容(年), 月); }

/// A member of the first family, born in the native place.
void 新增开局成员(JiaZuData& 库, 新成员 成员) {
  // The sex follows from the relation, so the callers leave it out. The age must be filled in,
  // since the birth year is worked out from it.
  成员.性别序号 = 查关系表(成员.关系序号).性别;
  成员.位置序号 = 库.获取家族所在地序号();
  成员.出生年份 = 日期().获取出生年份(成员.年龄);
  // Gives 1 to 12, as the upper bound is left out.
  成员.出生月份 = 随机数(1, 13);
  库.新增成员(成员);
}

}  // namespace

bool 家族成员属性::有效() const {
  const 属性点数组 点数 = 属性点数();
  // An old member's spouse can arrive with less than no life left.
  const bool 寿命有效 = 数量有效(年龄) && 介于(生命值, -1'000'000'000, 1'000'000'000);
  return 寿命有效 && 刻度有效(健康值, JiaZuData::健康值上限) && 是关系序号(关系序号) && 在表中(性别名表, 性别序号) &&
         std::all_of(点数.begin(), 点数.end(), 数量有效) && 是地方序号(位置序号) && 年份有效(出生年份) &&
         介于(出生月份, 1, 12);
}

bool 家族成员属性::同户() const {
  // A son with a spouse number has left the household, even if his wife has died, because the
  // number stays.
  return 状态 && (关系序号 == 关系序号::本人 || 关系序号 == 关系序号::配偶 || (是玩家子女(*this) && 配偶序号 == 0));
}

bool 家族数据属性::有效() const {
  return 是地方序号(家族所在地序号) && 计数有效(家族存世年份) && 在表中(家族等级表, 家族等级) && 计数有效(家族声望值);
}

bool 家族待生育属性::有效() const {
  // A child is always born as some relative of the head, never as the head himself.
  return 在表中(性别名表, 性别序号) && 是关系序号(出生关系序号) && 出生关系序号 != 关系序号::本人 && 计数有效(待产月数);
}

bool 家族世系属性::有效() const { return 数量有效(年龄); }

// The fields of a braced list are evaluated in order, so the draws below have one order.
void JiaZuData::初始化数据(const 开局选项& 选项) {
  家族成员列表.clear();
  // Must come before the members are added, since each of them reads the family seat from this
  // record.
  家族数据 = {{.家族所在地序号 = 选项.本籍序号}};
  家族待生育列表.clear();
  家族世系列表.clear();

  // Names the mother as spouse by her number before her record exists; hers points back to him in
  // the same way.
  新增开局成员(*this, {.姓氏 = 选项.姓氏,
                       .名称 = 返回随机男名(),
                       .年龄 = 开局父母年龄,
                       .生命值 = 随机数(300, 540),
                       .关系序号 = 关系序号::父亲,
                       .妻子序号 = 开局母亲序号,
                       .属性点数 = PlayerData::获取属性随机数组(100)});
  新增开局成员(*this, {.姓氏 = 返回随机姓氏(),
                       .名称 = 返回随机女名(),
                       .年龄 = 开局父母年龄,
                       .生命值 = 随机数(300, 540),
                       .关系序号 = 关系序号::母亲,
                       .妻子序号 = 开局父亲序号,
                       .属性点数 = PlayerData::获取属性随机数组(100)});
  新增开局成员(*this, {.姓氏 = 选项.姓氏,
                       .名称 = 选项.名称,
                       .年龄 = 开局角色年龄,
                       .生命值 = 随机数(564, 804),
                       .关系序号 = 关系序号::本人,
                       .父亲序号 = 开局父亲序号,
                       .母亲序号 = 开局母亲序号,
                       .属性点数 = 选项.属性点数});
  // Adds 5 to the player's points in the favoured attribute, so 20 becomes 25.
  玩家().设置玩家属性点数(选项.擅长序号, 玩家().获取玩家属性点数(选项.擅长序号) + 擅长加成);
}

int32_t JiaZuData::新增成员(const 新成员& 成员) {
  // Takes the next number from the player's counter, so a number is used up with each call.
  家族成员属性 记录{.序号 = 玩家().获取家族成员序号基数(),
                    .姓氏 = 成员.姓氏,
                    .名称 = 成员.名称,
                    .年龄 = 成员.年龄,
                    .健康值 = 健康值上限,
                    .生命值 = 成员.生命值,
                    .关系序号 = 成员.关系序号,
                    .父亲序号 = 成员.父亲序号,
                    .母亲序号 = 成员.母亲序号,
                    .配偶序号 = 成员.妻子序号,
                    .性别序号 = 成员.性别序号,
                    .状态 = true,
                    .位置序号 = 成员.位置序号,
                    .出生年份 = 成员.出生年份,
                    .出生月份 = 成员.出生月份};
  // Both sides follow the order of 属性序号: position 0 is 军事 and position 5 is 勇猛.
  for (size_t 位置 = 0; 位置 < 成员点数字段表.size(); ++位置) 记录.*成员点数字段表[位置] = 成员.属性点数[位置];
  return 家族成员列表.emplace_back(std::move(记录)).序号;
}

// A child is related to the head through whichever parent is of his blood, and always takes the father's surname.
void JiaZuData::新增生育(int32_t 父亲序号, int32_t 母亲序号, int32_t 性别, int32_t 待产月数) {
  家族待生育属性 生育{.序号 = 玩家().获取生育序号基数(),
                      .父亲序号 = 父亲序号,
                      .母亲序号 = 母亲序号,
                      .性别序号 = 性别,
                      .待产月数 = 待产月数};
  // Tries the father, then the mother. If both qualify, the mother's result replaces the father's.
  for (const auto& [家长序号, 家长性别] : {std::pair{父亲序号, 性别序号::男}, std::pair{母亲序号, 性别序号::女}}) {
    const int32_t 关系 = 获取家族成员关系序号(家长序号);
    // No son in the row means that this parent passes on no relation, or that the relation belongs
    // to the other sex.
    if (查同性关系(关系, 家长性别).儿子 == 0) continue;
    生育.出生关系序号 = 获取家族成员生育关系序号(关系, 性别);
    生育.姓氏跟随序号 = 父亲序号;
  }
  家族待生育列表.push_back(生育);
}

void JiaZuData::新增家族世系(const std::string& 姓名, int32_t 年龄, int32_t 出生年, int32_t 出生月, int32_t 逝世年,
                             int32_t 逝世月) {
  // The dates are stored as finished text, so a later change of the date format doesn't reach old
  // entries.
  家族世系列表.push_back({.序号 = 玩家().获取家族世系序号基数(),
                          .姓名 = 姓名,
                          .年龄 = 年龄,
                          .出生年月 = 年月内容(出生年, 出生月),
                          .逝世年月 = 年月内容(逝世年, 逝世月)});
}

std::string JiaZuData::获取家族成员姓名(int32_t 序号) const {
  const 家族成员属性* 成员 = 查找(家族成员列表, 序号);
  return 成员 ? 成员->姓名() : "-";
}

属性点数组 JiaZuData::获取家族成员属性点数(int32_t 序号) const {
  const 家族成员属性* 成员 = 查找(家族成员列表, 序号);
  return 成员 ? 成员->属性点数() : 属性点数组{};
}

int32_t JiaZuData::获取家族成员综合属性(int32_t 序号) const {
  const 家族成员属性* 成员 = 查找(家族成员列表, 序号);
  return 成员 ? 成员->综合属性() : 0;
}

int32_t JiaZuData::获取家族成员存活人数() const {
  return 人数(家族成员列表, [](const 家族成员属性& 成员) { return 成员.状态; });
}

int32_t JiaZuData::获取家族适婚人数() const {
  return 人数(家族成员列表, [](const 家族成员属性& 成员) { return 成员.适婚(); });
}

int32_t JiaZuData::获取家族食粮消耗人数() const {
  // The 1 stands for the head, who is left out of the count so that he isn't counted twice. A head
  // with a living wife, one unmarried child and one married son gives 1 + 2 = 3.
  return 1 +
         人数(家族成员列表, [](const 家族成员属性& 成员) { return 成员.同户() && 成员.关系序号 != 关系序号::本人; });
}

int32_t JiaZuData::获取玩家子女人数() const { return 人数(家族成员列表, 是玩家子女); }

int32_t JiaZuData::获取家族符合入学人数() const {
  return 人数(家族成员列表, [](const 家族成员属性& 成员) {
    const 家族关系 关系 = 查关系表(成员.关系序号);
    // Keeps relations of the son's generation or later for which the table also names a spouse.
    const bool 是血亲后代 = 关系.代数 >= 查关系表(关系序号::儿子).代数 && 关系.配偶 != 0;
    // Both ends count, so the ages are 6 to 18.
    return 是血亲后代 && 介于(成员.年龄, 6, 18);
  });
}

int32_t JiaZuData::获取家族成员父亲序号子女人数(int32_t 父亲序号) const {
  // Compares numbers only, so the father himself needn't be in the list any more.
  return 人数(家族成员列表, [=](const 家族成员属性& 成员) { return 成员.父亲序号 == 父亲序号; });
}

bool JiaZuData::获取家族待生育列表状态(int32_t 角色序号) const {
  return 查找(家族待生育列表, &家族待生育属性::父亲序号, 角色序号) ||
         查找(家族待生育列表, &家族待生育属性::母亲序号, 角色序号);
}

int32_t JiaZuData::获取家族成员生育关系序号(int32_t 关系, int32_t 性别) {
  // The son must stay first, because the sex number picks the entry and 男 comes before 女.
  return 查表(std::array{查关系表(关系).儿子, 查关系表(关系).女儿}, 性别);
}

std::string_view JiaZuData::返回家族成员性别名称(int32_t 性别) { return 查表(性别名表, 性别); }

std::string_view JiaZuData::返回家族成员官职体系名称(int32_t 官职体系) { return 查表(官职体系名表, 官职体系); }

int32_t JiaZuData::子女数量(整数 家族成员属性::*家长, int32_t 家长序号, int32_t 性别) const {
  // The member pointer chooses whether the father's or the mother's number is compared, so one
  // loop serves all four parent and child counts.
  return 人数(家族成员列表, [=](const 家族成员属性& 成员) { return 成员.*家长 == 家长序号 && 成员.性别序号 == 性别; });
}

bool JiaZuData::是其子女(整数 家族成员属性::*家长, int32_t 家长序号, int32_t 子女序号) const {
  const 家族成员属性* 子女 = 查找(家族成员列表, 子女序号);
  // An unknown child gives false before its parent field is read.
  return 子女 && 子女->*家长 == 家长序号;
}

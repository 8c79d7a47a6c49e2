#include "Scripts/Managers/JiaZuManager.h"

#include <unordered_set>

#include "Scripts/Datas/TimeData.h"
#include "Scripts/Managers/JiaZuManager/Shared.h"
#include "Scripts/Managers/Panel.h"

namespace {

constexpr int32_t 最小生育年龄 = 18;
constexpr int32_t 父亲年龄上限 = 55;
constexpr int32_t 母亲年龄上限 = 40;
/// The turn of the conception already counts one off, so a child comes nine months later.
constexpr int32_t 怀胎月数 = 10;
/// A father of n children has another with a chance of 1 in 10n + 1 each month.
constexpr int32_t 每名子女难度 = 10;

/// A couple is considered through its partner of the head's blood, and so only once.
bool 可传后代(const 家族成员属性& 成员) {
  return 成员.状态 && 成员.年龄 >= 最小生育年龄 && 查关系表(成员.关系序号).儿子 != 0;
}

void 出生(const 家族待生育属性& 生育) {
  家族().新增成员({.姓氏 = 家族().获取家族成员姓氏(生育.姓氏跟随序号),
                   .名称 = 随机名称(生育.性别序号),
                   .生命值 = 随机生命值(0),
                   .关系序号 = 生育.出生关系序号,
                   .父亲序号 = 生育.父亲序号,
                   .母亲序号 = 生育.母亲序号,
                   .性别序号 = 生育.性别序号,
                   .位置序号 = 家族().获取家族所在地序号(),
                   .出生年份 = 日期().获取日期年(),
                   .出生月份 = 日期().获取日期月()});
  日志("家族通知：您的<color=black>{}</color>出生了！", JiaZuData::返回家族成员关系名称(生育.出生关系序号));
}

void 终止亡母的生育() {
  if (家族().家族待生育列表.empty()) return;
  const 成员索引 索引;
  std::erase_if(家族().家族待生育列表, [&索引](const 家族待生育属性& 生育) { return !索引.在世(生育.母亲序号); });
}

}  // namespace

void JiaZuManager::家族成员生育判断逻辑() {
  if (!日期().是月初()) return;
  const 成员索引 索引;
  std::unordered_map<int32_t, int32_t> 子女人数;
  for (const 家族成员属性& 成员 : 家族().家族成员列表) ++子女人数[成员.父亲序号];
  std::unordered_set<int32_t> 待产父母;
  for (const 家族待生育属性& 生育 : 家族().家族待生育列表) 待产父母.insert({生育.父亲序号, 生育.母亲序号});

  for (const 家族成员属性& 成员 : 家族().家族成员列表) {
    if (!可传后代(成员) || 待产父母.contains(成员.序号) || !索引.在世(成员.配偶序号)) continue;
    const 家族成员属性& 配偶 = *索引.查找(成员.配偶序号);
    const bool 是父亲 = 成员.性别序号 == 性别序号::男;
    const 家族成员属性& 父亲 = 是父亲 ? 成员 : 配偶;
    const 家族成员属性& 母亲 = 是父亲 ? 配偶 : 成员;
    if (父亲.年龄 > 父亲年龄上限 || 母亲.年龄 > 母亲年龄上限) continue;
    if (随机数(0, 每名子女难度 * 子女人数[父亲.序号] + 1) != 0) continue;
    家族().新增生育(父亲.序号, 母亲.序号, JiaZuData::随机获取出生性别序号(), 怀胎月数);
  }
}

void JiaZuManager::家族成员出生检测逻辑() {
  终止亡母的生育();
  if (!日期().是月初()) return;
  for (家族待生育属性& 生育 : 家族().家族待生育列表) {
    if (--生育.待产月数 <= 0) 出生(生育);
  }
  std::erase_if(家族().家族待生育列表, [](const 家族待生育属性& 生育) { return 生育.待产月数 <= 0; });
}

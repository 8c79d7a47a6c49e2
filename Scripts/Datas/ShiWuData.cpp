/*
 * Validates affair records and moves them from offer to taken: 新增事务接取 numbers an offer, and 接取事务
 * copies it into 事务列表 under the same number, then drops the offer.
 */
#include "Scripts/Datas/ShiWuData.h"

#include "Scripts/Datas/Places.h"
#include "Scripts/Datas/PlayerData.h"

namespace {

template <class 记录类型>
bool 内容有效(const 记录类型& 记录) {
  return 在表中(事务类型表, 记录.类型序号) && 是地方序号(记录.地方序号) && 在表中(属性名称表, 记录.属性序号) &&
         数量有效(记录.属性要求值) && 数量有效(记录.铜钱奖励);
}

}  // namespace

bool 事务接取属性::有效() const { return 内容有效(*this) && 计数有效(剩余接取期限); }

bool 事务属性::有效() const { return 内容有效(*this) && 计数有效(剩余完成期限); }

void ShiWuData::初始化数据() {
  事务列表.clear();
  事务接取列表.clear();
}

void ShiWuData::新增事务接取(int32_t 类型序号, int32_t 地方序号, int32_t 属性序号, int32_t 属性要求值, int32_t 铜钱奖励,
                             int32_t 剩余接取期限) {
  事务接取列表.push_back(
      {玩家().获取事务接取序号基数(), 类型序号, 地方序号, 属性序号, 属性要求值, 铜钱奖励, 剩余接取期限});
}

bool ShiWuData::接取事务(int32_t 序号) {
  const 事务接取属性* 待接 = 查找(事务接取列表, 序号);
  // 待接 points into 事务接取列表, so its fields are copied before 移除 takes the offer away. The player
  // gets a fresh 6 turns, whatever was left of the offer's own term.
  if (待接) 新增事务(序号, 待接->类型序号, 待接->地方序号, 待接->属性序号, 待接->属性要求值, 待接->铜钱奖励, 完成期限);
  return 移除(事务接取列表, 待接);
}

void ShiWuData::新增事务(int32_t 序号, int32_t 类型序号, int32_t 地方序号, int32_t 属性序号, int32_t 属性要求值,
                         int32_t 铜钱奖励, int32_t 剩余完成期限) {
  事务列表.push_back({序号, 类型序号, 地方序号, 属性序号, 属性要求值, 铜钱奖励, 剩余完成期限});
}

/*
 * Answers what the faction's panels and turn rules ask about the player's faction, looking up
 * 本势力() on each call. Payments test the stock first and leave it untouched when they refuse, while
 * the 增加 functions read, add and write back with no limit of their own.
 */
#include "Scripts/Managers/ShiLiManager/OwnFaction.h"

#include "Scripts/Managers/Panel.h"

std::vector<地方属性*> 本势力郡国() {
  const int32_t 序号 = 本势力();
  std::vector<地方属性*> 郡国;
  for (地方属性& 此地 : 地方().地方数据列表) {
    // The pointers lead into 地方数据列表 itself, so callers can change the places through them, but
    // only while that list isn't resized.
    if (此地.势力序号 == 序号) 郡国.push_back(&此地);
  }
  return 郡国;
}

std::string 地方全名(const 地方属性& 此地) {
  return formatted("{}{}", 此地.名称, DiFangData::返回郡国名称内容(此地.郡国序号));
}

bool 通过皇帝检测() {
  if (玩家().获取玩家统治者状态()) return true;
  提示("您不是皇帝！");
  return false;
}

bool 国库支付钱财(int64_t 价格) {
  // An exact balance is enough: a price of 100 against a stock of 100 passes and leaves 0.
  if (势力().获取势力钱财(本势力()) < 价格) {
    提示("势力钱不足！");
    return false;
  }
  势力().扣除势力钱财(本势力(), 价格);
  return true;
}

bool 国库支付粮食(int64_t 价格) {
  if (势力().获取势力粮食(本势力()) < 价格) {
    提示("势力粮不足！");
    return false;
  }
  增加国库粮食(-价格);
  return true;
}

void 增加国库钱财(int64_t 数额) { 势力().设置势力钱财(本势力(), 势力().获取势力钱财(本势力()) + 数额); }

void 增加国库粮食(int64_t 数额) { 势力().设置势力粮食(本势力(), 势力().获取势力粮食(本势力()) + 数额); }

void 增加可调动兵力(int64_t 人数) { 势力().设置势力可调动兵力(本势力(), 势力().获取势力可调动兵力(本势力()) + 人数); }

void 增加安定值(int32_t 数值) { 势力().设置势力安定值(本势力(), 势力().获取势力安定值(本势力()) + 数值); }

太守名册::太守名册() {
  for (const 势力官员属性& 官员 : 势力().势力官员列表) {
    if (官员.官职所在地 == 0) continue;
    const 势力官员属性*& 在任 = 太守_[位置(官员.官职所在地)];
    // If two officials name the same place, the earlier one in the list counts.
    if (!在任) 在任 = &官员;
  }
}

std::vector<郡国与太守> 本势力郡国与太守() {
  const 太守名册 名册;
  std::vector<郡国与太守> 郡国;
  for (const 地方属性* 此地 : 本势力郡国())
    郡国.push_back({此地->序号, 地方全名(*此地), std::string(名册.姓名或无(*此地))});
  return 郡国;
}

std::string_view 太守名册::姓名或无(const 地方属性& 此地) const {
  if (const 势力官员属性* 在任 = 太守(此地)) return 在任->姓名;
  return "无";
}

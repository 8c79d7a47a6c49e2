/*
 * Sets up a new game in all ten stores, checks loaded player records, and applies the rules for
 * the player's money, life log and promotions. The counters and the player's fields sit in the
 * first elements of 序号数据 and 玩家数据, so both vectors must be filled before another store asks for a
 * number or a balance is touched. Log entries also draw on the date store and the family list.
 */
#include "Scripts/Datas/PlayerData.h"

#include <algorithm>

#include "Engine/Ports.h"
#include "Scripts/Datas/DiFangData.h"
#include "Scripts/Datas/FuShuiData.h"
#include "Scripts/Datas/NongYeData.h"
#include "Scripts/Datas/ShangYeData.h"
#include "Scripts/Datas/ShiLiData.h"
#include "Scripts/Datas/ShiWuData.h"
#include "Scripts/Datas/TimeData.h"
#include "Scripts/Datas/XueYeData.h"

namespace {

/// By `收支序号`.
constexpr std::array 收入字段表{&玩家属性::收支系统收入, &玩家属性::收支农业收入, &玩家属性::收支商业收入,
                                &玩家属性::收支其他收入};

/// By `颜色序号`; the empty row is white.
constexpr std::array 颜色表{
    engine::Color{1, 0, 0}, engine::Color{0, 0, 1}, engine::Color{1, 235.0F / 255, 4.0F / 255},
    engine::Color{0, 0, 0}, engine::Color{0, 1, 0},
};

// NaN fails both comparisons, so it is rejected too.
bool 音量有效(float 音量) { return 0 <= 音量 && 音量 <= 1; }

}  // namespace

// 计数有效 alone would let 0 through, while a counter starts at 1 or above and only rises.
bool 序号属性::有效() const {
  const auto 基数有效 = [](auto... 基数) { return ((基数 > 0 && 计数有效(基数)) && ...); };
  return 基数有效(势力序号基数, 家族成员序号基数, 族谱序号基数, 生育序号基数, 农业购买序号基数, 商业序号基数,
                  家族世系序号基数, 事务序号基数, 事务接取序号基数, 势力世系序号基数, 势力官员序号基数);
}

// Office, rank and the two automatic type choices allow 0, which stands for no table row.
bool 玩家属性::有效() const {
  const bool 钱财有效 = 余额有效(钱) && std::all_of(收入字段表.begin(), 收入字段表.end(),
                                                    [this](auto 收入) { return 余额有效(this->*收入); });
  const bool 官爵有效 = 介于(官职序号, 0, std::ssize(官职表)) && 介于(本代最高官职序号, 0, std::ssize(官职表)) &&
                        介于(爵位序号, 0, std::ssize(爵位表)) && 数量有效(官职待处理事务) && 计数有效(政绩值) &&
                        计数有效(功勋值);
  const bool 身份有效 =
      介于(身份序号, 身份序号::无, 身份序号::皇帝) && 计数有效(在位年份) && 计数有效(玩家势力传承年数);
  const bool 设置有效 = 介于(商业自动卖出货物类型序号, 0, std::ssize(作坊类型表)) &&
                        介于(学业自动研习学业类型序号, 0, std::ssize(属性名称表)) &&
                        介于(自动存档序号, 自动存档序号::从不, 自动存档序号::每年) && 音量有效(音乐音量) &&
                        音量有效(音效音量);
  return 钱财有效 && 官爵有效 && 身份有效 && 设置有效 && 刻度有效(奖励礼包推送次数, 20);
}

bool 日志属性::有效() const { return 年份有效(年) && 介于(月, 1, 12) && 介于(旬, 1, 3); }

// The counters come first, since the other stores number their records from them, and the family needs the date.
// The order also fixes that of the random draws.
void PlayerData::初始化全部数据(const 开局选项& 选项) {
  初始化数据(选项);
  势力().初始化数据();
  商业().初始化数据();
  学业().初始化数据();
  日期().初始化数据();
  地方().初始化数据();
  家族().初始化数据(选项);
  农业().初始化数据();
  赋税().初始化数据();
  事务().初始化数据();
}

void PlayerData::初始化数据(const 开局选项& 选项) {
  序号数据 = {序号属性{}};
  玩家数据 = {{.角色序号 = JiaZuData::开局角色序号,
               .旗号 = 选项.旗号,
               .势力序号 = ShiLiData::开局势力序号,
               .自动存档序号 = 选项.自动存档序号}};
  清空玩家日志();
  // Writes through 记录(), so the new record must already be in place.
  设置最后存档日期时间();
}

// Copies the date and age as they stand now, so later turns leave old entries unchanged. The age
// is 0 if the character is not in the family list.
void PlayerData::新增玩家日志(const std::string& 内容) {
  日志列表.push_back({.年 = 日期().获取日期年(),
                      .月 = 日期().获取日期月(),
                      .旬 = 日期().获取日期旬(),
                      .年龄 = 获取玩家年龄(),
                      .内容 = 内容});
}

// Any number other than 皇帝 and 官员, 无 included, reads as 百姓.
std::string_view PlayerData::返回玩家身份名称(int32_t 序号) {
  if (序号 == 身份序号::皇帝) return "皇帝";
  return 序号 == 身份序号::官员 ? "官员" : "百姓";
}

engine::Color PlayerData::返回颜色代码(int32_t 序号) { return 查表(颜色表, 序号); }

void PlayerData::设置最后存档日期时间() {
  const auto [年, 月, 日, 时, 分, 秒] = engine::Clock::Instance->now();
  记录().最后存档日期时间 = formatted("{:04}年{:02}月{:02}日 {:02}:{:02}:{:02}", 年, 月, 日, 时, 分, 秒);
}

// The balance moves whatever the type, but a type outside 1 to 4 yields a null field pointer and
// enters no income total.
void PlayerData::增加玩家钱财(int64_t 数额, int32_t 收入类型) {
  记录().钱 += 数额;
  if (const auto 收入 = 查表(收入字段表, 收入类型)) 记录().*收入 += 数额;
}

void PlayerData::重置收支逻辑() {
  if (!日期().是年初()) return;
  for (const auto 收入 : 收入字段表) 记录().*收入 = 0;
}

// Draws each point around the average, then shifts single points at random until the sum is exact.
// A total of 60 over six points gives 平均 10 and 浮动 5, so the draws run from 5 to 15.
属性点数组 PlayerData::获取属性随机数组(int32_t 属性总和) {
  属性点数组 各项点数{};
  const int32_t 平均 = 属性总和 / static_cast<int32_t>(各项点数.size());
  const int32_t 浮动 = std::max(1, 平均 / 2);
  int32_t 差额 = 属性总和;
  for (int32_t& 点数 : 各项点数) {
    点数 = 随机数(平均 - 浮动, 平均 + 浮动 + 1);
    差额 -= 点数;
  }
  // The points plus 差额 equal 属性总和 throughout. A total of at least 1 per point is required:
  // lowering stops at 1, so a smaller one might never bring 差额 back to 0.
  while (差额 != 0) {
    int32_t& 点数 = 各项点数[随机位置(各项点数.size())];
    if (差额 > 0) {
      ++点数;
      --差额;
    } else if (点数 > 1) {
      --点数;
      ++差额;
    }
  }
  return 各项点数;
}

// With no office 下级 is 1 and the answer is false, so a first office is not a promotion. 在表中 must
// precede the threshold lookup, which gives an empty row past the top office.
bool PlayerData::官职可晋升() const {
  const int32_t 下级 = 获取玩家官职序号() + 1;
  return 下级 > 1 && 在表中(官职表, 下级) && 获取玩家政绩值() >= 获取官职晋升所需政绩值(下级);
}

bool PlayerData::爵位可晋升() const {
  const int32_t 下级 = 获取玩家爵位序号() + 1;
  return 下级 > 1 && 在表中(爵位表, 下级) && 获取玩家功勋值() >= 获取爵位晋升所需功勋值(下级);
}

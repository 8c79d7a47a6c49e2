/*
 * Handles the faction's inner affairs: gifts to the people, its name, taxes, the era name and
 * donations from the player's own stores. Gifts are paid from the treasury, whereas donations move
 * the player's money or grain into it. Buttons check and ask, and the change follows on
 * confirmation with the input read again. Closing a sub-panel redraws the domestic panel, which is
 * how changes made there come into view.
 */
#include "Scripts/Managers/ShiLiManager.h"

#include <algorithm>

#include "Scripts/Datas/NongYeData.h"
#include "Scripts/Datas/TimeData.h"
#include "Scripts/Managers/Panel.h"
#include "Scripts/Managers/ShiLiManager/OwnFaction.h"

namespace {

constexpr int64_t 每人赏钱 = 200;
constexpr int64_t 每人赏粮 = 70;
constexpr int32_t 大赏安定值 = 10;
constexpr int32_t 大赏民心值 = 5;

// The price grows with the population: 10000 people cost 2000000 in money, or 700000 in grain by
// the function below. It is worked out once for the question and again for the payment.
int64_t 赏钱() { return 势力().获取势力总人口(本势力()) * 每人赏钱; }

int64_t 赏粮() { return 势力().获取势力总人口(本势力()) * 每人赏粮; }

}  // namespace

void ShiLiManager::控制势力内政界面显示() {
  if (!通过皇帝检测()) return;
  if (切换界面(势力内政界面)) return 刷新势力内政界面UI显示();
  // The faction panel below shows some of the same figures, so it is redrawn on closing.
  刷新势力界面UI显示();
}

void ShiLiManager::刷新势力内政界面UI显示() {
  const int32_t 序号 = 本势力();
  势力内政界面_势力名称显示.set(势力().获取势力名称(序号));
  势力内政界面_势力年号显示.set(日期().获取日期年号());
  势力内政界面_势力赋税显示.set(ShiLiData::返回势力赋税等级序号名称(势力().获取势力赋税等级序号(序号)));
  势力内政界面_势力郡国显示.set(势力().获取势力郡国数量(序号));
  势力内政界面_势力人口显示.set("<color=black>{}</color>人", 势力().获取势力总人口(序号));
  势力内政界面_势力安定值显示.set(势力().获取势力安定值(序号));
  势力内政界面_势力传承年数显示.set("<color=black>{}</color>年", 玩家().获取玩家势力传承年数());
  势力内政界面_势力钱财收入显示.set("<color=black>{}</color>铢", 势力().获取势力赋税钱财收入(序号));
  势力内政界面_势力粮食收入显示.set("<color=black>{}</color>斤", 势力().获取势力赋税粮食收入(序号));
}

void ShiLiManager::势力内政界面_大赏天下钱() {
  确认(formatted("您确定要花费势力钱<color=black>{}</color>铢大赏天下吗？势力安定值+{}、所有郡国民心值+{}！", 赏钱(),
                 大赏安定值, 大赏民心值),
       [this] { 势力内政界面_大赏天下钱逻辑(); });
}

void ShiLiManager::势力内政界面_大赏天下钱逻辑() {
  // The gift takes effect only if the treasury could pay the full sum.
  if (国库支付钱财(赏钱())) 大赏天下();
}

void ShiLiManager::势力内政界面_大赏天下粮() {
  确认(formatted("您确定要耗费势力粮<color=black>{}</color>斤大赏天下吗？势力安定值+{}、所有郡国民心值+{}！", 赏粮(),
                 大赏安定值, 大赏民心值),
       [this] { 势力内政界面_大赏天下粮逻辑(); });
}

void ShiLiManager::势力内政界面_大赏天下粮逻辑() {
  if (国库支付粮食(赏粮())) 大赏天下();
}

void ShiLiManager::大赏天下() {
  增加安定值(大赏安定值);
  // Stops at the upper limit: a place 3 below it gains 3, not 5. Places of other factions are left
  // out.
  for (地方属性* 此地 : 本势力郡国()) 此地->民心值 = std::min(此地->民心值 + 大赏民心值, DiFangData::民心值上限);
  提示("大赏天下完成！");
  刷新势力内政界面UI显示();
}

void ShiLiManager::控制势力内政势力更名界面显示() {
  if (!切换界面(势力内政势力更名界面)) return 刷新势力内政界面UI显示();
  // Starts from the present name, unlike the era name panel, which opens empty.
  势力内政势力更名界面_名称输入框.set(势力().获取势力名称(本势力()));
}

// Unlike other names, a faction's is not put through the word filter.
void ShiLiManager::势力内政势力更名界面_更名() {
  const std::string& 名称 = 势力内政势力更名界面_名称输入框.text();
  if (名称.empty()) return 提示("请输入势力名称！");
  确认(formatted("您确定要更改势力名称为<color=black>{}</color>吗？", 名称),
       [this] { 势力内政势力更名界面_更名逻辑(); });
}

void ShiLiManager::势力内政势力更名界面_更名逻辑() {
  const std::string& 名称 = 势力内政势力更名界面_名称输入框.text();
  势力().设置势力名称(本势力(), 名称);
  提示("更名完成！");
  日志("势力通知：势力名称更改为<color=black>{}</color>！", 名称);
  // The renaming is written twice, to the message log and to the player's own record of events.
  玩家().新增玩家日志(formatted("势力名称更改为<color=black>{}</color>！", 名称));
}

void ShiLiManager::控制势力内政赋税调整界面显示() {
  if (!切换界面(势力内政赋税调整界面)) return 刷新势力内政界面UI显示();
  // Shows the level in force, so confirming without a new choice sets the same one again.
  势力内政赋税调整界面_赋税选择框.set(势力().获取势力赋税等级序号(本势力()));
}

void ShiLiManager::势力内政赋税调整界面_赋税调整() {
  if (势力内政赋税调整界面_赋税选择框.value() == 0) return 提示("请选择赋税等级！");
  确认(formatted("您确定要调整赋税等级为<color=black>{}</color>吗？", 势力内政赋税调整界面_赋税选择框.chosenText()),
       [this] { 势力内政赋税调整界面_赋税调整逻辑(); });
}

void ShiLiManager::势力内政赋税调整界面_赋税调整逻辑() {
  // The income figures on the domestic panel follow once this panel is closed.
  势力().设置势力赋税等级(本势力(), 势力内政赋税调整界面_赋税选择框.value());
  提示("调整完成！");
}

void ShiLiManager::控制势力年号更改界面显示() {
  if (!切换界面(势力年号更改界面)) return 刷新势力内政界面UI显示();
  势力年号更改界面_年号输入框.set("");
}

void ShiLiManager::势力年号更改界面_更改() {
  const std::string& 年号 = 势力年号更改界面_年号输入框.text();
  if (年号.empty()) return 提示("请输入年号！");
  // An empty name is refused first, so the filter always gets some text.
  if (!通过敏感词检测(年号)) return;
  确认(formatted("您确定要更改年号为<color=black>{}</color>吗？", 年号), [this] { 势力年号更改界面_更改逻辑(); });
}

void ShiLiManager::势力年号更改界面_更改逻辑() {
  日期().设置日期年号(势力年号更改界面_年号输入框.text());
  // A new era counts its years from 1, so name and count have to change together.
  日期().设置日期纪年(1);
  提示("更改完成！");
}

void ShiLiManager::控制钱粮捐献界面显示() {
  if (切换界面(钱粮捐献界面)) return 刷新钱粮捐献界面UI显示();
  刷新势力内政界面UI显示();
}

void ShiLiManager::刷新钱粮捐献界面UI显示() {
  钱粮捐献界面_我的钱财显示.set("<color=black>{}</color>铢", 玩家().获取玩家钱财());
  钱粮捐献界面_我的食粮显示.set("<color=black>{}</color>斤", 农业().获取仓廪食粮());
  钱粮捐献界面_势力钱财显示.set("<color=black>{}</color>铢", 势力().获取势力钱财(本势力()));
  钱粮捐献界面_势力粮食显示.set("<color=black>{}</color>斤", 势力().获取势力粮食(本势力()));
  // Empties the amount after each donation, so the next one has to be typed anew.
  钱粮捐献界面_数量输入框.set("");
}

void ShiLiManager::钱粮捐献界面_捐献钱财() {
  const int64_t 数量 = 钱粮捐献界面_数量输入框.amount64().value_or(0);
  if (数量 <= 0) return 提示("请输入数量！");
  确认(formatted("您确定要捐献钱<color=black>{}</color>铢吗？", 数量), [this] { 钱粮捐献界面_捐献钱财逻辑(); });
}

void ShiLiManager::钱粮捐献界面_捐献钱财逻辑() {
  const int64_t 数量 = 钱粮捐献界面_数量输入框.amount64().value_or(0);
  // The player pays before the treasury is credited; if the payment fails, neither side changes.
  if (!支付(数量)) return;
  增加国库钱财(数量);
  提示("捐献完成！");
  刷新钱粮捐献界面UI显示();
}

void ShiLiManager::钱粮捐献界面_捐献粮食() {
  const int64_t 数量 = 钱粮捐献界面_数量输入框.amount64().value_or(0);
  if (数量 <= 0) return 提示("请输入数量！");
  确认(formatted("您确定要捐献食粮<color=black>{}</color>斤吗？", 数量), [this] { 钱粮捐献界面_捐献粮食逻辑(); });
}

void ShiLiManager::钱粮捐献界面_捐献粮食逻辑() {
  const int64_t 数量 = 钱粮捐献界面_数量输入框.amount64().value_or(0);
  // Grain is tested and taken by hand here, where the money donation leaves both to 支付. Having
  // exactly the amount is enough, and leaves the granary at 0.
  if (农业().获取仓廪食粮() < 数量) return 提示("您的食粮不足！");
  农业().设置仓廪食粮(农业().获取仓廪食粮() - 数量);
  // Adds just what the granary lost, so a donation neither creates nor destroys grain.
  增加国库粮食(数量);
  提示("捐献完成！");
  刷新钱粮捐献界面UI显示();
}

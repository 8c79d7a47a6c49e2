/*
 * Runs the settings panel, gift codes, group links and the return to the main menu, along with two
 * turn rules. While the settings panel is open its sliders are the working values: moving them
 * changes the sound at once, and closing the panel copies them to the player record. The turn
 * rules offer the gift code panel early in a game and start automatic saves.
 */
#include "Scripts/Managers/SheZhiManager.h"

#include <algorithm>

#include "Scripts/Ads/ChapingAd.h"
#include "Scripts/BuildSettings.h"
#include "Scripts/Datas/PlayerData.h"
#include "Scripts/Datas/TimeData.h"
#include "Scripts/Managers/CunDangManager.h"
#include "Scripts/Managers/GameUIManager.h"
#include "Scripts/Managers/Panel.h"
#include "Scripts/Managers/SoundManager.h"

namespace {

// Cuts off instead of rounding: 0.759 shows as 75.
int32_t 百分数(const engine::Slider& 滑动条) { return static_cast<int32_t>(滑动条.value() * 100.0F); }

}  // namespace

void SheZhiManager::控制设置界面显示() {
  // Only opening is refused during a save; a panel already open can still be closed.
  if (!设置界面.isShown() && CunDangManager::Instance->正在存档状态) return 提示("请等待存档完成！");
  if (切换界面(设置界面)) return 刷新设置界面UI显示();
  玩家().设置自动存档序号(设置界面_自动存档选择框.value());
  玩家().设置音乐音量(设置界面_音乐音量滑动条.value());
  玩家().设置音效音量(设置界面_音效音量滑动条.value());
}

void SheZhiManager::刷新设置界面UI显示() {
  设置界面_音乐音量滑动条.set(玩家().获取音乐音量());
  设置界面_音效音量滑动条.set(玩家().获取音效音量());
  设置界面_自动存档选择框.set(玩家().获取自动存档序号());
  // Comes last because it reads the sliders set above, for the labels and for the volume.
  音量调整逻辑();
}

void SheZhiManager::音量调整逻辑() {
  设置界面_音乐滑动条文本显示.set("{}%", 百分数(设置界面_音乐音量滑动条));
  设置界面_音效滑动条文本显示.set("{}%", 百分数(设置界面_音效音量滑动条));
  应用音量();
}

void SheZhiManager::应用音量() {
  SoundManager::Instance->音乐播放器.setVolume(设置界面_音乐音量滑动条.value());
  SoundManager::Instance->音效播放器.setVolume(设置界面_音效音量滑动条.value());
}

void SheZhiManager::设置界面_我要SL() {
  确认("您确定要观看一段过场广告进行S/L返回主界面吗？", [this] { 设置界面_我要SL逻辑(); });
}

// Saves nothing: giving up what happened since the last save is what S/L is for.
void SheZhiManager::设置界面_我要SL逻辑() {
  GameUIManager::Instance->返回开始界面();
  提示("返回主界面完成！");
  ChapingAd::Instance->showchaping();
}

void SheZhiManager::控制礼包兑换界面显示() {
  if (切换界面(礼包兑换界面)) 礼包兑换界面_礼包码输入框.set("");
}

void SheZhiManager::礼包兑换界面_激活() {
  if (礼包兑换界面_礼包码输入框.isEmpty()) return 提示("请输入礼包码！");
  const auto& 礼包码 = 构建设置::Instance->礼包码;
  const auto* const 位置 = std::find(礼包码.begin(), 礼包码.end(), 礼包兑换界面_礼包码输入框.text());
  if (位置 == 礼包码.end()) return 提示("礼包码错误！");
  // Codes are numbered from 1 in list order, so the third has number 3. Reordering the list would
  // change which codes a player has used up.
  const auto 编号 = static_cast<int32_t>(位置 - 礼包码.begin()) + 1;
  if (!玩家().获取礼包码可用状态(编号)) return 提示("礼包码{}已经激活过了！", 编号);

  // Marks the code as spent in this player's record, so entering it again stops at the check
  // above.
  玩家().设置礼包码可用状态(编号, false);
  玩家().增加玩家钱财(礼包码奖励, 收支序号::系统收入);
  提示("兑换成功！钱+{}铢", 礼包码奖励);
}

void SheZhiManager::控制加群界面显示() {
  if (切换界面(加群界面)) 加群界面_群组选择框.set(0);
}

void SheZhiManager::加群() {
  if (加群界面_群组选择框.value() == 0) return 提示("请选择欲加入的官方群！");
  const std::string_view 链接 = 查表(构建设置::Instance->官方群链接, 加群界面_群组选择框.value());
  // An entry that isn't a web link counts as a group that isn't open yet.
  if (!链接.starts_with("https://") && !链接.starts_with("http://")) return 提示("暂未开放！");
  engine::Host::Instance->openLink(链接);
}

void SheZhiManager::礼包兑换推送逻辑() {
  // Matches a single turn of the whole game: the second of the first month in the starting year.
  if (日期().获取日期年() != TimeData::开局年份 || 日期().获取日期月() != 1 || 日期().获取日期旬() != 2) return;
  // Shown outright instead of toggled, so a panel that is already open isn't closed.
  礼包兑换界面.show();
  礼包兑换界面_礼包码输入框.set("");
}

void SheZhiManager::系统自动存档逻辑() {
  const int32_t 模式 = 玩家().获取自动存档序号();
  // The modes exclude one another, and a value that is none of the three never saves.
  const bool 到期 = 模式 == 自动存档序号::每旬 || (模式 == 自动存档序号::每月 && 日期().是月初()) ||
                    (模式 == 自动存档序号::每年 && 日期().是年初());
  if (到期) CunDangManager::Instance->启动存档逻辑();
}

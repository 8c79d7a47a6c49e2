/*
 * Delivers messages to the player: short toasts that remove themselves, dialogs with a title, and
 * lines in the game log. The log is emptied at the start of each month and begins again with a
 * dated header.
 */
#include "Scripts/Managers/GameUIManager.h"

#include "Engine/Frames.h"
#include "Scripts/Datas/TimeData.h"

namespace {

constexpr float 提示秒数 = 2.0F;

}  // namespace

void GameUIManager::弹出提示(std::string_view txt) {
  engine::Text& 提示条 = 弹出提示预制体.instantiate(engine::Stage::Instance->toasts());
  提示条.set(txt);
  // The callback keeps a reference to the toast, so nothing else may destroy it before the two
  // seconds are over.
  engine::Frames::Instance->delay(提示秒数, [&提示条] { 提示条.destroy(); });
}

void GameUIManager::系统提示(std::string_view title, std::string_view txt) {
  XTTSKDST& 提示框 = 系统提示预制体.instantiate(系统画布);
  提示框.setLabel("系统提示框");
  提示框.标题显示.set(title);
  提示框.内容显示.set(txt);
  提示框.show();
}

void GameUIManager::新增日志(std::string_view txt) {
  游戏界面_日志内容显示.append(std::make_shared<engine::Text>(std::string(txt)));
  游戏界面_日志滑动条.scrollToEnd();
}

void GameUIManager::重置日志内容() {
  游戏界面_日志内容显示.clear();
  新增日志(主界面日志默认内容);
}

void GameUIManager::日志定期重置逻辑() {
  if (!日期().是月初()) return;
  const int32_t 年 = 日期().获取日期年();
  const int32_t 月 = 日期().获取日期月();
  // Clearing comes first, then the header, then the line held back. A line written directly before
  // this call would be wiped, which is what 新增月初日志 avoids.
  游戏界面_日志内容显示.clear();
  新增日志(formatted("——{}<color=black>{}</color>  {}<color=black>{}</color>年<color=black> {}</color>月 {}——",
                     日期().获取日期年号(), TimeData::返回纪年内容显示(日期().获取日期纪年()),
                     TimeData::返回公元内容(年), std::abs(年), 月, TimeData::返回季节名称(月)));
  // The exchange empties the held line as it is written, so it does not appear again next month.
  if (!月初日志_.empty()) 新增日志(std::exchange(月初日志_, {}));
}

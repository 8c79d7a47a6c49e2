#pragma once

#include "Engine/Widgets.h"

/// The settings panel and what is reached from it: gift codes, the community groups and S/L.
class SheZhiManager {
 public:
  static inline SheZhiManager* Instance = nullptr;
  static constexpr int64_t 礼包码奖励 = 1000;

  engine::Window 设置界面;
  engine::Slider 设置界面_音乐音量滑动条;
  engine::Slider 设置界面_音效音量滑动条;
  engine::Text 设置界面_音乐滑动条文本显示;
  engine::Text 设置界面_音效滑动条文本显示;
  engine::Dropdown 设置界面_自动存档选择框;
  engine::Window 礼包兑换界面;
  engine::InputField 礼包兑换界面_礼包码输入框;
  engine::Window 加群界面;
  engine::Dropdown 加群界面_群组选择框;

  /// The player record takes the panel's values when it closes.
  void 控制设置界面显示();
  void 刷新设置界面UI显示();
  void 音量调整逻辑();
  /// The sliders, not the record, set the volume that is heard.
  void 应用音量();
  void 设置界面_我要SL();
  void 控制礼包兑换界面显示();
  void 礼包兑换界面_激活();
  void 控制加群界面显示();
  void 加群();

  // Rules of the turn
  void 礼包兑换推送逻辑();
  void 系统自动存档逻辑();

 private:
  void 设置界面_我要SL逻辑();
};

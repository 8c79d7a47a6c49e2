#pragma once

#include "Engine/Widgets.h"

/// The sign-in gate. Where the build switches it on, it covers the game until an account has passed the age check.
class TapTapLoginManager {
 public:
  static inline TapTapLoginManager* Instance = nullptr;

  engine::Window 防沉迷保护背景{engine::Layer::Gate};
  engine::Window 登录界面{engine::Layer::Gate};
  engine::Widget 登录界面_未登录框;
  engine::Widget 登录界面_已登录框;
  engine::Text 登录界面_用户信息显示;

  /// Runs once every component exists.
  void Start();

  /// Closing the panel never lifts the gate.
  void 控制登录界面显示();
  void OnTapLoginButtonClick();
  void 登录界面_登出();

 private:
  void InitSDK();
  void StartCheckCompliance();
  void StartCheckCompliance(std::string_view userIdentifier);
  void ComplianceCallback(int32_t code);
  /// Covers the game, and forgets any check that was running or had passed.
  void 恢复保护();
  void 登出();
  void 打开登录界面未登录框();
  void 打开登录界面已登录框();
  void 关闭登录界面();

  bool hasCheckedCompliance = false;
  /// A pass counts only while this is set.
  bool 正在检查_ = false;
};

#pragma once

// The switches of the seven automatic features, which all work alike.

#include "Engine/Widgets.h"
#include "Scripts/Datas/PlayerData.h"

/// The two switches on a feature's panel and what tapping them does. The panel's manager names each operation and
/// lets this do the work.
class 自动功能开关 {
 public:
  /// `刷新界面` is the panel's own refresh, which shows the switches with `显示`; `获取权限` is the work that a
  /// finished video does.
  自动功能开关(const 自动功能& 功能, engine::Text& 状态显示, engine::Text& 通知显示, engine::Action 刷新界面,
               engine::Action 获取权限);

  /// Switches the feature on or off. Without its permission, offers the video that earns it.
  void 切换状态() const;
  /// Switches the feature's lines in the log on or off, which needs no permission.
  void 切换通知() const;
  void 显示() const;

 private:
  const 自动功能& 功能_;
  engine::Text& 状态显示_;
  engine::Text& 通知显示_;
  engine::Action 刷新界面_;
  engine::Action 获取权限_;
};

/// The question before a video that earns a permission. `补充` is a further sentence about the feature.
std::string 权限问题(std::string_view 名称, std::string_view 补充 = "");

#pragma once

// The switches of the seven automatic features, which all work alike. Each panel refreshes itself afterwards.

#include "Engine/Widgets.h"

struct 自动功能;

/// Switches the feature on or off. Without its permission, offers the video that earns it; yes runs `获取权限`.
void 切换自动功能(const 自动功能& 功能, engine::Action 获取权限);

/// Switches the feature's lines in the log on or off, which needs no permission.
void 切换日志通知(const 自动功能& 功能);

void 显示自动功能(const 自动功能& 功能, engine::Text& 状态显示, engine::Text& 通知显示);

/// The question before a video that earns a permission. `补充` is a further sentence about the feature.
std::string 权限问题(std::string_view 名称, std::string_view 补充 = "");

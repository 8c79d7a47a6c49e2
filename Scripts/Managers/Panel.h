#pragma once

// The few words that every panel and rule uses to talk to the player.
// Where a text has `{}`, the values that follow it go there.

#include "Engine/Widgets.h"

using engine::formatted;

/// A toast: the result of an action, or the reason it was refused.
void 提示(std::string_view 内容);
template <class 值, class... 余值>
void 提示(engine::Pattern<值, 余值...> 格式, const 值& 首, const 余值&... 余) {
  提示(formatted<值, 余值...>(格式, 首, 余...));
}

/// A line in the main screen's log.
void 日志(std::string_view 内容);
template <class 值, class... 余值>
void 日志(engine::Pattern<值, 余值...> 格式, const 值& 首, const 余值&... 余) {
  日志(formatted<值, 余值...>(格式, 首, 余...));
}

/// A yes-or-no question; yes runs the action.
void 确认(std::string_view 问题, engine::Action 动作);

/// A titled text that the player reads and closes.
void 说明(std::string_view 标题, std::string_view 内容);

/// Opens a closed panel or closes an open one, with the sound of each. True if it is now open.
bool 切换界面(engine::Window& 界面);

/// The record of the list row that was tapped last.
int32_t 所选序号();

/// Brings the main screen's red dots up to date.
void 刷新红点();

/// Takes the price if the player has it; if not, says so.
[[nodiscard]] bool 支付(int64_t 价格);

/// Whether a typed name is free of listed words; if not, says so.
[[nodiscard]] bool 通过敏感词检测(std::string_view 内容);

/// Sets a name or a figure off. For cells and labels: a message keeps its tags, so that it can be searched for.
template <class 值>
std::string 黑(const 值& 内容) {
  return formatted("<color=black>{}</color>", 内容);
}

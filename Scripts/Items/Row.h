#pragma once

#include <cassert>

#include "Engine/Widgets.h"
#include "Scripts/Items/NoItem.h"

/// One row of a list: text cells on a button. A row that shows more than text derives from it.
class 信息条 : public engine::Button {
 public:
  /// The scene's template says how many there are.
  std::vector<engine::Text> 单元格;

  信息条() = default;
  // The rows let go of their cells before the cells go, so that no cell leaves its row one by one.
  ~信息条() override { clear(); }
  信息条(const 信息条&) = delete;
  信息条& operator=(const 信息条&) = delete;
  信息条(信息条&&) = delete;
  信息条& operator=(信息条&&) = delete;

  /// A tap puts `序号` into `GameUIManager::统一序号` and then runs the handler.
  信息条& 绑定(int32_t 序号, engine::Action 处理) {
    记录_.序号 = 序号;
    onClick([this] { 记录_.设置序号(); });
    onClick(std::move(处理));
    return *this;
  }

  /// One text or number for each cell, in order.
  template <class... 内容类型>
  信息条& 填写(const 内容类型&... 内容) {
    assert(sizeof...(内容) == 单元格.size());
    auto 格 = 单元格.begin();
    ((格++)->set(内容), ...);
    return *this;
  }

 private:
  NoItem 记录_;
};

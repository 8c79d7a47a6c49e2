#pragma once

#include "Engine/Widgets.h"

/// A system prompt: a title over a text that scrolls.
class XTTSKDST : public engine::Window {
 public:
  engine::Text 标题显示;
  engine::Text 内容显示;

  XTTSKDST() : Window(engine::Layer::Dialog) {}

  void 关闭提示() { destroy(); }
};

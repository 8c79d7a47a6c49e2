#pragma once

#include "Engine/Widgets.h"

/// A confirmation dialog. Either button closes it.
class TiShiDst : public engine::Window {
 public:
  engine::Text 内容显示;
  engine::Button 取消按钮;
  engine::Button 确定按钮;

  TiShiDst() : Window(engine::Layer::Dialog) {
    取消按钮.onClick([this] { 关闭提示(); });
    确定按钮.onClick([this] { 关闭提示(); });
  }

  void 关闭提示() { destroy(); }
};

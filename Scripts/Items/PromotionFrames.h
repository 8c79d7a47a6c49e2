#pragma once

#include "Engine/Widgets.h"
#include "Scripts/Datas/Record.h"

/// The way to the next office or noble rank: one frame while there is a next, and another at the top.
struct 晋升情况显示 {
  engine::Widget 未满级框;
  engine::Widget 已满级框;
  engine::Text 当前显示;
  engine::Text 下级显示;
  engine::Text 情况显示;
  engine::Slider 进度条显示;

  /// For the holder of row `序号`, whose `点数` are measured against the table's column `门槛`.
  template <class 行类型, size_t 行数>
  void 填写(const std::array<行类型, 行数>& 表, int32_t 行类型::*门槛, int32_t 序号, int32_t 点数,
            std::string_view 点数名称) {
    const bool 有下级 = 在表中(表, 序号 + 1);
    未满级框.setShown(有下级);
    已满级框.setShown(!有下级);
    if (!有下级) return;

    const auto 标注 = [门槛](const 行类型& 行) {
      return formatted("{}\r\n(<color=black>{}</color>)", 行.名称, 行.*门槛);
    };
    const 行类型 下级 = 查表(表, 序号 + 1);
    当前显示.set(标注(查表(表, 序号)));
    下级显示.set(标注(下级));
    进度条显示.setRange(0, static_cast<float>(下级.*门槛));
    进度条显示.set(static_cast<float>(点数));

    const int32_t 差额 = 下级.*门槛 - 点数;
    if (差额 <= 0) return 情况显示.set("您当前可以晋升至<color=black>{}</color>！", 下级.名称);
    情况显示.set("您距离晋升<color=black>{}</color>还需要<color=black>{}</color>点{}！", 下级.名称, 差额, 点数名称);
  }
};

/*
 * Lays out the tax sheet. One pass over 赋税表 makes both the detail lines and the payment buttons,
 * so the two keep the same order.
 */
#include "Scene/Layouts.h"
#include "Scene/Parts.h"
#include "Scripts/Managers/FuShuiManager.h"

namespace scene {

void LayOut(FuShuiManager& m) {
  using M = FuShuiManager;

  std::vector<Fact> taxes;
  Parts buttons;
  for (size_t i = 0; i < 赋税表.size(); ++i) {
    const std::string name(赋税表[i].名称);
    // Name and amount are paired by index alone, so the manager's fields must follow the table's
    // order.
    taxes.push_back({name, m.赋税界面_税额显示[i]});
    // The manager's tax number starts at 1: the button of entry 0 passes 1.
    buttons.push_back(Button("缴纳" + name, m, &M::赋税界面_缴纳, static_cast<int32_t>(i + 1)));
  }

  Sheet(m.赋税界面, {"赋税", Close(m, &M::控制赋税界面显示), Help(m, &M::赋税界面_帮助)},
        {Paper({Facts({{"待缴赋税", m.赋税界面_待缴赋税显示}, {"剩余期限", m.赋税界面_剩余期限显示}}),
                Note("每年1月上旬核定，年底未缴清则双倍扣缴。"), Heading("明细"), Facts(taxes), Heading("设置"),
                AutoSwitches("自动缴纳", m.赋税界面_自动缴纳状态显示, Call(m, &M::赋税界面_控制自动缴纳状态),
                             m.赋税界面_日志通知状态显示, Call(m, &M::赋税界面_控制日志通知状态))}),
         Buttons(buttons)});
}

}  // namespace scene

/*
 * Lays out the study sheet, with a row for each subject, and the popup for automatic study. Both
 * take the subjects from 属性名称表, so the rows and the options keep the same names and order.
 */
#include "Scene/Layouts.h"
#include "Scene/Parts.h"
#include "Scripts/Datas/XueYeData.h"
#include "Scripts/Managers/XueYeManager.h"

namespace scene {
namespace {

using M = XueYeManager;

// Type 1 reads index 0 of the name table and of the manager's fields, while both buttons pass the
// type itself to the manager.
Part Subject(M& m, int32_t type) {
  const auto i = static_cast<size_t>(type - 1);
  const std::string name(属性名称表.at(i));
  engine::Slider& bar = m.学业界面_进度条显示.at(i);
  bar.setRange(0, XueYeData::最高研习进度);
  return Row({Box("subject", {m.学业界面_阶级显示.at(i), Part(m.学业界面_进度显示.at(i)).styled("aside"),
                              Part(bar).labelled(name + "研习进度")}),
              Button("研习", m, &M::学业界面_研习, type).labelled("研习" + name),
              Button("进阶", m, &M::学业界面_进阶, type).labelled("进阶" + name)});
}

}  // namespace

void LayOut(XueYeManager& m) {
  Parts subjects{Heading(m.学业界面_状态提醒显示)};
  for (int32_t type = 1; 在表中(属性名称表, type); ++type) subjects.push_back(Subject(m, type));
  subjects.push_back(Note("每季度可研习一次，精通后进阶可提高属性。"));
  Sheet(m.学业界面, {"学业", Close(m, &M::控制学业界面显示), Help(m, &M::学业界面_帮助)},
        {Paper(subjects), Buttons({Button("自动研习", m, &M::控制学业自动研习界面显示)})});

  // The option 随机 takes position 0 of the choice, so the first subject stands at 1, the same
  // number as its type in the sheet.
  Popup(m.学业自动研习界面, {"自动研习", Close(m, &M::控制学业自动研习界面显示)},
        {Paper({Note("每季度自动研习一次，精通后自动进阶，花费与手动相同。"),
                Facts({{"研习类型",
                        Choice(m.学业自动研习界面_学业类型选择框, Options("随机", 属性名称表),
                               Call(m, &M::学业自动研习界面_更改类型)),
                        m.学业自动研习界面_研习类型内容显示}}),
                AutoSwitches("自动研习", m.学业自动研习界面_自动研习状态显示,
                             Call(m, &M::学业自动研习界面_控制自动研习状态), m.学业自动研习界面_自动研习状态通知显示,
                             Call(m, &M::学业自动研习界面_控制日志通知状态))})});
}

}  // namespace scene

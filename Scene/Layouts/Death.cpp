/*
 * Builds the windows around the player's death: the death sheet, a waiting notice, the life log
 * and the choice of an heir. Their buttons call the manager passed in.
 */
#include "Scene/Layouts.h"
#include "Scene/Parts.h"
#include "Scripts/Managers/OverManager.h"

namespace scene {

void LayOut(OverManager& m) {
  using M = OverManager;

  // Given a title but no Close, unlike the log and heir sheets below, so the player moves on
  // through its buttons.
  Sheet(m.逝世界面, {.title = "逝世"},
        {Box("cover mourning", {Box("emblem", {})}),
         Slip({Lead(m.逝世界面_介绍显示),
               Note("年满18岁的儿子可继承家业；寿命未尽者可观看广告复活。势力灭亡则皆不可。")}),
         Buttons({Button("结束并删档", m, &M::逝世界面_结束并删档), Button("回顾人生", m, &M::逝世界面_回顾人生),
                  Button("复活", m, &M::逝世界面_复活)}),
         Buttons({Primary(Button("选择继承人", m, &M::控制继承界面显示))})});

  Popup(m.删档等待界面, {.title = "正在删档"}, {Paper({Lead("请稍候……")})});

  Sheet(m.回顾人生界面, {"回顾人生", Close(m, &M::控制回顾人生界面显示)},
        {Paper(m.回顾人生界面_日志滑动条, {Prose(m.回顾人生界面_内容显示)})});

  Sheet(m.继承界面, {"选择继承人", Close(m, &M::控制继承界面显示)},
        {Slip({Note("官职与爵位降三级继承（列侯不降），学业从头开始；继承人的兄弟姐妹各家将离开家族。")}),
         Table(m.继承列表父物体, m.继承信息条预制体, {{"姓名", 8}, {"年龄", 3}, {"关系", 3}, {"综合属性", 4}},
               "没有在世且年满18岁的儿子，无人可以继承")});
}

}  // namespace scene

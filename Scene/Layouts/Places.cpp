/*
 * Builds the windows for places: the list, one place's details, the journey there and the funding
 * of its development. The details lead on to the other two, and all of them share the manager
 * passed to LayOut.
 */
#include "Scene/Layouts.h"
#include "Scene/PlaceTable.h"
#include "Scripts/Managers/DiFangManager.h"

namespace scene {
namespace {

using M = DiFangManager;

void detail(M& m) {
  Sheet(m.地方详情界面, {"地方详情", Close(m, &M::控制地方详情界面显示)},
        {Paper({Row({Flag(m.地方详情界面_旗帜显示), Lead(m.地方详情界面_名称显示)}),
                Facts({{"归属", m.地方详情界面_归属显示},
                       {"人口", m.地方详情界面_人口显示},
                       {"守军", m.地方详情界面_守军显示},
                       {"民心值", m.地方详情界面_民心值显示}}),
                Figures({{"关系值", m.地方详情界面_关系显示},
                         {"农业值", m.地方详情界面_农业值显示},
                         {"商业值", m.地方详情界面_商业值显示}}),
                Note(formatted("前往此地需路费{}铢，不耗回合。", M::路费))}),
         Buttons({Button("资助", m, &M::控制地方资助界面显示), Button("快速前往", m, &M::地方详情界面_快速前往),
                  Primary(Button("前往此地", m, &M::地方详情界面_前往此地))})});
}

// Has no Close: while the player is on the road, 返程 is the button offered.
void journey(M& m) {
  // The bar moves in whole steps, without positions between two of them.
  m.地方前往过程界面_路途进度条.useWholeNumbers();
  Popup(m.地方前往过程界面, {"路途"},
        {Paper({Lead(m.地方前往过程界面_路途动态标题显示), Progress("启程", m.地方前往过程界面_路途进度条, "抵达"),
                Note("中途返程可退回路费。")}),
         Buttons({Button("返程", m, &M::地方前往过程界面_返程)})});
}

// Reads the funding table once and makes a price row and a button from every entry, so chart and
// buttons can't drift apart.
void funding(M& m) {
  std::vector<std::vector<std::string>> prices;
  Parts buttons;
  for (const 资助项目& item : 资助项目表) {
    prices.push_back({std::string(item.名称), std::string(item.数值名称), formatted("{}铢", item.每点费用),
                      std::to_string(item.上限)});
    // All these buttons share one manager method; the table entry passed along tells it what is
    // being funded.
    buttons.push_back(Button(formatted("资助{}", item.名称), m, &M::地方资助界面_资助, item));
  }
  // A value of 5 in the points table is offered as 5点. The one choice of points applies to
  // whichever button is pressed.
  const auto amounts = Options("请选择", 资助点数表, [](int32_t points) { return formatted("{}点", points); });

  Popup(m.地方资助界面, {"资助", Close(m, &M::控制地方资助界面显示)},
        {Paper({Lead(m.地方资助界面_名称显示),
                Figures({{"关系值", m.地方资助界面_关系值显示},
                         {"农业值", m.地方资助界面_农业值显示},
                         {"商业值", m.地方资助界面_商业值显示}}),
                Chart({{"资助", 2}, {"提高", 3}, {"每点费用", 4}, {"上限", 2}}, prices),
                Facts({{"提高数值", Choice(m.地方资助界面_数值选择框, amounts)}})}),
         Buttons(buttons)});
}

}  // namespace

void LayOut(DiFangManager& m) {
  Sheet(m.地方界面, {"地方", Close(m, &M::控制地方界面显示)}, {PlaceTable(m.地方列表父物体, m.地方信息条预制体)});
  detail(m);
  journey(m);
  funding(m);
}

}  // namespace scene

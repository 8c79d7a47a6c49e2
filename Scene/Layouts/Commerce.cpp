/*
 * Lays out the workshop business: the list, opening one or many, the details of one workshop with
 * its popups, the automation and the warehouse. The table of workshop kinds feeds the charts and
 * all the dropdowns, so a new row there appears in each of them. Fees and limits in the notes come
 * from constants, while rules such as when goods are sold are plain text and must be kept in step
 * with the manager.
 */
#include "Scene/Layouts.h"
#include "Scene/Parts.h"
#include "Scripts/Datas/ShangYeData.h"
#include "Scripts/Managers/ShangYeManager.h"

namespace scene {
namespace {

using M = ShangYeManager;

Part KindChart() {
  // Cells follow the order of the six headings. Material used is per unit of goods and its price
  // is per 1%, so the two multiply: a kind using 2% at 5铢 spends 10铢 of material on a unit, to be
  // set against its market price.
  return Chart({{"类型", 3}, {"开设费", 4}, {"货物", 2}, {"市价", 3}, {"耗料", 2}, {"每1%料价", 4.5F}}, 作坊类型表,
               [](const 作坊类型& kind) -> std::vector<std::string> {
                 return {std::string(kind.名称),          formatted("{}铢", kind.开设费用),
                         std::string(kind.货物名称),      formatted("{}铢", kind.货物价格),
                         formatted("{}%", kind.消耗原料), formatted("{}铢", kind.原料价格)};
               });
}

// Output grows with level, and material with output: by this rule a level 3 workshop makes 3 units
// each period and uses three times the listed material.
Part ChartNote() { return Note("每级每旬产出1单位货物，市价与耗料均按1单位计。作坊需补充原料并开启后才会生产。"); }

Part KindChoice(engine::Dropdown& dropdown) { return Choice(dropdown, Options("请选择", 作坊类型表, &作坊类型::名称)); }

// The caller's entry goes ahead of the goods names: "全部" where selling everything is a valid
// choice, "请选择" where one must be picked. An option's position is therefore not its row in the
// table.
std::vector<std::string> GoodsOptions(std::string first) {
  return Options(std::move(first), 作坊类型表, &作坊类型::货物名称);
}

// The method bound here to a button that leads to another panel is also bound to that panel's own
// close button, so opening and closing both go through one method of the manager.
void Workshops(M& m) {
  Sheet(m.商业界面, {"商业", Close(m, &M::控制商业界面显示), m.商业界面_作坊数量显示},
        {Table(m.商业列表父物体, m.商业信息条预制体,
               {{"序号", 3}, {"名称", 6.3F}, {"类型", 3.1F}, {"原料", 2.8F}, {"产量", 2.8F}, {"状态", 2.2F}},
               "暂无作坊，请先开设作坊"),
         Buttons({Button("一键开停", m, &M::商业界面_一键开停), Button("一键升级", m, &M::商业界面_一键升级),
                  Button("一键补料", m, &M::商业界面_一键补充原料), Button("货仓", m, &M::控制货物卖出界面显示)}),
         Buttons({Button("自动补充", m, &M::控制商业自动补充界面显示),
                  Button("自动卖出", m, &M::控制商业自动卖出界面显示),
                  Button("批量开设", m, &M::控制作坊批量开设界面显示),
                  Primary(Button("开设作坊", m, &M::控制作坊开设界面显示))})});
}

// The two popups differ only in their second field: a single workshop is given a name, a batch
// only a number.
void Opening(M& m) {
  Popup(m.作坊开设界面, {"开设作坊", Close(m, &M::控制作坊开设界面显示)},
        {Paper({KindChart(), ChartNote(),
                Facts({{"类型", KindChoice(m.作坊开设界面_作坊类型选择框)},
                       {"名称", NameField(m.作坊开设界面_作坊名称输入框, kLongName)}})}),
         Buttons({Primary(Button("开设", m, &M::作坊开设界面_开设))})});

  Popup(m.作坊批量开设界面, {"批量开设", Close(m, &M::控制作坊批量开设界面显示)},
        {Paper({KindChart(), ChartNote(),
                Facts({{"类型", KindChoice(m.作坊批量开设界面_作坊类型选择框)},
                       {"数量", AmountField(m.作坊批量开设界面_作坊数量输入框)}})}),
         Buttons({Primary(Button("开设", m, &M::作坊批量开设界面_开设))})});
}

void Details(M& m) {
  Sheet(m.商业详情界面, {"作坊详情", Close(m, &M::控制商业详情界面显示), m.商业详情界面_作坊序号显示},
        {Paper({Lead(m.商业详情界面_作坊名称显示),
                Figures({{"等级", m.商业详情界面_作坊等级显示},
                         {"原料", m.商业详情界面_作坊原料显示},
                         {"状态", m.商业详情界面_作坊状态显示}}),
                Facts({{"作坊类型", m.商业详情界面_作坊类型显示}, {"生产效率", m.商业详情界面_作坊生产效率显示}}),
                Note("作坊开启后每旬消耗原料，产出的货物存入货仓，可在货仓卖出。")}),
         Buttons({Button("出售作坊", m, &M::商业详情界面_出售作坊), Button("作坊更名", m, &M::控制商业作坊更名界面显示),
                  Button("升级作坊", m, &M::商业详情界面_作坊升级)}),
         Buttons({Button("开启/停止", m, &M::商业详情界面_控制状态),
                  Button("补充原料", m, &M::控制商业作坊原料补充界面显示),
                  Primary(Button("一键补料", m, &M::商业详情界面_一键补充原料))})});

  // Both buttons work on the same name field; they differ only in whether the new name is paid for
  // with money or by watching an ad.
  Popup(m.商业作坊更名界面, {"作坊更名", Close(m, &M::控制商业作坊更名界面显示)},
        {Paper({Note(formatted("更名需花费{}铢，观看广告则可免费更名。", M::更名费用)),
                Facts({{"名称", NameField(m.商业作坊更名界面_名称输入框, kLongName)}})}),
         Buttons({Button("免费更名", m, &M::商业作坊更名界面_免费更名),
                  Primary(Button("更名", m, &M::商业作坊更名界面_更名))})});

  // The limit is on the level reached, not on the amount bought: with a limit of 100% and 60% in
  // stock, at most 40% can be added.
  Popup(m.商业作坊原料补充界面, {"补充原料", Close(m, &M::控制商业作坊原料补充界面显示)},
        {Paper({Note(formatted("原料按百分比购买，至多补充到{}%。", ShangYeData::原料上限)),
                Facts({{"原料", AmountField(m.商业作坊原料补充界面_原料输入框), "%"}})}),
         Buttons({Primary(Button("补充", m, &M::商业作坊原料补充界面_补充原料))})});
}

void Automation(M& m) {
  // The refill is all or nothing: if filling every workshop costs 500铢 and only 499铢 is at hand,
  // none is bought. Stopped workshops count towards the cost.
  Popup(m.商业自动补充界面, {"自动补充", Close(m, &M::控制商业自动补充界面显示)},
        {Paper({Note("每旬生产后，花钱补满所有作坊的原料，停产的作坊也在内；钱不够补满时则不补充。"),
                AutoSwitches("自动补充", m.商业自动补充界面_自动补充状态显示,
                             Call(m, &M::商业自动补充界面_控制自动补充状态), m.商业自动补充界面_自动补充状态通知显示,
                             Call(m, &M::商业自动补充界面_控制日志通知状态))})});

  // This dropdown has a callback, so a new choice takes effect at once. The other dropdowns here
  // have none and are paired with a button.
  Popup(m.商业自动卖出界面, {"自动卖出", Close(m, &M::控制商业自动卖出界面显示)},
        {Paper({Note("每旬生产后，按市价卖光货仓中所选的货物。"),
                Facts({{"货物",
                        Choice(m.商业自动卖出界面_货物类型选择框, GoodsOptions("全部"),
                               Call(m, &M::商业自动卖出界面_更改类型)),
                        m.商业自动卖出界面_货物类型内容显示}}),
                AutoSwitches("自动卖出", m.商业自动卖出界面_自动卖出状态显示,
                             Call(m, &M::商业自动卖出界面_控制自动卖出状态), m.商业自动卖出界面_自动卖出状态通知显示,
                             Call(m, &M::商业自动卖出界面_控制日志通知状态))})});
}

// The first block only shows the state of the warehouse; the slip below holds the input for a
// sale. Selling everything has its own button, apart from the one that goes with the chosen goods
// and amount.
void Warehouse(M& m) {
  Sheet(m.货物卖出界面, {"货仓", Close(m, &M::控制货物卖出界面显示)},
        {Paper({Ledger({{"储备", m.货物卖出界面_货仓储备显示}, {"市价", m.货物卖出界面_货物市价显示}}),
                Facts({{"货仓等级", m.货物卖出界面_货仓等级显示}, {"货仓容量", m.货物卖出界面_货仓容量显示}}),
                Note("货仓装不下时，新产出的货物会按市价自动卖出。")}),
         Slip({Facts({{"货物", Choice(m.货物卖出界面_货物选择框, GoodsOptions("请选择"))},
                      {"数量", AmountField(m.货物卖出界面_货物数量输入框)}})}),
         Buttons({Button("升级货仓", m, &M::货物卖出界面_升级), Button("一键卖出", m, &M::货物卖出界面_一键卖出),
                  Primary(Button("卖出", m, &M::货物卖出界面_卖出))})});
}

}  // namespace

// Each helper fills panels that no other helper touches, so a new panel belongs in the helper for
// its subject, or in a new one called from here.
void LayOut(ShangYeManager& m) {
  Workshops(m);
  Opening(m);
  Details(m);
  Automation(m);
  Warehouse(m);
}

}  // namespace scene

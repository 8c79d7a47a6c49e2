/*
 * Builds the farming windows, from the list of plots through planting, buying and selling land to
 * the granary and the processing of crops. Small helpers supply the parts that several windows
 * share: the crop choice, the line of crop and weight, and the almanac. The crop table feeds both
 * the choices and the almanac, so a new crop appears in both. LayOut passes one manager through
 * the four helpers, and the buttons call back into it.
 */
#include "Scene/Layouts.h"
#include "Scene/Parts.h"
#include "Scripts/Datas/NongYeData.h"
#include "Scripts/Managers/NongYeManager.h"

namespace scene {
namespace {

using M = NongYeManager;

// Used in the planting popups and, through CropAndJin, in the granary and processing sheets, so
// crops stand in the same order everywhere, behind the placeholder.
Part CropChoice(engine::Dropdown& dropdown) {
  return Choice(dropdown, Options("选择农作物", 农作物表, &农作物::名称)).labelled("农作物");
}

// Puts crop and weight on one line. The visible caption and the field's own label are set
// separately, since the caption is a part of its own.
Part CropAndJin(engine::Dropdown& crop, engine::InputField& jin) {
  return Row({CropChoice(crop), Part("斤数").styled("label"), AmountField(jin).labelled("斤数")});
}

// Tests the months 1 to 12 in turn and joins those that fit. A crop for March and April gives 3、4,
// and one with no month gives an empty string.
std::string plantingMonths(const 农作物& crop) {
  std::string months;
  for (int32_t month = 1; month <= 12; ++month) {
    // The separator goes in front of each month except the first, so none is left hanging at the
    // end.
    if (crop.种植月份.包含(month)) months += formatted("{}{}", months.empty() ? "" : "、", month);
  }
  return months;
}

/// The crops' figures, and which of them are in season.
Part Almanac(engine::Text& season) {
  // The line breaks put each unit under its heading, which keeps the narrow number columns from
  // being widened by their titles.
  const std::vector<Column> columns{{"作物", 2.2F},     {"种植月份", 7.2F},    {"周期\n月", 2.2F},
                                    {"亩产\n斤", 4.4F}, {"市价\n铢/斤", 2.7F}, {"成本\n铢/亩", 2.7F}};
  const auto cells = [](const 农作物& crop) -> std::vector<std::string> {
    // The order has to follow the columns above. The upper yield is treated as exclusive and shown
    // less one: bounds of 100 and 201 read 100-200.
    return {std::string(crop.名称),        plantingMonths(crop),
            std::to_string(crop.成熟周期), formatted("{}-{}", crop.亩产下限, crop.亩产上限 - 1),
            std::to_string(crop.价格),     std::to_string(crop.成本)};
  };
  return Box("group", {Chart(columns, 农作物表, cells), Prose(season)});
}

// Lays out the list of plots and the details of one place. Selling and both ways of planting start
// from the details, so they concern the place that was picked.
void layOutPlots(M& m) {
  Sheet(m.农业界面, {"农业", Close(m, &M::控制农业界面显示), Help(m, &M::农业界面_帮助)},
        {Slip({Row({Note("点击农田可种植或卖出。收获的农作物存入仓廪，加工后即为食粮。").weighted(2.5F),
                    Part(m.农业界面_农田总亩数显示).styled("aside")})}),
         Table(m.农业列表父物体, m.农业信息条预制体, {{"地方", 3}, {"农业值", 3}, {"农田", 3.5F}, {"种植", 5}},
               "您还没有农田，可点击“购买农田”。急需食粮时，可在“仓廪”购买农作物，再行加工。"),
         Buttons({Button("一键种植", m, &M::农业界面_一键种植), Button("仓廪", m, &M::控制农业仓廪界面显示),
                  Button("加工", m, &M::控制农作物加工界面显示),
                  Primary(Button("购买农田", m, &M::控制农业购买界面显示))})});

  Popup(m.农业详情界面, {"农田详情", Close(m, &M::控制农业详情界面显示)},
        {Paper({Lead(m.农业详情界面_地方名称显示), Facts({{"农业值", m.农业详情界面_地方农业值显示},
                                                          {"拥有农田", m.农业详情界面_拥有农田显示},
                                                          {"已种植亩数", m.农业详情界面_已种植亩数显示},
                                                          {"种植状态", m.农业详情界面_种植状态显示},
                                                          {"农作物", m.农业详情界面_农作物显示}})}),
         Buttons({Button("卖出农田", m, &M::控制农业卖出界面显示), Button("种植", m, &M::控制农业详情种植界面显示),
                  Primary(Button("全部种植", m, &M::控制农业详情全部种植界面显示))})});
}

// Lays out three ways to plant, from narrow to wide: a number of mu in one place, all idle land in
// one place, and all land everywhere.
void layOutPlanting(M& m) {
  // The one planting popup with an acreage field; the other two fill whatever land their notes
  // describe and ask just for the crop.
  Popup(
      m.农业详情种植界面, {"种植", Close(m, &M::控制农业详情种植界面显示)},
      {Paper({Almanac(m.农业详情种植界面_农时显示), Facts({{"可种植", m.农业详情种植界面_可种植亩数显示},
                                                           {"农作物", CropChoice(m.农业详情种植界面_农作物选择框)},
                                                           {"亩数", AmountField(m.农业详情种植界面_农田亩数输入框)}})}),
       Buttons({Primary(Button("种植", m, &M::农业详情种植界面_种植))})});

  Popup(m.农业详情全部种植界面, {"全部种植", Close(m, &M::控制农业详情全部种植界面显示)},
        {Paper({Note("种满此地的空闲农田。"), Almanac(m.农业详情全部种植界面_农时显示),
                Facts({{"农作物", CropChoice(m.农业详情全部种植界面_农作物选择框)}})}),
         Buttons({Primary(Button("种植", m, &M::农业详情全部种植界面_种植))})});

  Popup(m.农业一键种植界面, {"一键种植", Close(m, &M::控制农业一键种植界面显示)},
        {Paper({Note("种满各地的全部农田，须所有农田均未种植。"), Almanac(m.农业一键种植界面_农时显示),
                Facts({{"农作物", CropChoice(m.农业一键种植界面_农作物选择框)}})}),
         Buttons({Primary(Button("一键种植", m, &M::农业一键种植界面_一键种植))})});
}

// Lays out buying and selling of land. Buying works by picking a row of the list, while selling
// asks for a number of mu.
void layOutLand(M& m) {
  Sheet(m.农业购买界面, {"购买农田", Close(m, &M::控制农业购买界面显示), Help(m, &M::农业购买界面_帮助)},
        {Slip({Note("点击农田即可购买。农业值越高，收获越多。")}),
         Table(m.农业购买列表父物体, m.农业购买信息条预制体, {{"地方", 3}, {"农业值", 3}, {"亩数", 2}, {"总价", 4}},
               "暂无农田出售，过几旬再来看看。"),
         Buttons({Primary(Button("一键购买", m, &M::农业购买界面_一键购买))})});

  // The price comes from the manager's constant, and the amount that can be sold is shown above
  // the field because planted land is excluded.
  Popup(m.农业卖出界面, {"卖出农田", Close(m, &M::控制农业卖出界面显示)},
        {Paper({Note(formatted("只可卖出未种植的农田，每亩{}铢。", M::农田卖价)),
                Facts({{"可卖出", m.农业卖出界面_可卖出农田亩数显示},
                       {"亩数", AmountField(m.农业卖出界面_农田亩数输入框)}})}),
         Buttons({Primary(Button("卖出", m, &M::农业卖出界面_卖出))})});
}

// Lays out the granary and the processing of crops into food. The notes explain the detour: food
// can't be bought, so crops are bought or harvested first and then processed.
void layOutGranary(M& m) {
  Sheet(m.农业仓廪界面, {"仓廪", Close(m, &M::控制农业仓廪界面显示)},
        {Paper({Note("家人只吃食粮，而食粮不能直接购买：先<color=black>购买</color>农作物，再点击"
                     "<color=black>加工</color>制成食粮。"),
                Ledger({{"储备", m.农业仓廪界面_仓廪储备显示}, {"市价", m.农业仓廪界面_农作物市价显示}}),
                Facts({{"仓廪等级", m.农业仓廪界面_仓廪等级显示}, {"仓廪容量", m.农业仓廪界面_仓廪容量显示}})}),
         Slip({CropAndJin(m.农业仓廪界面_农作物选择框, m.农业仓廪界面_农作物斤数输入框)}),
         Buttons({Button("升级仓廪", m, &M::农业仓廪界面_仓廪升级), Button("加工", m, &M::控制农作物加工界面显示),
                  Button("卖出", m, &M::农业仓廪界面_卖出农作物),
                  Primary(Button("购买", m, &M::农业仓廪界面_购买农作物))})});

  // Both buttons need a crop. By the note, 一键加工 turns the whole stock of it into food, while 加工
  // goes by the weight entered.
  Sheet(
      m.农作物加工界面, {"农作物加工", Close(m, &M::控制农作物加工界面显示)},
      {Paper({Note("选择农作物后点击<color=black>一键加工</color>，即可将其全部制成食粮；也可输入斤数，只加工一部分。"),
              Ledger({{"储备", m.农作物加工界面_储备显示}, {"加工比例", m.农作物加工界面_比例显示}}),
              Note("农作物来自农田的收获，也可在仓廪购买。")}),
       Slip({CropAndJin(m.农作物加工界面_农作物选择框, m.农作物加工界面_农作物输入框)}),
       Buttons(
           {Button("加工", m, &M::农作物加工界面_加工), Primary(Button("一键加工", m, &M::农作物加工界面_一键加工))})});
}

}  // namespace

void LayOut(NongYeManager& m) {
  layOutPlots(m);
  layOutPlanting(m);
  layOutLand(m);
  layOutGranary(m);
}

}  // namespace scene

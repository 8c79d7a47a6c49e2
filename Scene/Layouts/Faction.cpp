/*
 * Builds the windows for running a faction: its overview, past rulers, domestic affairs,
 * officials, army and sieges. LayOut passes one manager through a helper per subject, and each
 * helper binds that manager's text, input and list members to windows and its methods to buttons.
 * Where a button here leads to another of these windows, that window's Close is given the same
 * manager method, so the method has to serve both opening and closing. The helpers only arrange
 * and connect; costs and limits appear as text, and the checks belong to the methods behind the
 * buttons.
 */
#include "Scene/Layouts.h"
#include "Scene/Parts.h"
#include "Scripts/Datas/Career.h"
#include "Scripts/Datas/ShiLiData.h"
#include "Scripts/Managers/ShiLiManager.h"

namespace scene {
namespace {

using M = ShiLiManager;

// Has to match the indices PastRulerCard reads, 0 to 5. Raise it together with the card when a
// value is added.
constexpr size_t kPastRulerCells = 6;
// Has to match the indices OfficialCard reads, 0 to 6.
constexpr size_t kOfficialCells = 7;

/// A cell of a card behind its label.
Part LabelledCell(const char* label, engine::Text& cell, float weight) {
  // The weight goes on the whole row, so label and value share one slot and the label doesn't
  // shift the cells beside it.
  return Row({Part(label).styled("label"), cell}).weighted(weight);
}

// Lays out one past ruler in two rows. The cells are addressed by position, so whatever fills a
// card has to keep this order: 3 is the temple name, 4 the posthumous name and 5 the time in
// power.
Parts PastRulerCard(信息条& card) {
  auto& cells = card.单元格;
  return {Row({Part(cells[0]).weighted(4), Part(cells[1]).weighted(9), Part(cells[2]).styled("aside").weighted(3)}),
          Row({LabelledCell("庙号", cells[3], 7), LabelledCell("谥号", cells[4], 7),
               LabelledCell("在位", cells[5], 5.5F)})};
}

// Lays out one official in two rows. Reading order differs from cell order: the title is cell 3
// but stands last, after the three abilities in cells 4 to 6.
Parts OfficialCard(信息条& card) {
  auto& cells = card.单元格;
  // The first two weights repeat in the row below, so those columns line up. The post gets 11.6,
  // close to the 4.4 + 6.8 = 11.2 of the two cells beneath it, which leaves room for a long name.
  return {Row({Part(cells[0]).weighted(4.4F), Part(cells[1]).weighted(4.4F), LabelledCell("官职", cells[2], 11.6F)}),
          Row({LabelledCell("治理", cells[4], 4.4F), LabelledCell("农业", cells[5], 4.4F),
               LabelledCell("商业", cells[6], 4.4F), LabelledCell("爵位", cells[3], 6.8F)})};
}

// Shared by the overview of commanderies and the window for appointing a governor, so both lists
// keep the same columns. Each passes its own list and row template.
Part GovernorTable(engine::List& list, engine::Template<信息条>& row) {
  return Table(list, row, {{"郡国"}, {"太守"}}, "势力没有郡国");
}

// Turns the tax table into a chart, one row per level, so a level added to the table shows up here
// without further work.
Part TaxChart() {
  return Chart({{"等级"}, {"税收"}, {"每年安定值"}}, 赋税等级表, [](const 赋税等级& 等级) -> std::vector<std::string> {
    // The rate is stored as a fraction and shown as a percentage, so 0.5 reads 50%. The yearly
    // change carries its sign: 2 reads +2 and -3 reads -3. Zero is worded separately because the
    // same format would print +0.
    return {std::string(等级.名称), formatted("{}%", static_cast<int>(等级.税率 * 100)),
            等级.安定值变化 == 0 ? "不变" : formatted("{:+}", 等级.安定值变化)};
  });
}

// Lays out the faction's main sheet, from which the other subjects are reached, and the list of
// its commanderies. The note on independence names the last entry of the title table, so that
// table must not be empty and its highest title has to stay at the end. The sentence is put
// together once, when the layout runs.
void Overview(M& m) {
  Sheet(m.势力界面, {"势力", Close(m, &M::控制势力界面显示), Help(m, &M::势力界面_帮助)},
        {Paper({Row({Flag(m.势力界面_旗号显示), Lead(m.势力界面_名称显示)}),
                Facts({{"安定值", m.势力界面_安定值显示},
                       {"赋税", m.势力界面_赋税显示},
                       {"国库钱财", m.势力界面_钱财显示},
                       {"国库粮食", m.势力界面_粮食显示},
                       {"兵力", m.势力界面_兵力显示},
                       {"人口", m.势力界面_人口显示}}),
                Group(m.势力界面_自立说明,
                      {Note(formatted("爵至{}，可在官职界面自立。自立之后，方能掌管军事、内政、官吏与世系。",
                                      爵位表.back().名称))})}),
         Buttons({Button("郡国", m, &M::控制势力地方总览界面显示), Button("世系", m, &M::控制势力世系界面显示),
                  Button("官吏", m, &M::控制势力官吏总览界面显示), Button("内政", m, &M::控制势力内政界面显示),
                  Button("军事", m, &M::控制势力军事界面显示)})});

  Sheet(m.势力地方总览界面, {"郡国总览", Close(m, &M::控制势力地方总览界面显示)},
        {GovernorTable(m.势力地方总览列表父物体, m.势力地方总览信息条预制体)});
}

// Pairs the list of past rulers with a popup for one of them. The popup has a single name field
// serving two buttons, so the button pressed decides whether the text becomes the temple name or
// the posthumous name.
void Lineage(M& m) {
  Sheet(m.势力世系界面, {"皇帝世系", Close(m, &M::控制势力世系界面显示)},
        {Cards(m.势力世系列表父物体, m.势力世系信息条预制体, kPastRulerCells, PastRulerCard, "尚无先帝")});

  Popup(m.势力世系详情界面, {"先帝", Close(m, &M::控制势力世系详情界面显示)},
        {Paper({Lead(m.势力世系详情界面_名称显示),
                Figures({{"世系", m.势力世系详情界面_世系显示},
                         {"终年", m.势力世系详情界面_年龄显示},
                         {"在位", m.势力世系详情界面_在位时间显示}}),
                Facts({{"庙号", m.势力世系详情界面_庙号显示},
                       {"谥号", m.势力世系详情界面_谥号显示},
                       {"更改为", NameField(m.势力世系详情界面_内容输入框, kShortName)}})}),
         Buttons({Button("更改庙号", m, &M::势力世系详情界面_更改庙号),
                  Button("更改谥号", m, &M::势力世系详情界面_更改谥号)})});
}

// Lays out domestic affairs and the four popups reached from its last row of buttons: renaming the
// faction, changing the era name, donating and adjusting tax.
void Domestic(M& m) {
  Sheet(m.势力内政界面, {"内政", Close(m, &M::控制势力内政界面显示)},
        {Paper({Figures({{"名称", m.势力内政界面_势力名称显示},
                         {"年号", m.势力内政界面_势力年号显示},
                         {"传承", m.势力内政界面_势力传承年数显示},
                         {"郡国", m.势力内政界面_势力郡国显示},
                         {"安定值", m.势力内政界面_势力安定值显示},
                         {"赋税", m.势力内政界面_势力赋税显示}}),
                Facts({{"人口", m.势力内政界面_势力人口显示},
                       {"每年钱财收入", m.势力内政界面_势力钱财收入显示},
                       {"每年粮食收入", m.势力内政界面_势力粮食收入显示}}),
                Note("赋税于每年1月上旬征收，民心值过低的郡国无法征收。大赏天下可提升安定值与民心值。")}),
         Buttons({Button("大赏天下（钱）", m, &M::势力内政界面_大赏天下钱),
                  Button("大赏天下（粮）", m, &M::势力内政界面_大赏天下粮)}),
         Buttons({Button("势力更名", m, &M::控制势力内政势力更名界面显示),
                  Button("更改年号", m, &M::控制势力年号更改界面显示), Button("钱粮捐献", m, &M::控制钱粮捐献界面显示),
                  Primary(Button("调整赋税", m, &M::控制势力内政赋税调整界面显示))})});

  Popup(m.势力内政势力更名界面, {"势力更名", Close(m, &M::控制势力内政势力更名界面显示)},
        {Paper({Facts({{"名称", NameField(m.势力内政势力更名界面_名称输入框, kShortName)}})}),
         Buttons({Primary(Button("更名", m, &M::势力内政势力更名界面_更名))})});

  Popup(m.势力年号更改界面, {"更改年号", Close(m, &M::控制势力年号更改界面显示)},
        {Paper({Note("改元之后，纪年从元年算起。"),
                Facts({{"年号", NameField(m.势力年号更改界面_年号输入框, kShortName)}})}),
         Buttons({Primary(Button("更改", m, &M::势力年号更改界面_更改))})});

  // The chart and the choice are built from the same tax table, so the levels explained above are
  // the ones offered below. The choice has a placeholder in front of them.
  Popup(m.势力内政赋税调整界面, {"调整赋税", Close(m, &M::控制势力内政赋税调整界面显示)},
        {Paper({TaxChart(), Facts({{"赋税等级", Choice(m.势力内政赋税调整界面_赋税选择框,
                                                       Options("请选择", 赋税等级表, &赋税等级::名称))}})}),
         Buttons({Primary(Button("调整", m, &M::势力内政赋税调整界面_赋税调整))})});

  // One amount field serves both donations; the button decides whether the number means money or
  // grain. Own and state stocks are shown together so that the player can weigh them.
  Popup(
      m.钱粮捐献界面, {"钱粮捐献", Close(m, &M::控制钱粮捐献界面显示)},
      {Paper({Facts({{"我的钱财", m.钱粮捐献界面_我的钱财显示},
                     {"我的食粮", m.钱粮捐献界面_我的食粮显示},
                     {"国库钱财", m.钱粮捐献界面_势力钱财显示},
                     {"国库粮食", m.钱粮捐献界面_势力粮食显示},
                     {"数量", AmountField(m.钱粮捐献界面_数量输入框)}})}),
       Buttons({Button("捐献钱财", m, &M::钱粮捐献界面_捐献钱财), Button("捐献粮食", m, &M::钱粮捐献界面_捐献粮食)})});
}

// Leads from the list of officials to the details of one, and from there to the table for
// appointing a governor.
void Officials(M& m) {
  Sheet(m.势力官吏总览界面, {"官吏", Close(m, &M::控制势力官吏总览界面显示), Help(m, &M::势力官吏界面_帮助)},
        {Cards(m.势力官吏总览列表父物体, m.势力官吏总览信息条预制体, kOfficialCells, OfficialCard,
               "尚无官吏，选拔之后可任命为太守"),
         Buttons({Primary(Button("选拔", m, &M::势力官吏界面_选拔))})});

  // The title choice and its 赐予 button share one line of facts, which keeps the button beside the
  // value it applies. The options come from the title table, behind a placeholder.
  Sheet(m.势力官吏总览详情界面, {"官吏详情", Close(m, &M::控制势力官吏总览详情界面显示)},
        {Paper({Lead(m.势力官吏总览详情界面_姓名显示),
                Figures({{"治理", m.势力官吏总览详情界面_治理显示},
                         {"农业", m.势力官吏总览详情界面_农业显示},
                         {"商业", m.势力官吏总览详情界面_商业显示}}),
                Facts({{"年龄", m.势力官吏总览详情界面_年龄显示},
                       {"官职", m.势力官吏总览详情界面_官职显示},
                       {"爵位", m.势力官吏总览详情界面_爵位显示},
                       {"赐予爵位", Choice(m.势力官吏总览详情界面_爵位选择框, Options("请选择", 爵位表, &爵位::名称)),
                        Button("赐予", m, &M::势力官吏总览详情界面_赐予爵位)}})}),
         Buttons({Button("还乡", m, &M::势力官吏总览详情界面_还乡),
                  Button("免除爵位", m, &M::势力官吏总览详情界面_免除爵位),
                  Button("免除官职", m, &M::势力官吏总览详情界面_免除官职),
                  Primary(Button("任命太守", m, &M::控制势力官吏总览任职界面显示))})});

  Sheet(m.势力官吏总览任职界面, {"任命太守", Close(m, &M::控制势力官吏总览任职界面显示)},
        {GovernorTable(m.势力官吏总览任职列表父物体, m.势力官吏总览任职信息条预制体)});
}

// Covers troop numbers and upkeep, then recruiting and the movement of troops between the mobile
// force and local garrisons.
void Army(M& m) {
  Sheet(m.势力军事界面, {"军事", Close(m, &M::控制势力军事界面显示)},
        {Paper({Heading("兵力"),
                Facts({{"总兵力", m.势力军事界面_总兵力显示},
                       {"可调动兵力", m.势力军事界面_可调动兵力显示},
                       {"地方守军", m.势力军事界面_地方守军显示},
                       {"兵力上限", m.势力军事界面_兵力上限显示},
                       {"可招募兵力", m.势力军事界面_可招募兵力显示}}),
                Heading("军需"),
                Facts({{"每月耗钱", m.势力军事界面_钱财消耗显示},
                       {"每旬耗粮", m.势力军事界面_粮食消耗显示},
                       {"钱财可支撑", m.势力军事界面_预计钱财可消耗月数显示},
                       {"粮食可支撑", m.势力军事界面_预计粮食可消耗月数显示}})}),
         Buttons({Button("招募裁撤", m, &M::控制势力军事兵力招募界面显示),
                  Button("兵力调动", m, &M::控制势力军事兵力调动界面显示),
                  Primary(Button("攻城", m, &M::控制势力攻城界面显示))})});

  // Both prices are read from the manager's constants, so the note follows them when they change.
  // One field holds the head count for recruiting and for disbanding.
  Popup(m.势力军事兵力招募界面, {"招募裁撤", Close(m, &M::控制势力军事兵力招募界面显示)},
        {Paper({Note(formatted("招募每人{}铢，裁撤每人{}铢。守军须先转为可调动兵力，方可裁撤。", M::招募单价,
                               M::裁撤单价)),
                Facts({{"国库钱财", m.势力军事兵力招募界面_势力钱财显示},
                       {"可招募兵力", m.势力军事兵力招募界面_可招募兵力显示},
                       {"可调动兵力", m.势力军事兵力招募界面_可调动兵力显示},
                       {"人数", AmountField(m.势力军事兵力招募界面_兵力输入框)}})}),
         Buttons({Button("裁撤", m, &M::势力军事兵力招募界面_裁撤),
                  Primary(Button("招募", m, &M::势力军事兵力招募界面_招募))})});

  Sheet(m.势力军事兵力调动界面, {"兵力调动", Close(m, &M::控制势力军事兵力调动界面显示)},
        {Table(m.势力军事兵力调动列表父物体, m.势力军事兵力调动信息条预制体, {{"郡国"}, {"守军"}}, "势力没有郡国")});

  // The title is one of the manager's text members instead of a fixed string, so the same popup
  // can carry the name of whichever commandery is being handled.
  Popup(m.势力军事兵力调动详情界面,
        {m.势力军事兵力调动详情界面_郡国名称显示, Close(m, &M::控制势力军事兵力调动详情界面显示)},
        {Paper({Facts({{"守军", m.势力军事兵力调动详情界面_郡国守军显示},
                       {"可调动兵力", m.势力军事兵力调动详情界面_可调动兵力显示},
                       {"人数", AmountField(m.势力军事兵力调动详情界面_兵力输入框)}})}),
         Buttons({Button("转为守军", m, &M::势力军事兵力调动详情界面_转为守军),
                  Button("转为可调动兵力", m, &M::势力军事兵力调动详情界面_转为可调动兵力)})});
}

// Lists the places that can be attacked and lays out the battle popup.
void Siege(M& m) {
  // The caption only words the threefold rule, by which a garrison of 1,000 calls for 3,000 mobile
  // troops. Nothing in this layout checks it.
  Sheet(
      m.势力攻城界面, {"攻城", Close(m, &M::控制势力攻城界面显示)},
      {Part("点选郡国攻城，可调动兵力须达到守军的三倍").styled("caption"),
       Table(m.势力攻城列表父物体, m.势力攻城信息条预制体, {{"郡国"}, {"守军"}, {"势力"}}, "天下已定，再无可攻之城")});

  // Has no Close: a battle is left through 放弃 or carried on with 进攻, so the manager hears of
  // either choice.
  Popup(
      m.势力攻城详情界面, {"交战"},
      {Paper({Lead(m.势力攻城详情界面_郡国名称显示),
              Facts({{"守军", m.势力攻城详情界面_郡国守军显示}, {"我军", m.势力攻城详情界面_我军兵力显示}}),
              Note(formatted("守军耗尽即可夺城。无论胜败，我军每伤亡1人需支出抚恤{}铢。", M::抚恤单价))}),
       Buttons({Button("放弃", m, &M::势力攻城详情界面_放弃), Primary(Button("进攻", m, &M::势力攻城详情界面_攻城))})});
}

}  // namespace

void LayOut(ShiLiManager& m) {
  Overview(m);
  Lineage(m);
  Domestic(m);
  Officials(m);
  Army(m);
  Siege(m);
}

}  // namespace scene

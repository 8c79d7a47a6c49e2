/*
 * Lays out the office screen and the rank screen on one pattern: a sheet holding two groups, one
 * for having no post and one for holding one, with popups beside it. Both groups are always built;
 * nothing here chooses which is shown. The thresholds in the texts mostly come from the career
 * tables and the managers' constants, and are fixed when the layout runs, while widgets of the
 * manager can change later.
 */
#include "Scripts/Datas/Career.h"
#include "Scene/Layouts.h"
#include "Scene/Parts.h"
#include "Scripts/Managers/GuanZhiManager.h"
#include "Scripts/Managers/JueWeiManager.h"

namespace scene {
namespace {

// Shared by offices and ranks. Both states are built side by side, one with the progress towards
// the next step and one with the closing text for the top, each in a frame of its own so that they
// can be shown separately.
Part Promotion(晋升情况显示& frames, const char* heading, const char* atTheTop) {
  frames.进度条显示.setLabel("晋升进度");
  return Box("",
             {Group(frames.未满级框, {Heading(heading), Progress(frames.当前显示, frames.进度条显示, frames.下级显示),
                                      Prose(frames.情况显示)}),
              Group(frames.已满级框, {Heading("晋升"), Prose(atTheTop)})});
}

Part OfficeChart() {
  // One row per entry of the office table, with cells in the order of the four headings; a new
  // column needs a change in both places. The lambda spells out its return type because a braced
  // list can't be deduced.
  return Chart({{"官职"}, {"所需政绩值"}, {"月俸"}, {"每月功勋值"}}, 官职表,
               [](const 官职& office) -> std::vector<std::string> {
                 return {std::string(office.名称), std::to_string(office.所需政绩值), formatted("{}铢", office.俸禄),
                         std::to_string(office.每月功勋值)};
               });
}

Parts WithoutOffice(GuanZhiManager& m) {
  using M = GuanZhiManager;
  return {Paper({Lead("尚无官职"),
                 Facts({{"我的学识", m.官职界面_无官职面板_我的学识显示},
                        {"入仕所需学识", std::to_string(M::入仕所需学识)}}),
                 Note("学识可在学业中研习。辞官、被罢免或卸任之后，本代不可再次任职。"), OfficeChart()}),
          Buttons({Button("自立", m, &M::控制自立界面显示), Primary(Button("我要入仕", m, &M::官职界面_我要入仕))})};
}

// The note draws two different limits: docking starts above `容许积压数`, dismissal at `罢免积压数` itself.
// If they were 3 and 10, it would promise docked pay from 4 waiting affairs and dismissal at 10.
// The wording must keep matching the manager's comparisons.
Parts InOffice(GuanZhiManager& m) {
  using M = GuanZhiManager;
  return {Paper({Lead(m.官职界面_我的官职显示),
                 Figures({{"月俸", m.官职界面_我的俸禄显示},
                          {"政绩值", m.官职界面_我的政绩显示},
                          {"待处理事务", m.官职界面_待处理事务显示}}),
                 Note(formatted("处理事务可得政绩值，月初无积压可得功勋值。积压超过{}件罚俸，达到{}件罢免。",
                                M::容许积压数, M::罢免积压数)),
                 Promotion(m.官职界面_晋升情况, "晋升所需政绩值", "您已位极人臣，官职无可再升。")}),
          Buttons({Button("自立", m, &M::控制自立界面显示), Button("辞官", m, &M::官职界面_辞官),
                   Button("自动处理", m, &M::控制官职自动处理界面显示)}),
          Buttons({Dotted(Button("晋升", m, &M::官职界面_晋升), m.官职界面_官职晋升红点显示),
                   Dotted(Primary(Button("处理事务", m, &M::官职界面_处理事务)), m.官职界面_处理事务红点显示)})};
}

// The rank required is the last row of the rank table, so the table must run from lowest to
// highest. `WithoutRank` relies on the same order when it takes the first row for the entry
// requirement.
void Independence(GuanZhiManager& m) {
  using M = GuanZhiManager;

  Popup(m.自立界面, {"自立", Close(m, &M::控制自立界面显示)},
        {Paper({Note(formatted(
                    "爵至{}方可自立称帝，官职与爵位随之失去。自立时随机占据{}个郡国，关系值达到{}的郡国也可能归附。",
                    爵位表.back().名称, M::自立保底郡国数, M::归附所需关系值)),
                Facts({{"年号", NameField(m.自立界面_年号输入框, kShortName)}})}),
         Buttons({Primary(Button("自立", m, &M::自立界面_自立))})});

  // It comes only once, so nothing but an answer closes it.
  Popup(m.自立追谥界面, {.title = "追谥先考"},
        {Paper({Note("您已登基称帝，可为先考追赠庙号与谥号，列入皇帝世系。"),
                Facts({{"姓名", m.自立追谥界面_姓名显示},
                       {"终年", m.自立追谥界面_终年显示},
                       {"庙号", NameField(m.自立追谥界面_庙号输入框, kShortName)},
                       {"谥号", NameField(m.自立追谥界面_谥号输入框, kShortName)}})}),
         Buttons({Button("放弃", m, &M::自立追谥界面_放弃), Primary(Button("追谥", m, &M::自立追谥界面_追谥))})});
}

Parts WithoutRank(JueWeiManager& m) {
  using M = JueWeiManager;
  return {Paper({Lead("尚无爵位"),
                 Facts({{"我的功勋值", m.爵位界面_无爵位面板_我的功勋显示},
                        {"晋爵所需功勋值", std::to_string(爵位表.front().所需功勋值)}}),
                 Note("功勋值来自官职：入仕后及时处理事务，每月上旬即可获得。")}),
          Buttons({Button("爵位列表", m, &M::爵位界面_查看爵位列表),
                   Primary(Button("我要晋爵", m, &M::爵位界面_我要晋爵))})};
}

// The lowest rank with a fief and the month of collection are written out in the note, not read
// from the table, so a change to either rule must be made here too.
Parts WithRank(JueWeiManager& m) {
  using M = JueWeiManager;
  return {Paper({Lead(m.爵位界面_我的爵位显示),
                 Figures({{"功勋值", m.爵位界面_我的功勋显示},
                          {"食邑", m.爵位界面_我的食邑显示},
                          {"预计收入", m.爵位界面_预计收入显示}}),
                 Note("关内侯及以上方有食邑，每年1月上旬起可征收一次，逾年不累计。"),
                 Promotion(m.爵位界面_晋升情况, "晋升所需功勋值", "爵位已至顶点，可在官职界面自立。")}),
          Buttons({Button("放弃爵位", m, &M::爵位界面_放弃爵位), Button("爵位列表", m, &M::爵位界面_查看爵位列表),
                   Button("自动征收", m, &M::控制爵位自动征收界面显示)}),
          Buttons({Dotted(Button("食邑征收", m, &M::爵位界面_食邑征收), m.爵位界面_食邑征收红点显示),
                   Dotted(Primary(Button("晋升", m, &M::爵位界面_晋升)), m.爵位界面_爵位晋升红点显示)})};
}

}  // namespace

void LayOut(GuanZhiManager& m) {
  using M = GuanZhiManager;

  Sheet(m.官职界面, {"官职", Close(m, &M::控制官职界面显示), Help(m, &M::官职界面_帮助)},
        {Group(m.官职界面_无官职面板, WithoutOffice(m)), Group(m.官职界面_有官职面板, InOffice(m))});

  // `AutoSwitches` takes two pairs of state text and callback: first for the automation itself,
  // then for its log notices. Each text must stay beside its own callback, or a switch would show
  // the other one's state.
  Popup(m.官职自动处理界面, {"自动处理", Close(m, &M::控制官职自动处理界面显示)},
        {Paper({Note("每旬处理全部事务，政绩值足够时随即晋升。"),
                AutoSwitches("自动处理", m.官职自动处理界面_自动处理状态显示,
                             Call(m, &M::官职自动处理界面_控制自动处理状态), m.官职自动处理界面_自动处理状态通知显示,
                             Call(m, &M::官职自动处理界面_控制日志通知状态))})});

  Independence(m);
}

void LayOut(JueWeiManager& m) {
  using M = JueWeiManager;

  // Both groups sit in the same sheet and share its title, close and help buttons, so gaining or
  // giving up a rank needs no other window.
  Sheet(m.爵位界面, {"爵位", Close(m, &M::控制爵位界面显示), Help(m, &M::爵位界面_帮助)},
        {Group(m.爵位界面_无爵位面板, WithoutRank(m)), Group(m.爵位界面_有爵位面板, WithRank(m))});

  Popup(m.爵位自动征收界面, {"自动征收", Close(m, &M::控制爵位自动征收界面显示)},
        {Paper({Note("食邑可征收时，在回合结束时自动征收。"),
                AutoSwitches("自动征收", m.爵位自动征收界面_自动征收状态显示,
                             Call(m, &M::爵位自动征收界面_控制自动征收状态), m.爵位自动征收界面_自动征收状态通知显示,
                             Call(m, &M::爵位自动征收界面_控制日志通知状态))})});
}

}  // namespace scene

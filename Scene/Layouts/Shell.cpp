/*
 * Builds the frame of the game: start screen, main screen, character creation, gift offer, and the
 * layouts for toasts, prompts and confirmation dialogs. The main screen opens the other managers'
 * windows through Door, which looks up their instances while the layout is being built. Those
 * managers therefore have to exist before LayOut runs for the interface manager. Toasts, prompts
 * and dialogs are templates: they receive a layout function that works on the instance passed to
 * it.
 */
#include "Scene/Layouts.h"
#include "Scene/Parts.h"
#include "Scripts/Datas/PlayerData.h"
#include "Scripts/Managers/ChengJiuManager.h"
#include "Scripts/Managers/CunDangManager.h"
#include "Scripts/Managers/DiFangManager.h"
#include "Scripts/Managers/FuShuiManager.h"
#include "Scripts/Managers/GameUIManager.h"
#include "Scripts/Managers/GuanZhiManager.h"
#include "Scripts/Managers/JiaZuManager.h"
#include "Scripts/Managers/JueWeiManager.h"
#include "Scripts/Managers/NongYeManager.h"
#include "Scripts/Managers/PlayerManager.h"
#include "Scripts/Managers/QinSuiManager.h"
#include "Scripts/Managers/ShangYeManager.h"
#include "Scripts/Managers/SheZhiManager.h"
#include "Scripts/Managers/ShiLiManager.h"
#include "Scripts/Managers/ShiWuManager.h"
#include "Scripts/Managers/TiShiManager.h"
#include "Scripts/Managers/TimeManager.h"
#include "Scripts/Managers/XueYeManager.h"

namespace scene {
namespace {

using M = GameUIManager;

/// A button for an operation of some other manager.
template <class Manager>
Part Door(const char* caption, void (Manager::*operation)()) {
  // The instance is dereferenced now, not on the click, so it must not be null at layout time and
  // a manager replaced later would not be picked up.
  return Button(caption, *Manager::Instance, operation);
}

// Gives the toast and prompt templates their layouts. The functions capture nothing and work on
// their argument, so each prompt's button closes that prompt.
void Messages(M& m) {
  m.弹出提示预制体.setLayout([](engine::Text& toast) { toast.setStyle("toast"); });
  m.系统提示预制体.setLayout([](XTTSKDST& prompt) {
    // Kept in a variable because the same button is shown at the bottom and also passed to Dialog
    // as the Back action.
    const Part close = Primary(Button("关闭", prompt, &XTTSKDST::关闭提示));
    Dialog(prompt, close, {Part(prompt.标题显示).styled("title"), Scroll({Prose(prompt.内容显示)}), Buttons({close})});
  });
}

// The login group is laid out empty, which merely keeps its place between loading a save and
// leaving the game.
void StartScreen(M& m) {
  Screen(m.开始界面, "开始界面",
         {Fret(),
          Box("cover",
              {Box("emblem", {}), Part("Quorvane2").styled("title"), Part(m.开始界面_游戏版本显示).styled("tag")}),
          Box("menu", {Buttons({Primary(Button("新的游戏", m, &M::控制角色创建界面显示))}),
                       Door("读取存档", &CunDangManager::控制读档界面显示), Group(m.开始界面_登录按钮显示, {}),
                       Button("退出游戏", m, &M::退出游戏)}),
          Fret()});
}

// Shows the household's figures. The food figure is itself a button that leads to farming; the
// others are plain text.
Part Household(M& m) {
  return Box("household", {Button(m.游戏主界面_食粮显示, m, &M::游戏主界面_快速打开农业界面), m.游戏主界面_钱财显示,
                           m.游戏主界面_健康值显示, m.游戏主界面_家族等级显示, m.游戏主界面_位置显示,
                           m.游戏主界面_家族存世年份显示, m.游戏主界面_家族成员存世人数显示});
}

// Combines the scrolling log, the version and the saving notice. The notice has its own group, so
// text and progress bar can be shown or hidden together.
Part Log(M& m) {
  return Box("paper log", {Scroll(m.游戏界面_日志滑动条, {m.游戏界面_日志内容显示}).labelled("日志"),
                           Part(m.游戏主界面_游戏版本显示).styled("imprint"),
                           Group(m.游戏主界面_存档进度条显示,
                                 {Box("saving", {"正在存档", Part(m.游戏主界面_存档进度条).labelled("存档进度")})})});
}

// Stacks identity, household, date and log above three rows of five doors, with the end of the
// round on a row of its own. Dotted ties a door to the red dot the interface manager controls,
// even though the door leads to a different manager.
void MainScreen(M& m) {
  Screen(
      m.游戏主界面, "游戏主界面",
      {Box("who", {Flag(m.游戏主界面_旗号显示),
                   Box("", {Part(m.游戏主界面_姓名显示).styled("title"),
                            Box("standing", {m.游戏主界面_身份显示, m.游戏主界面_年龄显示, m.游戏主界面_势力显示})})}),
       Household(m), Fret(), Part(m.游戏主界面_日期显示).styled("date"), Log(m),
       Buttons({Door("个人", &PlayerManager::控制个人界面显示),
                Dotted(Door("家族", &JiaZuManager::控制家族界面显示), m.游戏主界面_家族红点显示),
                Dotted(Door("学业", &XueYeManager::控制学业界面显示), m.游戏主界面_学业红点显示),
                Dotted(Door("官职", &GuanZhiManager::控制官职界面显示), m.游戏主界面_官职红点显示),
                Dotted(Door("爵位", &JueWeiManager::控制爵位界面显示), m.游戏主界面_爵位红点显示)}),
       Buttons({Door("农业", &NongYeManager::控制农业界面显示), Door("商业", &ShangYeManager::控制商业界面显示),
                Dotted(Door("赋税", &FuShuiManager::控制赋税界面显示), m.游戏主界面_赋税红点显示),
                Door("地方", &DiFangManager::控制地方界面显示),
                Dotted(Door("事务", &ShiWuManager::控制事务界面显示), m.游戏主界面_事务红点显示)}),
       Buttons({Door("势力", &ShiLiManager::控制势力界面显示), Door("亲随", &QinSuiManager::控制亲随界面显示),
                Door("成就", &ChengJiuManager::控制成就界面显示), Door("存档", &CunDangManager::控制存档界面显示),
                Door("设置", &SheZhiManager::控制设置界面显示)}),
       Buttons({Primary(Door("完成回合", &TimeManager::完成回合))})});
}

void GiftOffer(M& m) {
  // Needed twice, as a visible button and as the target of Back, so it is built before the popup.
  const Part giveUp = Button("放弃", m, &M::奖励礼包界面_放弃);
  Popup(m.广告推送界面, {.title = "奖励礼包"},
        {Paper({Lead("观看广告，钱+<color=black>5000</color>铢"), Note(m.广告推送界面_剩余次数显示)}),
         Buttons({giveUp, Primary(Button("领取", m, &M::奖励礼包界面_领取))})});
  // The popup has no Close. Back is tied to 放弃 so that leaving this way also passes through the
  // manager's method for declining.
  m.广告推送界面.setBackButton(*giveUp.widget());
}

// Adds a question mark that explains the choice. Its label is built from the choice's own, such as
// 家境介绍, so that several identical marks can be told apart.
Part Explained(const Part& choice, const std::string& label, Action explain) {
  return Row({choice.labelled(label), Button("？", std::move(explain)).labelled(label + "介绍")});
}

// Builds the minus button, value and plus button for one attribute. Attributes are numbered from 1
// but their texts from 0, so attribute 3 uses the text at index 2.
Part Stepper(M& m, int32_t attribute) {
  const std::string name(查表(属性名称表, attribute));
  return Box("stepper", {Button("－", m, &M::角色创建界面_减少属性, attribute).labelled("减少" + name),
                         m.角色创建界面_属性点数显示.at(static_cast<size_t>(attribute - 1)),
                         Button("＋", m, &M::角色创建界面_增加属性, attribute).labelled("增加" + name)});
}

// Lays out character creation and the choice of a home place. Difficulty has no placeholder entry,
// unlike family background and talent, so it needs no check for an empty choice.
void Creation(M& m) {
  const auto name = [](const char* label, engine::InputField& field) {
    return Row({Part(label).styled("label"), NameField(field, kShortName).labelled(label)});
  };
  Parts entries{name("姓氏", m.角色创建界面_姓氏输入框),
                name("名称", m.角色创建界面_名称输入框),
                name("旗号", m.角色创建界面_旗号输入框),
                Button("旗号同步姓氏", m, &M::角色创建界面_旗号同步姓氏),
                Explained(Choice(m.角色创建界面_家境选择框, {"选择家境", "平平常常", "颇有家资"}), "家境",
                          Call(m, &M::角色创建界面_家境介绍)),
                Explained(Choice(m.角色创建界面_擅长选择框,
                                 Options("选择擅长", 属性名称表, [](auto name) { return formatted("擅长{}", name); })),
                          "擅长", Call(m, &M::角色创建界面_擅长介绍)),
                Explained(Choice(m.角色创建界面_游戏难度选择框, {"简易难度", "试炼难度"}), "难度",
                          Call(m, &M::角色创建界面_难度系统提示)),
                AutoSaveChoice(m.角色创建界面_自动存档选择框).labelled("自动存档"),
                Button("选择本籍", m, &M::控制本籍选择界面显示),
                m.角色创建界面_本籍显示};
  // Runs until the number leaves the name table, so there is one stepper per attribute whatever
  // the table's length.
  for (int32_t attribute = 1; 在表中(属性名称表, attribute); ++attribute) entries.push_back(Stepper(m, attribute));
  // Preselects yearly saving, after AutoSaveChoice above has set up the dropdown.
  m.角色创建界面_自动存档选择框.set(自动存档序号::每年);

  // The points still to be given out are a text in the title bar, so they stay in view while the
  // steppers change them.
  Sheet(m.角色创建界面, {"创建角色", Close(m, &M::控制角色创建界面显示), m.角色创建界面_待分配点数显示},
        {Paper({Box("pairs", entries)}), Buttons({Button("随机分配", m, &M::角色创建界面_随机分配属性),
                                                  Primary(Button("完成创建", m, &M::角色创建_完成))})});
  Sheet(m.本籍选择界面, {"选择本籍", Close(m, &M::控制本籍选择界面显示)},
        {Table(m.本籍选择列表父物体, m.本籍选择信息条预制体, {{"名称"}, {"郡国"}})});
}

}  // namespace

// Messages only equips templates; the other four helpers lay out the manager's own windows.
void LayOut(GameUIManager& m) {
  Messages(m);
  StartScreen(m);
  MainScreen(m);
  GiftOffer(m);
  Creation(m);
}

// Both buttons belong to the dialog and get just a caption here; what they do is not set in this
// layout. Cancel is also the Back action, so going Back never confirms.
void LayOut(TiShiManager& m) {
  m.提示界面预制体.setLayout([](TiShiDst& dialog) {
    const Part cancel = Button(dialog.取消按钮, "取消");
    Dialog(dialog, cancel,
           {Scroll({Part(dialog.内容显示).styled("question")}),
            Buttons({cancel, Primary(Button(dialog.确定按钮, "确定"))})});
  });
}

// A single column is enough, as an achievement is listed by one text; the last argument is the
// line for an empty list.
void LayOut(ChengJiuManager& m) {
  Sheet(m.成就界面, {"成就", Close(m, &ChengJiuManager::控制成就界面显示)},
        {Table(m.成就列表父物体, m.成就信息条预制体, {{"成就"}}, "暂无成就")});
}

void LayOut(QinSuiManager& m) {
  Sheet(m.亲随界面, {"亲随", Close(m, &QinSuiManager::控制亲随界面显示)}, {Paper({Part("暂无亲随").styled("empty")})});
}

}  // namespace scene

/*
 * Builds the player's own sheet and its three popups for switching identity, changing the banner
 * and restoring health automatically. The buttons on the sheet and the Close of each popup share
 * the manager's methods, so one method both shows and hides a popup.
 */
#include "Scene/Layouts.h"
#include "Scene/Parts.h"
#include "Scripts/Managers/PlayerManager.h"

namespace scene {

void LayOut(PlayerManager& m) {
  using M = PlayerManager;

  Sheet(m.个人界面, {"个人", Close(m, &M::控制个人界面显示)},
        {Paper({Lead(m.个人界面_姓名显示),
                Figures({{"年龄", m.个人界面_年龄显示},
                         {"健康值", m.个人界面_健康值显示},
                         {"位置", m.个人界面_位置显示},
                         {"身份", m.个人界面_身份显示},
                         {"官职", m.个人界面_官职显示},
                         {"爵位", m.个人界面_爵位显示}}),
                Facts({{"钱财", m.个人界面_钱财显示},
                       {"政绩值", m.个人界面_政绩值显示},
                       {"功勋值", m.个人界面_功勋值显示}}),
                Heading("属性"), Attributes(m.个人界面_属性点数显示), Heading("家世"),
                Facts({{"出生年月", m.个人界面_出生年月显示},
                       {"父亲", m.个人界面_父亲显示},
                       {"母亲", m.个人界面_母亲显示},
                       {"配偶", m.个人界面_配偶显示},
                       {"子女", m.个人界面_子女显示}})}),
         Buttons({Button("切换身份", m, &M::控制身份切换界面显示), Button("更改旗号", m, &M::控制个人旗号界面显示),
                  Button("自动恢复", m, &M::控制个人自动恢复界面显示),
                  Primary(Button("恢复健康", m, &M::个人界面_恢复健康))})});

  // The placeholder comes first, so 百姓, 官员 and 皇帝 are the second to fourth entries. Reordering
  // them shifts the positions the choice reports.
  Popup(m.个人身份切换界面, {"切换身份", Close(m, &M::控制身份切换界面显示)},
        {Paper({Facts({{"身份", Choice(m.个人身份切换界面_身份选择框, {"请选择", "百姓", "官员", "皇帝"})}})}),
         Buttons({Primary(Button("切换", m, &M::身份切换界面_切换))})});

  Popup(m.个人旗号界面, {"更改旗号", Close(m, &M::控制个人旗号界面显示)},
        {Paper({Facts({{"旗号", NameField(m.个人旗号界面_旗号输入框, kShortName)}})}),
         Buttons({Primary(Button("更改", m, &M::个人旗号界面_更改))})});

  // Has two switches, one for the recovery and one for its log messages, each with its own text
  // and handler. The figures in the note are plain text: going from 80 to 100 costs 20 × 10 =
  // 200铢.
  Popup(m.个人自动恢复界面, {"自动恢复", Close(m, &M::控制个人自动恢复界面显示)},
        {Paper({Note("每旬将健康值恢复至100，每点花费10铢。"),
                AutoSwitches("自动恢复", m.个人自动恢复界面_自动恢复状态显示,
                             Call(m, &M::个人自动恢复界面_控制自动恢复状态), m.个人自动恢复界面_自动恢复状态通知显示,
                             Call(m, &M::个人自动恢复界面_控制日志通知状态))})});
}

}  // namespace scene

/*
 * Lays out the sign-in screen and the account popup, which has one group for a signed-out player
 * and one for a signed-in player. The same manager operation serves both login buttons and the
 * popup's close button.
 */
#include "Scene/Layouts.h"
#include "Scene/Parts.h"
#include "Scripts/Managers/GameUIManager.h"
#include "Scripts/Managers/TapTapLoginManager.h"

namespace scene {

void LayOut(TapTapLoginManager& m) {
  using M = TapTapLoginManager;

  // This button goes into a widget of GameUIManager, so that instance must exist before this
  // layout runs.
  GameUIManager::Instance->开始界面_登录按钮显示.add(Button("我的账号", m, &M::控制登录界面显示).widget());

  Screen(
      m.防沉迷保护背景, "防沉迷保护",
      {Fret(),
       Box("cover", {Box("emblem", {}), Part("Quorvane2").styled("title"), Part("登录后方可进入游戏").styled("tag")}),
       Box("menu", {Buttons({Primary(Button("账号登录", m, &M::控制登录界面显示))})}), Fret()});

  Popup(m.登录界面, {"账号", Close(m, &M::控制登录界面显示)},
        {Group(m.登录界面_未登录框, {Paper({Lead("您尚未登录"), Note("请登录并确认年龄，未成年人无法进入游戏。")}),
                                     Buttons({Primary(Button("登录", m, &M::OnTapLoginButtonClick))})}),
         Group(m.登录界面_已登录框,
               {Paper({Prose(m.登录界面_用户信息显示)}), Buttons({Button("登出", m, &M::登录界面_登出)})})});
}

}  // namespace scene

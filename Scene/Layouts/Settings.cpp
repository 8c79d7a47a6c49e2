/*
 * Builds the settings sheet and the popups for gift codes and player groups. Volume, saving and
 * the return to the start screen are handled by the settings manager, while the opening notes
 * belong to the game's interface manager, whose instance has to exist by the time this runs.
 */
#include "Scene/Layouts.h"
#include "Scene/Parts.h"
#include "Scripts/Managers/GameUIManager.h"
#include "Scripts/Managers/SheZhiManager.h"

namespace scene {

void LayOut(SheZhiManager& m) {
  using M = SheZhiManager;
  // Prepares a slider and returns its line for the sheet. Both sliders run from 0 to 1 and report
  // to the same method, which isn't told which of them moved.
  const auto volume = [&](const char* label, engine::Slider& slider, engine::Text& percent) {
    slider.setRange(0, 1);
    slider.makeAdjustable();
    slider.onChange(Call(m, &M::音量调整逻辑));
    return Fact{label, slider, Part(percent).styled("reading")};
  };

  Sheet(m.设置界面, {"设置", Close(m, &M::控制设置界面显示)},
        {Paper({Facts({volume("音乐", m.设置界面_音乐音量滑动条, m.设置界面_音乐滑动条文本显示),
                       volume("音效", m.设置界面_音效音量滑动条, m.设置界面_音效滑动条文本显示),
                       {"自动存档", AutoSaveChoice(m.设置界面_自动存档选择框)}}),
                Note("S/L：不存档，直接返回开始界面，可从那里读取存档。")}),
         Buttons({Button("礼包兑换", m, &M::控制礼包兑换界面显示), Button("加入官方群", m, &M::控制加群界面显示)}),
         Buttons({Button("开局须知", *GameUIManager::Instance, &GameUIManager::弹出开局须知界面),
                  Button("我要S/L", m, &M::设置界面_我要SL)})});

  Popup(m.礼包兑换界面, {"礼包兑换", Close(m, &M::控制礼包兑换界面显示)},
        {Paper({Note(formatted("每个礼包码在本局可兑换一次，钱+{}铢。", M::礼包码奖励)),
                Facts({{"礼包码", m.礼包兑换界面_礼包码输入框}})}),
         Buttons({Primary(Button("激活", m, &M::礼包兑换界面_激活))})});

  Popup(m.加群界面, {"官方群", Close(m, &M::控制加群界面显示)},
        {Paper({Facts(
             {{"群组", Choice(m.加群界面_群组选择框, {"请选择", "官方一群", "官方二群", "官方三群", "官方四群"})}})}),
         Buttons({Primary(Button("加群", m, &M::加群))})});
}

}  // namespace scene

/*
 * Passes messages, questions and sounds on to the singleton managers, whose `Instance` must be set
 * before the first call; paying and the word check also toast their own refusal.
 */
#include "Scripts/Managers/Panel.h"

#include "Scripts/Datas/PlayerData.h"
#include "Scripts/Managers/GameUIManager.h"
#include "Scripts/Managers/MinGanciManager.h"
#include "Scripts/Managers/SoundManager.h"
#include "Scripts/Managers/TiShiManager.h"

void 提示(std::string_view 内容) { GameUIManager::Instance->弹出提示(内容); }

void 日志(std::string_view 内容) { GameUIManager::Instance->新增日志(内容); }

void 确认(std::string_view 问题, engine::Action 动作) { TiShiManager::Instance->打开提示(问题, std::move(动作)); }

void 说明(std::string_view 标题, std::string_view 内容) { GameUIManager::Instance->系统提示(标题, 内容); }

bool 切换界面(engine::Window& 界面) {
  // Read before `setShown`, because the sound and the result both depend on the new state.
  const bool 打开 = !界面.isShown();
  SoundManager::Instance->播放音效(打开 ? 音效序号::打开 : 音效序号::关闭);
  界面.setShown(打开);
  return 打开;
}

int32_t 所选序号() { return GameUIManager::Instance->统一序号; }

void 刷新红点() { GameUIManager::Instance->刷新红点系统显示逻辑(); }

bool 支付(int64_t 价格) {
  // Having exactly the price is enough: 500 pays for 500.
  if (玩家().获取玩家钱财() < 价格) {
    提示("您的钱不足！");
    return false;
  }
  玩家().扣除玩家钱财(价格);
  return true;
}

bool 通过敏感词检测(std::string_view 内容) {
  if (!MinGanciManager::Instance->是否为敏感词(内容)) return true;
  提示("包含敏感词！");
  return false;
}

#include "Scripts/Managers/AutoFeatures.h"

#include "Scripts/Datas/PlayerData.h"
#include "Scripts/Managers/Panel.h"

namespace {

void 切换开关(bool 玩家属性::*开关) {
  const bool 开启 = !玩家().获取开关(开关);
  玩家().设置开关(开关, 开启);
  提示(开启 ? "开启完成！" : "关闭完成！");
}

}  // namespace

void 切换自动功能(const 自动功能& 功能, engine::Action 获取权限) {
  if (玩家().获取开关(功能.权限)) return 切换开关(功能.状态);
  确认(权限问题(功能.名称), std::move(获取权限));
}

void 切换日志通知(const 自动功能& 功能) { 切换开关(功能.通知状态); }

void 显示自动功能(const 自动功能& 功能, engine::Text& 状态显示, engine::Text& 通知显示) {
  状态显示.set(PlayerData::返回开关名称(玩家().获取开关(功能.状态)));
  通知显示.set(PlayerData::返回开关名称(玩家().获取开关(功能.通知状态)));
}

std::string 权限问题(std::string_view 名称, std::string_view 补充) {
  return formatted(
      "您当前未获得<color=black>{0}</color>权限，您确定要观看广告获取<color=black>{0}</color>权限吗？{1}(仅本存档有效)",
      名称, 补充);
}

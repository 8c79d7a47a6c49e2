/*
 * Flips a feature's two switches through pointers to the player's flags, then runs the panel's
 * refresh. Only the feature switch looks at the permission; without it, the player is asked about
 * a video instead.
 */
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

// 功能 and both texts are kept by reference, so they must outlive this object.
自动功能开关::自动功能开关(const 自动功能& 功能, engine::Text& 状态显示, engine::Text& 通知显示,
                           engine::Action 刷新界面, engine::Action 获取权限)
    : 功能_(功能),
      状态显示_(状态显示),
      通知显示_(通知显示),
      刷新界面_(std::move(刷新界面)),
      获取权限_(std::move(获取权限)) {}

void 自动功能开关::切换状态() const {
  玩家().获取开关(功能_.权限) ? 切换开关(功能_.状态) : 确认(权限问题(功能_.名称), 获取权限_);
  刷新界面_();
}

void 自动功能开关::切换通知() const {
  切换开关(功能_.通知状态);
  刷新界面_();
}

void 自动功能开关::显示() const {
  状态显示_.set(PlayerData::返回开关名称(玩家().获取开关(功能_.状态)));
  通知显示_.set(PlayerData::返回开关名称(玩家().获取开关(功能_.通知状态)));
}

std::string 权限问题(std::string_view 名称, std::string_view 补充) {
  return formatted(
      "您当前未获得<color=black>{0}</color>权限，您确定要观看广告获取<color=black>{0}</color>权限吗？{1}(仅本存档有效)",
      名称, 补充);
}

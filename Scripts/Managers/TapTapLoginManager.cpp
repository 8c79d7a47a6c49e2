/*
 * Keeps the game covered until an account passes the compliance check. Start puts up the cover,
 * sets up the service and looks for a signed-in account; if there is one, the check begins,
 * otherwise the player has to sign in. Answers arrive through callbacks, and ComplianceCallback
 * either lifts the cover or signs the account out. 正在检查_ marks a check whose pass still counts,
 * and 恢复保护 withdraws both it and an earlier pass.
 */
#include "Scripts/Managers/TapTapLoginManager.h"

#include "Engine/Ports.h"
#include "Engine/RichText.h"
#include "Scripts/BuildSettings.h"
#include "Scripts/Managers/GameUIManager.h"
#include "Scripts/Managers/Panel.h"
#include "Services/Accounts.h"

namespace {

using 账号查询 = services::Accounts::Lookup;
using 检查结果 = services::Accounts::Code;

services::Accounts& 账号服务() { return *services::Accounts::Instance; }

void 调试日志(std::string_view 内容) { engine::Host::Instance->debugLog(内容); }

}  // namespace

void TapTapLoginManager::Start() {
  // With sign-in switched off in the build, only the button is hidden: no cover goes up and the
  // service isn't initialized.
  if (!构建设置::Instance->TapTap登录状态) return GameUIManager::Instance->开始界面_登录按钮显示.hide();
  恢复保护();
  InitSDK();
  账号服务().currentAccount([this](const 账号查询& 查询) {
    if (查询.error) 调试日志("本地无有效用户信息");
    if (!查询.account) return 打开登录界面未登录框();
    StartCheckCompliance();
  });
}

void TapTapLoginManager::InitSDK() {
  账号服务().initialize({.clientId = 构建设置::Instance->clientId,
                         .clientToken = 构建设置::Instance->clientToken,
                         .offerAccountSwitch = false,
                         .reportAgeRange = true});
  // Registered before any check is started, since results come back only through this handler.
  账号服务().onCompliance([this](int32_t code) { ComplianceCallback(code); });
}

void TapTapLoginManager::OnTapLoginButtonClick() {
  账号服务().signIn({"public_profile"}, [this](bool 已登录) {
    if (已登录) return StartCheckCompliance();
    打开登录界面未登录框();
    提示("请重新登录！");
  });
}

void TapTapLoginManager::StartCheckCompliance() {
  // After a double tap on the sign-in button, another account may have passed in the meantime.
  恢复保护();
  账号服务().currentAccount([this](const 账号查询& 查询) {
    if (查询.error) 调试日志("获取用户信息出现异常：" + *查询.error);
    // The account is looked up anew for every check, and if it is missing, the player returns to
    // the signed-out box.
    if (!查询.account) return 登出();
    StartCheckCompliance(查询.account->unionId);
  });
}

void TapTapLoginManager::StartCheckCompliance(std::string_view userIdentifier) {
  // Set before the request, so that even an answer given during the call would count.
  正在检查_ = true;
  账号服务().startComplianceCheck(userIdentifier);
}

void TapTapLoginManager::ComplianceCallback(int32_t code) {
  switch (code) {
    case 检查结果::Passed:
      // Reads and clears the mark in one step. A second pass for the same check, or one that comes
      // after 恢复保护 has run, is ignored.
      if (!std::exchange(正在检查_, false)) return;
      hasCheckedCompliance = true;
      关闭登录界面();
      return 提示("登录完成！");
    case 检查结果::SignedOut:
    case 检查结果::Failed:
      登出();
      return 提示("请重新登录！");
    case 检查结果::Left:
    case 检查结果::Closed:
      登出();
      return 提示("您关闭了界面，请重新登录！");
    case 检查结果::Minor:
      登出();
      return 说明("系统提示", "您是未成年人，无法进入游戏！");
    default:
      调试日志("其他可选回调");
  }
}

void TapTapLoginManager::控制登录界面显示() {
  // After a pass, closing takes away panel and cover together; before it, only the panel is hidden
  // and the cover stays.
  if (登录界面.isShown()) return hasCheckedCompliance ? 关闭登录界面() : 登录界面.hide();
  账号服务().currentAccount([this](const 账号查询& 查询) {
    if (查询.error) return 调试日志(*查询.error);
    if (!查询.account) return 打开登录界面未登录框();
    打开登录界面已登录框();
  });
}

void TapTapLoginManager::登录界面_登出() {
  登出();
  提示("登出完成！");
}

void TapTapLoginManager::登出() {
  账号服务().signOut();
  打开登录界面未登录框();
}

void TapTapLoginManager::恢复保护() {
  hasCheckedCompliance = false;
  正在检查_ = false;
  // The flags are cleared before this return, so a cover that is already up still voids an earlier
  // pass. The panel then keeps its place above it.
  if (防沉迷保护背景.isShown()) return;
  // Windows lie in the order opened, and the panel must never lie under the background.
  登录界面.hide();
  防沉迷保护背景.show();
}

void TapTapLoginManager::打开登录界面未登录框() {
  // The cover has to come first, so that the panel shown next lies on top of it.
  恢复保护();
  登录界面.show();
  登录界面_已登录框.hide();
  登录界面_未登录框.show();
}

void TapTapLoginManager::打开登录界面已登录框() {
  登录界面.show();
  登录界面_未登录框.hide();
  登录界面_已登录框.show();
  账号服务().currentAccount([this](const 账号查询& 查询) {
    if (查询.error) 调试日志(*查询.error);
    if (!查询.account) return;
    登录界面_用户信息显示.set("用户名称：<color=black>{}</color>\r\n用户渠道：<color=black>TapTap</color>",
                              engine::literal(查询.account->name));
  });
}

void TapTapLoginManager::关闭登录界面() {
  登录界面.hide();
  防沉迷保护背景.hide();
}

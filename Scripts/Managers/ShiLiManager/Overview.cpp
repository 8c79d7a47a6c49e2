/*
 * Drives three panels of the player's faction: its summary, its places with their governors, and
 * the line of past rulers with a detail panel. A toggle fills its panel when 切换界面 returns true,
 * and the list panels drop their rows otherwise. In the lineage, the clicked row's number is kept
 * in 预操作势力世系号, which the detail texts and both renaming actions read. Renaming has two steps: the
 * input is checked and put to the player, then the setter writes the record and the panel is
 * redrawn.
 */
#include "Scripts/Managers/ShiLiManager.h"

#include "Scripts/Managers/Panel.h"
#include "Scripts/Managers/ShiLiManager/OwnFaction.h"

namespace {

/// The temple name and the posthumous name are asked for alike.
void 确认更改名号(std::string_view 名号, const std::string& 内容, engine::Action 更改) {
  // Both refusals come before the question, so 更改 is handed on only for text that is not empty and
  // has passed the word check.
  if (内容.empty()) return 提示("请输入{}！", 名号);
  if (!通过敏感词检测(内容)) return;
  确认(formatted("您确定要更改{}为<color=black>{}</color>吗？", 名号, 内容), std::move(更改));
}

}  // namespace

void ShiLiManager::控制势力界面显示() {
  if (切换界面(势力界面)) 刷新势力界面UI显示();
}

void ShiLiManager::刷新势力界面UI显示() {
  const int32_t 序号 = 本势力();
  const bool 在位 = 玩家().获取玩家统治者状态();
  势力界面_旗号显示.set(势力().获取势力名称(序号));
  势力界面_名称显示.set(势力().获取势力名称(序号));
  势力界面_赋税显示.set(ShiLiData::返回势力赋税等级序号名称(势力().获取势力赋税等级序号(序号)));
  // Money and grain read "-" unless the player rules; troops, population and stability are shown
  // either way.
  势力界面_钱财显示.set(在位 ? formatted("<color=black>{}</color>铢", 势力().获取势力钱财(序号)) : "-");
  势力界面_粮食显示.set(在位 ? formatted("<color=black>{}</color>斤", 势力().获取势力粮食(序号)) : "-");
  势力界面_兵力显示.set("<color=black>{}</color>人", 势力().获取势力总兵力(序号));
  势力界面_人口显示.set("<color=black>{}</color>人", 势力().获取势力总人口(序号));
  势力界面_安定值显示.set(势力().获取势力安定值(序号));
  势力界面_自立说明.setShown(!在位);
}

void ShiLiManager::势力界面_帮助() {
  说明(
      "势力介绍",
      "当您自立时，将解锁军事、内政、官吏、世系系统，您可在军事界面征兵及战争，内政界面调整赋税或更改势力名称，在官吏界面任免官吏，赋税每年征收1次，赋税等级影响安定值，钱每月消耗，粮每旬消耗，钱或粮不足兵力消耗时将降低安定值，当安定值为0时，势力将灭亡，如果势力灭亡，您将无法复活与继承！");
}

void ShiLiManager::控制势力地方总览界面显示() {
  if (切换界面(势力地方总览界面)) return 生成势力地方总览列表();
  销毁势力地方总览列表();
}

void ShiLiManager::生成势力地方总览列表() {
  势力地方总览信息条预制体.fillList(势力地方总览列表父物体, 本势力郡国与太守(), [](信息条& 条, const 郡国与太守& 此地) {
    // These rows lead nowhere, so they are bound to an empty action.
    条.绑定(此地.序号, [] {}).填写(此地.全名, 此地.太守);
  });
}

void ShiLiManager::销毁势力地方总览列表() { 势力地方总览列表父物体.clear(); }

void ShiLiManager::控制势力世系界面显示() {
  // Tested before the toggle, so a player who doesn't rule gets the message and the panel stays as
  // it was.
  if (!通过皇帝检测()) return;
  if (切换界面(势力世系界面)) return 生成势力世系列表();
  销毁势力世系列表();
}

void ShiLiManager::生成势力世系列表() {
  势力世系信息条预制体.fillList(势力世系列表父物体, 势力().皇帝世系列表, [this](信息条& 条, const 皇帝世系属性& 先帝) {
    条.绑定(先帝.世系, [this] { 控制势力世系详情界面显示(); })
        .填写(formatted("第<color=black>{}</color>代", 先帝.世系), 先帝.姓名,
              formatted("<color=black>{}</color>岁", 先帝.年龄), 先帝.庙号, 先帝.谥号,
              formatted("<color=black>{}</color>年", 先帝.在位年份));
  });
}

void ShiLiManager::销毁势力世系列表() { 势力世系列表父物体.clear(); }

void ShiLiManager::控制势力世系详情界面显示() {
  // Coming back from the detail panel rebuilds the list, so a changed 庙号 or 谥号 shows in its row.
  if (!切换界面(势力世系详情界面)) return 生成势力世系列表();
  预操作势力世系号 = 所选序号();
  刷新势力世系详情界面UI显示();
}

void ShiLiManager::刷新势力世系详情界面UI显示() {
  const int32_t 世系 = 预操作势力世系号;
  势力世系详情界面_世系显示.set("第<color=black>{}</color>代", 世系);
  势力世系详情界面_名称显示.set(势力().获取世系姓名(世系));
  势力世系详情界面_年龄显示.set("<color=black>{}</color>岁", 势力().获取世系年龄(世系));
  势力世系详情界面_在位时间显示.set("<color=black>{}</color>年", 势力().获取世系在位时间(世系));
  势力世系详情界面_庙号显示.set(势力().获取世系庙号(世系));
  势力世系详情界面_谥号显示.set(势力().获取世系谥号(世系));
  // One input box serves both names. Emptying it on each refresh keeps the text just used for one
  // from being submitted as the other.
  势力世系详情界面_内容输入框.set("");
}

void ShiLiManager::势力世系详情界面_更改庙号() {
  确认更改名号("庙号", 势力世系详情界面_内容输入框.text(), [this] { 势力世系详情界面_更改庙号逻辑(); });
}

void ShiLiManager::势力世系详情界面_更改庙号逻辑() {
  势力().设置世系庙号(预操作势力世系号, 势力世系详情界面_内容输入框.text());
  刷新势力世系详情界面UI显示();
  提示("更改完成！");
}

void ShiLiManager::势力世系详情界面_更改谥号() {
  确认更改名号("谥号", 势力世系详情界面_内容输入框.text(), [this] { 势力世系详情界面_更改谥号逻辑(); });
}

void ShiLiManager::势力世系详情界面_更改谥号逻辑() {
  势力().设置世系谥号(预操作势力世系号, 势力世系详情界面_内容输入框.text());
  刷新势力世系详情界面UI显示();
  提示("更改完成！");
}

/*
 * Declares the faction's panels with their widgets, the actions behind the buttons and the rules
 * that work on the faction each turn. Widgets are grouped by panel, and each group is followed by
 * the methods that open the panel and answer its buttons. An action that needs confirming is split
 * in two: the public method checks and asks, the private one with the same name plus 逻辑 carries it
 * out. Many panels open from one another, so closing one redraws the one below.
 */
#pragma once

#include "Scripts/Items/Row.h"

/// The faction: its treasury, officials and troops, and its wars.
class ShiLiManager {
 public:
  // Starts null and has to be set before other code reaches the faction through it.
  static inline ShiLiManager* Instance = nullptr;
  /// From the treasury, for each soldier.
  static constexpr int64_t 招募单价 = 200;
  // Charged on top of what recruiting cost: taking in 10 men and sending them home again costs
  // 2000 and then 1000.
  static constexpr int64_t 裁撤单价 = 100;
  // Twelve times the recruiting price: 24000 for 10 men, against 2000 to recruit them.
  static constexpr int64_t 抚恤单价 = 2400;

  // Overview
  engine::Window 势力界面;
  engine::Text 势力界面_名称显示;
  engine::Text 势力界面_旗号显示;
  engine::Text 势力界面_赋税显示;
  engine::Text 势力界面_钱财显示;
  engine::Text 势力界面_粮食显示;
  engine::Text 势力界面_兵力显示;
  engine::Text 势力界面_人口显示;
  engine::Text 势力界面_安定值显示;
  /// Tells a subject why most of the panel's buttons refuse him.
  engine::Widget 势力界面_自立说明;

  engine::Window 势力地方总览界面;
  engine::List 势力地方总览列表父物体;
  engine::Template<信息条> 势力地方总览信息条预制体;

  engine::Window 势力世系界面;
  engine::List 势力世系列表父物体;
  engine::Template<信息条> 势力世系信息条预制体;

  engine::Window 势力世系详情界面;
  engine::Text 势力世系详情界面_世系显示;
  engine::Text 势力世系详情界面_名称显示;
  engine::Text 势力世系详情界面_年龄显示;
  engine::Text 势力世系详情界面_在位时间显示;
  engine::Text 势力世系详情界面_庙号显示;
  engine::Text 势力世系详情界面_谥号显示;
  engine::InputField 势力世系详情界面_内容输入框;

  // Methods of this form toggle: the same call opens a closed panel and closes an open one.
  void 控制势力界面显示();
  void 势力界面_帮助();
  void 控制势力地方总览界面显示();
  void 控制势力世系界面显示();
  void 控制势力世系详情界面显示();
  void 势力世系详情界面_更改庙号();
  void 势力世系详情界面_更改谥号();

  // Domestic affairs
  engine::Window 势力内政界面;
  // These texts are a snapshot of the faction's figures, so a change shows only after the panel's
  // refresh method runs.
  engine::Text 势力内政界面_势力名称显示;
  engine::Text 势力内政界面_势力年号显示;
  engine::Text 势力内政界面_势力赋税显示;
  engine::Text 势力内政界面_势力郡国显示;
  engine::Text 势力内政界面_势力人口显示;
  engine::Text 势力内政界面_势力安定值显示;
  engine::Text 势力内政界面_势力传承年数显示;
  engine::Text 势力内政界面_势力钱财收入显示;
  engine::Text 势力内政界面_势力粮食收入显示;

  engine::Window 势力内政势力更名界面;
  // Filled with the present name on opening, so the player edits it instead of starting from
  // nothing.
  engine::InputField 势力内政势力更名界面_名称输入框;

  engine::Window 势力内政赋税调整界面;
  // Position 0 means that nothing is chosen; the others are the tax level's own index.
  engine::Dropdown 势力内政赋税调整界面_赋税选择框;

  engine::Window 势力年号更改界面;
  // Confirming a new era name also sets the year count back to 1.
  engine::InputField 势力年号更改界面_年号输入框;

  engine::Window 钱粮捐献界面;
  engine::Text 钱粮捐献界面_我的钱财显示;
  engine::Text 钱粮捐献界面_我的食粮显示;
  engine::Text 钱粮捐献界面_势力钱财显示;
  engine::Text 钱粮捐献界面_势力粮食显示;
  // One amount serves both donations; the button pressed decides whether it means money or grain.
  engine::InputField 钱粮捐献界面_数量输入框;

  // Goes through the emperor check first, so other players never see the panel.
  void 控制势力内政界面显示();
  void 势力内政界面_大赏天下钱();
  void 势力内政界面_大赏天下粮();
  void 控制势力内政势力更名界面显示();
  void 势力内政势力更名界面_更名();
  void 控制势力内政赋税调整界面显示();
  void 势力内政赋税调整界面_赋税调整();
  void 控制势力年号更改界面显示();
  void 势力年号更改界面_更改();
  void 控制钱粮捐献界面显示();
  void 钱粮捐献界面_捐献钱财();
  void 钱粮捐献界面_捐献粮食();

  // Officials
  engine::Window 势力官吏总览界面;
  engine::List 势力官吏总览列表父物体;
  engine::Template<信息条> 势力官吏总览信息条预制体;

  engine::Window 势力官吏总览详情界面;
  engine::Text 势力官吏总览详情界面_姓名显示;
  engine::Text 势力官吏总览详情界面_年龄显示;
  engine::Text 势力官吏总览详情界面_官职显示;
  engine::Text 势力官吏总览详情界面_爵位显示;
  engine::Text 势力官吏总览详情界面_农业显示;
  engine::Text 势力官吏总览详情界面_商业显示;
  engine::Text 势力官吏总览详情界面_治理显示;
  engine::Dropdown 势力官吏总览详情界面_爵位选择框;

  engine::Window 势力官吏总览任职界面;
  engine::List 势力官吏总览任职列表父物体;
  engine::Template<信息条> 势力官吏总览任职信息条预制体;

  void 控制势力官吏总览界面显示();
  void 势力官吏界面_选拔();
  void 势力官吏界面_帮助();
  void 控制势力官吏总览详情界面显示();
  void 势力官吏总览详情界面_免除官职();
  void 势力官吏总览详情界面_免除爵位();
  void 势力官吏总览详情界面_赐予爵位();
  void 势力官吏总览详情界面_还乡();
  void 控制势力官吏总览任职界面显示();

  // Army
  engine::Window 势力军事界面;
  engine::Text 势力军事界面_总兵力显示;
  engine::Text 势力军事界面_兵力上限显示;
  engine::Text 势力军事界面_可招募兵力显示;
  // Men who can be disbanded or sent to a garrison; garrison troops have to be moved here before
  // either.
  engine::Text 势力军事界面_可调动兵力显示;
  engine::Text 势力军事界面_地方守军显示;
  engine::Text 势力军事界面_钱财消耗显示;
  engine::Text 势力军事界面_粮食消耗显示;
  engine::Text 势力军事界面_预计钱财可消耗月数显示;
  engine::Text 势力军事界面_预计粮食可消耗月数显示;

  engine::Window 势力军事兵力招募界面;
  engine::Text 势力军事兵力招募界面_势力钱财显示;
  engine::Text 势力军事兵力招募界面_可招募兵力显示;
  engine::Text 势力军事兵力招募界面_可调动兵力显示;
  // Shared by recruiting and disbanding, and emptied on each refresh.
  engine::InputField 势力军事兵力招募界面_兵力输入框;

  engine::Window 势力军事兵力调动界面;
  // Rows are made from the template below when the panel opens and removed when it closes.
  engine::List 势力军事兵力调动列表父物体;
  engine::Template<信息条> 势力军事兵力调动信息条预制体;

  engine::Window 势力军事兵力调动详情界面;
  engine::Text 势力军事兵力调动详情界面_郡国名称显示;
  engine::Text 势力军事兵力调动详情界面_郡国守军显示;
  engine::Text 势力军事兵力调动详情界面_可调动兵力显示;
  // Always a positive number; the button pressed gives the direction of the move.
  engine::InputField 势力军事兵力调动详情界面_兵力输入框;

  void 控制势力军事界面显示();
  void 控制势力军事兵力招募界面显示();
  void 势力军事兵力招募界面_招募();
  void 势力军事兵力招募界面_裁撤();
  void 控制势力军事兵力调动界面显示();
  void 控制势力军事兵力调动详情界面显示();
  // Moves men from the mobile troops to the chosen place, with no cost to the treasury.
  void 势力军事兵力调动详情界面_转为守军();
  void 势力军事兵力调动详情界面_转为可调动兵力();

  // Siege
  engine::Window 势力攻城界面;
  engine::List 势力攻城列表父物体;
  engine::Template<信息条> 势力攻城信息条预制体;

  /// Closes only by victory, defeat or giving up, so that no siege escapes its compensation.
  engine::Window 势力攻城详情界面;
  engine::Text 势力攻城详情界面_郡国名称显示;
  engine::Text 势力攻城详情界面_郡国守军显示;
  engine::Text 势力攻城详情界面_我军兵力显示;

  void 控制势力攻城界面显示();
  void 势力攻城详情界面_攻城();
  void 势力攻城详情界面_放弃();

  // Rules of the turn
  void 势力传承年数增长逻辑();
  void 皇室供给发放逻辑();
  void 势力官员数值影响逻辑();
  void 势力官员年龄增长及卸任检测逻辑();
  void 势力官员月俸发放逻辑();
  void 势力钱粮征收逻辑();
  void 势力钱粮消耗逻辑();
  void 势力灭亡检测逻辑();

 private:
  // Also called when the domestic and army panels close, since both change figures shown here.
  void 刷新势力界面UI显示();
  void 生成势力地方总览列表();
  void 销毁势力地方总览列表();
  void 生成势力世系列表();
  void 销毁势力世系列表();
  void 刷新势力世系详情界面UI显示();
  void 势力世系详情界面_更改庙号逻辑();
  void 势力世系详情界面_更改谥号逻辑();

  void 刷新势力内政界面UI显示();
  void 势力内政界面_大赏天下钱逻辑();
  void 势力内政界面_大赏天下粮逻辑();
  // The common effect of both gifts, to be called only after the treasury has paid.
  void 大赏天下();
  void 势力内政势力更名界面_更名逻辑();
  void 势力内政赋税调整界面_赋税调整逻辑();
  void 势力年号更改界面_更改逻辑();
  void 刷新钱粮捐献界面UI显示();
  void 钱粮捐献界面_捐献钱财逻辑();
  void 钱粮捐献界面_捐献粮食逻辑();

  void 生成势力官吏总览列表();
  void 销毁势力官吏总览列表();
  void 势力官吏界面_选拔逻辑();
  void 刷新势力官吏总览详情界面UI显示();
  void 势力官吏总览详情界面_免除官职逻辑();
  void 势力官吏总览详情界面_免除爵位逻辑();
  void 势力官吏总览详情界面_赐予爵位逻辑();
  void 势力官吏总览详情界面_还乡逻辑();
  void 生成势力官吏总览任职列表();
  void 销毁势力官吏总览任职列表();
  void 势力官吏总览任职界面_选择();
  void 势力官吏总览任职界面_选择逻辑();

  void 刷新势力军事界面UI显示();
  void 刷新势力军事兵力招募界面UI显示();
  void 势力军事兵力招募界面_招募逻辑();
  void 势力军事兵力招募界面_裁撤逻辑();
  void 生成势力军事兵力调动列表();
  void 销毁势力军事兵力调动列表();
  // Reads the remembered place index, so that has to be set first.
  void 刷新势力军事兵力调动详情界面UI显示();
  void 势力军事兵力调动详情界面_转为守军逻辑();
  void 势力军事兵力调动详情界面_转为可调动兵力逻辑();
  /// A negative number goes from the garrison to the mobile troops.
  void 调入守军(int64_t 人数);

  void 生成势力攻城列表();
  void 销毁势力攻城列表();
  void 势力攻城界面_攻城();
  void 势力攻城界面_攻城逻辑();
  void 控制势力攻城详情界面显示();
  void 刷新势力攻城详情界面UI显示();
  void 攻城胜利();
  void 结束攻城(std::string_view 结果);
  void 攻城消耗结算逻辑();

  int32_t 预操作势力世系号 = 0;
  int32_t 预操作势力官吏总览号 = 0;
  int32_t 预操作势力官吏总览任职号 = 0;
  // The place picked in the transfer list. It is set when the details open and then used by the
  // refresh and by the moves, which no longer look at the list.
  int32_t 预操作势力兵力调动号 = 0;
  int32_t 预操作势力攻城号 = 0;
  int64_t 攻城界面_我军伤亡人数 = 0;
};

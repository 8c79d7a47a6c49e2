/*
 * Declares the manager behind the family's panels, its marriages and the rules applied to its
 * members as turns pass. Members live in the family data; this class keeps just the widgets, the
 * numbers picked by the player and the current marriage candidates. A 控制…显示 method toggles its
 * panel: opening fills it, closing clears or refreshes what lies behind. Actions with a
 * confirmation are split in two, and the 预操作 fields carry the choice from the click to the later
 * callback.
 */
#pragma once

#include "Scripts/Datas/JiaZuData.h"
#include "Scripts/Items/AttributeTexts.h"
#include "Scripts/Items/MemberCard.h"

/// Someone a matchmaker has found. Never saved.
struct 家族姻缘候选属性 {
  int32_t 序号 = 0;
  std::string 姓氏;
  std::string 名称;
  int32_t 年龄 = 0;
  int32_t 生命值 = 0;
  // Stays all zero until 新增姻缘候选配偶 draws the points, so a candidate should enter the list through
  // that method.
  属性点数组 属性点数{};
  int32_t 性别序号 = 0;

  std::string 姓名() const { return 姓氏 + 名称; }
};

/// The family: its panels, its marriages and its life from turn to turn.
class JiaZuManager {
 public:
  static inline JiaZuManager* Instance = nullptr;
  static constexpr int32_t 相亲费用 = 1000;
  static constexpr int32_t 更名费用 = 500;
  static constexpr int32_t 迁居费用 = 5000;
  /// A tab for each `家族关系::代数`, and one for everybody.
  static constexpr auto 列表关系名称表 =
      std::to_array<std::string_view>({"本代", "上一代", "上二代", "上三代", "下一代", "下二代", "下三代", "全部"});

  engine::Window 家族界面;
  engine::Dropdown 家族界面_列表关系选择框;
  engine::Text 家族界面_当前列表关系显示;
  engine::Widget 家族界面_家族姻缘红点显示;
  engine::List 家族列表父物体;
  engine::Template<家族信息条> 家族信息条预制体;

  engine::Window 家族成员详情界面;
  engine::Text 家族成员详情界面_姓名显示;
  engine::Text 家族成员详情界面_年龄显示;
  engine::Text 家族成员详情界面_健康值显示;
  engine::Text 家族成员详情界面_关系显示;
  属性显示 家族成员详情界面_属性点数显示;
  engine::Text 家族成员详情界面_出生日期显示;
  engine::Text 家族成员详情界面_位置显示;
  engine::Text 家族成员详情界面_父亲显示;
  engine::Text 家族成员详情界面_母亲显示;
  engine::Text 家族成员详情界面_配偶显示;
  // Shown for the player's sons and daughters alone; other relatives cannot be renamed.
  engine::Widget 家族成员详情界面_更名选项;

  engine::Window 家族成员更名界面;
  engine::InputField 家族成员更名界面_名称输入框;

  engine::Window 家族姻缘界面;
  engine::List 家族姻缘列表父物体;
  engine::Template<信息条> 家族姻缘信息条预制体;

  engine::Window 家族姻缘选择界面;
  engine::List 家族姻缘选择列表父物体;
  engine::Template<信息条> 家族姻缘选择信息条预制体;

  engine::Window 家族世系界面;
  engine::List 家族世系列表父物体;
  engine::Template<信息条> 家族世系信息条预制体;

  engine::Window 家族世系详情界面;
  engine::Text 家族世系详情界面_世系显示;
  engine::Text 家族世系详情界面_姓名显示;
  engine::Text 家族世系详情界面_年龄显示;
  engine::Text 家族世系详情界面_出生年月显示;
  engine::Text 家族世系详情界面_逝世年月显示;

  engine::Window 家族管理界面;
  engine::Text 家族管理界面_家族等级显示;
  engine::Text 家族管理界面_家族所在地显示;
  engine::Text 家族管理界面_家族声望显示;

  engine::Window 家族所在地选择界面;
  engine::List 家族所在地选择列表父物体;
  engine::Template<信息条> 家族所在地选择信息条预制体;

  // Members
  /// A number that no relation has counts as the youngest generation.
  static int32_t 获取家族关系代数(int32_t 关系);
  void 控制家族界面显示();
  void 设置当前列表关系序号(int32_t 序号);
  void 家族界面_帮助();
  void 控制家族成员详情界面显示();
  void 控制家族成员更名界面显示();
  void 家族成员更名界面_更名();
  void 家族成员更名界面_免费更名();
  /// What a finished video grants.
  void 免费更名完成() { 完成更名(); }

  // Marriage
  void 控制家族姻缘界面显示();
  void 家族姻缘选择界面_换一批();
  void 家族姻缘选择界面_放弃();
  static std::string_view 返回家族姻缘等级序号名称(int32_t 等级);

  // Lineage
  void 控制家族世系界面显示();
  void 控制家族世系详情界面显示();

  // Management
  void 控制家族管理界面显示();
  void 控制家族所在地选择界面显示();
  void 家族管理界面_一键补充家族成员健康值();
  void 家族管理界面_提升等级();

  // Rules of the turn
  void 家族驻地关系值增长逻辑();
  void 家族成员食粮消耗逻辑();
  void 家族传承年份增长逻辑();
  void 家族成员年龄增长逻辑();
  // Lowers the life that 家族成员逝世检测逻辑 tests. Should the death check run first in a turn, a member
  // reaching zero would die one turn late.
  void 家族成员生命值降低逻辑();
  void 家族成员生育判断逻辑();
  // Drops the pregnancies of dead mothers on each call, but counts the months down just at the
  // start of a month.
  void 家族成员出生检测逻辑();
  void 家族成员属性自动增长逻辑();
  void 家族成员健康值自动恢复逻辑();
  void 家族成员逝世检测逻辑();

 private:
  void 刷新家族界面UI界面显示();
  void 生成家族列表();
  void 销毁家族列表();
  void 刷新家族成员详情界面UI界面显示();
  /// The member's surname with the typed given name.
  std::string 新姓名() const;
  void 家族成员更名界面_更名逻辑();
  void 家族成员更名界面_免费更名逻辑();
  // Shared end of the paid and the free rename. It neither checks the name nor charges, so both
  // must be settled before the call.
  void 完成更名();

  void 生成家族姻缘列表();
  void 销毁家族姻缘列表();
  void 家族姻缘界面_相亲();
  void 家族姻缘界面_相亲逻辑();
  void 重置家族姻缘候选列表();
  /// Draws the candidate's attribute points.
  void 新增姻缘候选配偶(家族姻缘候选属性 候选);
  // Gives an empty string when no candidate has the number.
  std::string 获取家族姻缘候选姓名(int32_t 序号) const;
  int32_t 获取家族姻缘候选综合属性(int32_t 序号) const;
  void 控制家族姻缘选择界面显示();
  void 生成家族姻缘选择列表();
  void 销毁家族姻缘选择列表();
  void 家族姻缘选择界面_换一批逻辑();
  void 家族姻缘选择界面_放弃逻辑();
  void 家族姻缘选择界面_成婚();
  void 家族姻缘选择界面_成婚逻辑();

  void 生成家族世系列表();
  void 销毁家族世系列表();
  void 刷新家族世系详情界面();

  void 刷新家族管理UI界面显示();
  void 生成家族所在地选择列表();
  void 销毁家族所在地选择列表();
  void 家族所在地选择界面_选择();
  void 家族所在地选择界面_选择逻辑();
  void 家族管理界面_一键补充家族成员健康值逻辑();
  void 家族管理界面_提升等级逻辑();

  // Set when the detail panel opens and reused by the rename panel, so a rename applies to the
  // member whose details were opened last.
  int32_t 预操作家族成员号 = 0;
  int32_t 预操作家族姻缘号 = 0;
  int32_t 预操作家族姻缘配偶号 = 0;
  // Counts the paid redraws of one matchmaking. Paying for a new matchmaking sets it back to 0; a
  // redraw does not.
  int32_t 姻缘选择换批次数 = 0;
  int32_t 预操作世系号 = 0;
  int32_t 预操作家族所在地选择号 = 0;
  // Numbered from 1 within each batch, so a number means something just until the next draw.
  // Closing the choice panel or marrying empties the list.
  std::vector<家族姻缘候选属性> 家族姻缘候选列表;
};

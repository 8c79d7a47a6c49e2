/*
 * Lists the family by generation, shows one member in detail and renames the player's children.
 * The dropdown's value is the filter, and 生成家族列表 reads it on every rebuild, so other panels can
 * refresh the list without knowing the tab. A rename is paid with money or by watching a video,
 * and both ways end in 完成更名, which stores the name and closes the rename panel.
 */
#include "Scripts/Managers/JiaZuManager.h"

#include "Scripts/Ads/RewardManager.h"
#include "Scripts/Datas/DiFangData.h"
#include "Scripts/Datas/TimeData.h"
#include "Scripts/Managers/JiaZuManager/Shared.h"
#include "Scripts/Managers/Panel.h"

namespace {

constexpr int32_t 本代列表 = 0;
// The last tab, index 7 of 8. It matches no generation and so is tested separately in the filter.
constexpr int32_t 全部列表 = std::ssize(JiaZuManager::列表关系名称表) - 1;
constexpr engine::Color 逝者颜色{0.5F, 0.5F, 0.5F};

// The dropdown counts from 0 and 查表 from 1: value 0 becomes 1 and finds 本代.
std::string_view 返回当前列表关系名称(int32_t 序号) { return 查表(JiaZuManager::列表关系名称表, 序号 + 1); }

/// "-" stands for a spouse whom a succession has removed from the family.
std::string 配偶姓名(const 家族成员属性& 成员) {
  if (成员.配偶序号 == 0) return "无";
  const 家族成员属性* 配偶 = 查找(家族().家族成员列表, 成员.配偶序号);
  return 配偶 ? 配偶->姓名() : "-";
}

void 填写家族信息条(家族信息条& 条, const 家族成员属性& 成员) {
  const 属性点数组 点数 = 成员.属性点数();
  const auto 属性 = [&点数](size_t i) { return formatted("{}:{}", 属性名称表[i], 点数[i]); };
  条.填写(formatted("[{}]{}", JiaZuData::返回家族成员关系名称(成员.关系序号), 成员.姓名()),
          formatted("年龄:{}岁", 成员.年龄), 成员.状态 ? "位置:" + 地方().获取地方名称(成员.位置序号) : "位置:-",
          属性(0), 属性(1), 属性(2), 属性(3), 属性(4), 属性(5), 成员.健康值, "配偶:" + 配偶姓名(成员),
          成员.状态 ? "状态:在世" : "状态:逝世");
  条.健康条.set(static_cast<float>(成员.健康值));
  // The living keep the template's colours; the cells of the dead are greyed below.
  if (成员.状态) return;
  for (engine::Text& 格 : 条.单元格) 格.setColor(逝者颜色);
}

}  // namespace

int32_t JiaZuManager::获取家族关系代数(int32_t 关系) {
  // The range test comes first because the number is used as an index into the table of relations.
  return 是关系序号(关系) ? 查关系表(关系).代数 : 关系表[关系序号::曾孙].代数;
}

void JiaZuManager::控制家族界面显示() {
  if (切换界面(家族界面)) return 设置当前列表关系序号(本代列表);
  销毁家族列表();
  刷新红点();
}

void JiaZuManager::设置当前列表关系序号(int32_t 序号) {
  // Must be set before the list is built, as both the filter and the heading read the dropdown.
  家族界面_列表关系选择框.set(序号);
  生成家族列表();
  家族列表父物体.scrollToTop();
}

void JiaZuManager::刷新家族界面UI界面显示() {
  家族界面_当前列表关系显示.set("当前列表:{}", 返回当前列表关系名称(家族界面_列表关系选择框.value()));
  家族界面_家族姻缘红点显示.setShown(家族().获取家族适婚人数() > 0);
}

void JiaZuManager::生成家族列表() {
  刷新家族界面UI界面显示();
  const int32_t 当前列表关系序号 = 家族界面_列表关系选择框.value();
  auto 成员们 = 筛选(家族().家族成员列表, [当前列表关系序号](const 家族成员属性& 成员) {
    // Works because the tabs stand in the order of the generation numbers, so a tab's index can be
    // compared with one directly.
    return 当前列表关系序号 == 全部列表 || 当前列表关系序号 == 获取家族关系代数(成员.关系序号);
  });
  家族信息条预制体.fillList(家族列表父物体, std::move(成员们), [this](家族信息条& 条, const 家族成员属性& 成员) {
    条.绑定(成员.序号, [this] { 控制家族成员详情界面显示(); });
    填写家族信息条(条, 成员);
  });
}

void JiaZuManager::销毁家族列表() { 家族列表父物体.clear(); }

void JiaZuManager::家族界面_帮助() {
  说明(
      "家族介绍",
      "家族成员每人每旬需消耗10斤食粮，0-18岁的家族成员自身属性每年将增长，增长上限取决于家族等级，家族等级越高，则家族成员增长的属性有可能越高，家族等级需要达到一定的家族声望方可提升，家族声望通过家族成员成婚获取，家族所在地关系值每月+1，上限为100，关系值影响自立时初始郡国数量（自立时关系值达到100的郡国将属于玩家势力）。此外，玩家角色逝世后，只有年龄达到18岁且关系为子的家族成员方可继承。");
}

void JiaZuManager::控制家族成员详情界面显示() {
  // The selection is read just when opening. On closing, the click came from another control, and
  // the member on show must not be replaced by it.
  if (!家族成员详情界面.isShown()) {
    预操作家族成员号 = 所选序号();
    if (!家族().获取家族成员状态(预操作家族成员号)) return 提示("此家族成员已逝世！");
  }
  if (切换界面(家族成员详情界面)) return 刷新家族成员详情界面UI界面显示();
  生成家族列表();
}

void JiaZuManager::刷新家族成员详情界面UI界面显示() {
  const int32_t 成员 = 预操作家族成员号;
  const int32_t 关系 = 家族().获取家族成员关系序号(成员);
  const int32_t 配偶 = 家族().获取家族成员配偶序号(成员);
  家族成员详情界面_姓名显示.set(家族().获取家族成员姓名(成员));
  家族成员详情界面_年龄显示.set("<color=black>{}</color>岁", 家族().获取家族成员年龄(成员));
  家族成员详情界面_健康值显示.set(家族().获取家族成员健康值(成员));
  家族成员详情界面_关系显示.set(JiaZuData::返回家族成员关系名称(关系));
  家族成员详情界面_属性点数显示.填写(家族().获取家族成员属性点数(成员));
  家族成员详情界面_出生日期显示.set("<color=black>{}</color>年<color=black>{}</color>月",
                                    TimeData::返回年份内容(家族().获取家族成员出生年份(成员)),
                                    家族().获取家族成员出生月份(成员));
  家族成员详情界面_位置显示.set(地方().获取地方名称(家族().获取家族成员位置序号(成员)));
  家族成员详情界面_父亲显示.set(家族().获取家族成员姓名(家族().获取家族成员父亲序号(成员)));
  家族成员详情界面_母亲显示.set(家族().获取家族成员姓名(家族().获取家族成员母亲序号(成员)));
  // 0 means unmarried and is no member's number, so it is caught before the lookup.
  家族成员详情界面_配偶显示.set(配偶 == 0 ? "无" : 家族().获取家族成员姓名(配偶));
  家族成员详情界面_更名选项.setShown(关系 == 关系序号::儿子 || 关系 == 关系序号::女儿);
}

void JiaZuManager::控制家族成员更名界面显示() {
  if (切换界面(家族成员更名界面)) return 家族成员更名界面_名称输入框.set("");
  // On closing, the detail panel behind is redrawn so that it shows a changed name.
  刷新家族成员详情界面UI界面显示();
}

std::string JiaZuManager::新姓名() const {
  // Only the given name is typed; the surname stays as it is. The whole name goes through the word
  // check, which also catches a word formed by the two together.
  return 家族().获取家族成员姓氏(预操作家族成员号) + 家族成员更名界面_名称输入框.text();
}

void JiaZuManager::家族成员更名界面_更名() {
  if (家族成员更名界面_名称输入框.isEmpty()) return 提示("请输入名称！");
  确认(
      formatted("您确定要花费钱<color=black>{}</color>铢将其姓名更改为<color=black>{}</color>吗？", 更名费用, 新姓名()),
      [this] { 家族成员更名界面_更名逻辑(); });
}

void JiaZuManager::家族成员更名界面_更名逻辑() {
  // The order matters: a name that fails the check stops here before any money is taken.
  if (通过敏感词检测(新姓名()) && 支付(更名费用)) 完成更名();
}

void JiaZuManager::家族成员更名界面_免费更名() {
  if (家族成员更名界面_名称输入框.isEmpty()) return 提示("请输入名称！");
  确认(formatted("您确定要观看广告将其姓名更改为<color=black>{}</color>吗？", 新姓名()),
       [this] { 家族成员更名界面_免费更名逻辑(); });
}

void JiaZuManager::家族成员更名界面_免费更名逻辑() {
  // The typed name is not passed along. It stays in the input field, and 完成更名 reads it from there
  // once the video has been watched.
  if (通过敏感词检测(新姓名())) RewardManager::Instance->SetID(奖励序号::成员更名);
}

void JiaZuManager::完成更名() {
  家族().设置家族成员名称(预操作家族成员号, 家族成员更名界面_名称输入框.text());
  提示("更名完成！");
  // Toggles the open panel shut, which refreshes the details with the name stored above.
  控制家族成员更名界面显示();
}

/*
 * Finds spouses for members of the family. Picking a marriageable member and paying the matchmaker
 * draws a batch of candidates; the player may pay to redraw it, walk away or choose one, who then
 * joins the family data as a full member. The member's number and the candidate's number are held
 * in fields between these steps, and the candidates exist just while the choice panel is in use.
 */
#include "Scripts/Managers/JiaZuManager.h"

#include <numeric>

#include "Scripts/Datas/TimeData.h"
#include "Scripts/Managers/JiaZuManager/Shared.h"
#include "Scripts/Managers/Panel.h"

namespace {

constexpr int32_t 每批人数 = 6;
constexpr int32_t 换批费用 = 100;
constexpr int32_t 最多换批次数 = 3;
/// The parents of someone who married in.
constexpr int32_t 族外序号 = -1;
constexpr auto 姻缘等级名表 = std::to_array<std::string_view>({"百里挑一", "千里挑一", "万里挑一"});

// Relies on 代数 numbering the generations from father to great-grandfather in one unbroken run, as
// the tabs of 列表关系名称表 do.
bool 是长辈(const 家族成员属性& 成员) {
  const auto 代数 = JiaZuManager::获取家族关系代数;
  return 介于(代数(成员.关系序号), 代数(关系序号::父亲), 代数(关系序号::曾祖父));
}

std::string_view 关系名称(int32_t 成员) { return JiaZuData::返回家族成员关系名称(家族().获取家族成员关系序号(成员)); }

/// Like `支付`, but its refusal names the fee.
bool 支付媒金(int32_t 费用) {
  if (玩家().获取玩家钱财() >= 费用) return 支付(费用);
  提示("您的钱不足{}铢！", 费用);
  return false;
}

// The marriage is recorded on both sides: 妻子序号 gives the newcomer the member's number, whichever
// sex the newcomer is, and the last call gives the member the newcomer's. The second link has to
// wait, as the number is known only once 新增成员 returns.
void 迎入配偶(int32_t 成员, const 家族姻缘候选属性& 候选) {
  const int32_t 配偶 = 家族().新增成员({.姓氏 = 候选.姓氏,
                                        .名称 = 候选.名称,
                                        .年龄 = 候选.年龄,
                                        .生命值 = 候选.生命值,
                                        .关系序号 = 查关系表(家族().获取家族成员关系序号(成员)).配偶,
                                        .父亲序号 = 族外序号,
                                        .母亲序号 = 族外序号,
                                        .妻子序号 = 成员,
                                        .属性点数 = 候选.属性点数,
                                        .性别序号 = 候选.性别序号,
                                        .位置序号 = 家族().获取家族所在地序号(),
                                        .出生年份 = 日期().获取出生年份(候选.年龄),
                                        .出生月份 = 日期().获取日期月()});
  家族().设置家族成员配偶序号(成员, 配偶);
}

}  // namespace

void JiaZuManager::控制家族姻缘界面显示() {
  if (切换界面(家族姻缘界面)) return 生成家族姻缘列表();
  销毁家族姻缘列表();
  生成家族列表();
}

void JiaZuManager::生成家族姻缘列表() {
  // Elders are left out even when 适婚 holds for them, so a widowed father, say, is not offered
  // here.
  auto 适婚者 = 筛选(家族().家族成员列表, [](const 家族成员属性& 成员) { return 成员.适婚() && !是长辈(成员); });
  家族姻缘信息条预制体.fillList(家族姻缘列表父物体, std::move(适婚者), [this](信息条& 条, const 家族成员属性& 成员) {
    条.绑定(成员.序号, [this] { 家族姻缘界面_相亲(); })
        .填写(成员.姓名(), formatted("<color=black>{} </color>岁", 成员.年龄),
              黑(JiaZuData::返回家族成员关系名称(成员.关系序号)), 黑(成员.综合属性()));
  });
}

void JiaZuManager::销毁家族姻缘列表() { 家族姻缘列表父物体.clear(); }

void JiaZuManager::家族姻缘界面_相亲() {
  预操作家族姻缘号 = 所选序号();
  确认(formatted("您确定要为[<color=black>{}</color>]{}选择配偶吗？您将花费钱*<color=black>{}</color>铢！",
                 关系名称(预操作家族姻缘号), 家族().获取家族成员姓名(预操作家族姻缘号), 相亲费用),
       [this] { 家族姻缘界面_相亲逻辑(); });
}

void JiaZuManager::家族姻缘界面_相亲逻辑() {
  if (!支付媒金(相亲费用)) return;
  提示("钱-{}铢！", 相亲费用);
  // The redraw limit belongs to one paid matchmaking, so it starts afresh here.
  姻缘选择换批次数 = 0;
  重置家族姻缘候选列表();
  控制家族姻缘选择界面显示();
}

// The fields of a braced list are evaluated in order, so the draws below have one order.
void JiaZuManager::重置家族姻缘候选列表() {
  家族姻缘候选列表.clear();
  const int32_t 年龄 = 家族().获取家族成员年龄(预操作家族姻缘号);
  // Candidates are of the opposite sex to the member. Their age is drawn from the member's up to
  // two years more: for a member of 20 it is 20, 21 or 22.
  const int32_t 性别 = 家族().获取家族成员性别序号(预操作家族姻缘号) == 性别序号::男 ? 性别序号::女 : 性别序号::男;
  for (int32_t 序号 = 1; 序号 <= 每批人数; ++序号) {
    新增姻缘候选配偶({.序号 = 序号,
                      .姓氏 = JiaZuData::返回随机姓氏(),
                      .名称 = 随机名称(性别),
                      .年龄 = 随机数(年龄, 年龄 + 3),
                      .生命值 = 随机生命值(年龄),
                      .性别序号 = 性别});
  }
}

void JiaZuManager::新增姻缘候选配偶(家族姻缘候选属性 候选) {
  // The argument is a number from 70 to 100, as the upper bound is exclusive.
  候选.属性点数 = PlayerData::获取属性随机数组(随机数(70, 101));
  家族姻缘候选列表.push_back(std::move(候选));
}

std::string JiaZuManager::获取家族姻缘候选姓名(int32_t 序号) const {
  const 家族姻缘候选属性* 候选 = 查找(家族姻缘候选列表, 序号);
  return 候选 ? 候选->姓名() : "";
}

int32_t JiaZuManager::获取家族姻缘候选综合属性(int32_t 序号) const {
  const 属性点数组 点数 = 读取(家族姻缘候选列表, 序号, &家族姻缘候选属性::属性点数);
  return std::accumulate(点数.begin(), 点数.end(), 0);
}

std::string_view JiaZuManager::返回家族姻缘等级序号名称(int32_t 等级) { return 查表(姻缘等级名表, 等级); }

void JiaZuManager::控制家族姻缘选择界面显示() {
  if (切换界面(家族姻缘选择界面)) return 生成家族姻缘选择列表();
  销毁家族姻缘选择列表();
  // Walking away discards the batch, and the fee is not returned. Matchmaking for the same member
  // again means paying for new candidates.
  家族姻缘候选列表.clear();
}

void JiaZuManager::生成家族姻缘选择列表() {
  家族姻缘选择信息条预制体.fillList(
      家族姻缘选择列表父物体, 家族姻缘候选列表, [this](信息条& 条, const 家族姻缘候选属性& 候选) {
        const 属性点数组& 点数 = 候选.属性点数;
        条.绑定(候选.序号, [this] { 家族姻缘选择界面_成婚(); })
            .填写(候选.姓名(), formatted("<color=black>{}</color>岁", 候选.年龄), 点数[0], 点数[1], 点数[2], 点数[3],
                  点数[4], 点数[5], 获取家族姻缘候选综合属性(候选.序号));
      });
  // A redraw refills the list while the panel stays open, so the view must be brought back to the
  // first candidate.
  家族姻缘选择列表父物体.scrollToTop();
}

void JiaZuManager::销毁家族姻缘选择列表() { 家族姻缘选择列表父物体.clear(); }

void JiaZuManager::家族姻缘选择界面_换一批() {
  // Tested before the question, so the count shown there is at least 1: after one redraw it reads
  // 3 - 1 = 2.
  if (姻缘选择换批次数 >= 最多换批次数) return 提示("最多更换三次！");
  确认(formatted("您确定要换一批吗？您将花费钱*<color=black>{}</color>铢！\r\n当前还可更换<color=black>{}</color>次",
                 换批费用, 最多换批次数 - 姻缘选择换批次数),
       [this] { 家族姻缘选择界面_换一批逻辑(); });
}

void JiaZuManager::家族姻缘选择界面_换一批逻辑() {
  if (!支付媒金(换批费用)) return;
  ++姻缘选择换批次数;
  重置家族姻缘候选列表();
  生成家族姻缘选择列表();
  提示("更换完成！钱-{}铢", 换批费用);
}

void JiaZuManager::家族姻缘选择界面_放弃() {
  确认("您确定要放弃选择吗？", [this] { 家族姻缘选择界面_放弃逻辑(); });
}

void JiaZuManager::家族姻缘选择界面_放弃逻辑() { 控制家族姻缘选择界面显示(); }

void JiaZuManager::家族姻缘选择界面_成婚() {
  预操作家族姻缘配偶号 = 所选序号();
  确认(formatted("您确定要选择<color=black>{}</color>吗？", 获取家族姻缘候选姓名(预操作家族姻缘配偶号)),
       [this] { 家族姻缘选择界面_成婚逻辑(); });
}

void JiaZuManager::家族姻缘选择界面_成婚逻辑() {
  // Has to run while 家族姻缘候选列表 still holds the chosen number, for the candidate is read straight
  // from that list, which is emptied below.
  迎入配偶(预操作家族姻缘号, *查找(家族姻缘候选列表, 预操作家族姻缘配偶号));
  家族姻缘界面.hide();
  // Hidden directly rather than toggled, so the lists are cleared by hand and the family list is
  // rebuilt once, after the prestige is settled.
  家族姻缘选择界面.hide();
  销毁家族姻缘列表();
  销毁家族姻缘选择列表();
  家族姻缘候选列表.clear();

  // Gives 3 to 6 prestige, which counts towards the next family level.
  const int32_t 声望 = 随机数(3, 7);
  家族().设置家族声望值(家族().获取家族声望值() + 声望);
  日志("家族通知：家族声望+<color=black>{}</color>！", 声望);
  提示("成婚完成！");
  日志("家族通知：[<color=black>{}</color>]<color=black>{}</color>成婚了！", 关系名称(预操作家族姻缘号),
       家族().获取家族成员姓名(预操作家族姻缘号));
  生成家族列表();
  // The member no longer awaits a spouse, so the red dots may have to go out.
  刷新红点();
}

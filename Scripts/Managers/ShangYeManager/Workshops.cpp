/*
 * Opens, starts, stops, upgrades and refills workshops in bulk, and draws their list. Button
 * methods check and ask; the logic methods that run on confirmation work out the price again, pay,
 * and then change the workshops. The list rows are a drawn copy of the workshop data, so bulk
 * changes end by building them anew. Opening a workshop closes its panel instead, which redraws
 * the list as well.
 */
#include "Scripts/Managers/ShangYeManager.h"

#include "Scripts/Managers/Panel.h"
#include "Scripts/Managers/ShangYeManager/Trade.h"

namespace {

constexpr int32_t 作坊数量上限 = 500;

/// Whether that many more are allowed; if not, says so.
bool 可再开设(int64_t 数量) {
  // With 498 workshops, 2 more pass and 3 don't.
  if (商业().获取商业作坊数量() + 数量 <= 作坊数量上限) return true;
  提示("最多拥有{}个作坊！", 作坊数量上限);
  return false;
}

int64_t 开设费用(int32_t 类型, int64_t 数量 = 1) { return 数量 * ShangYeData::获取作坊类型开设费用(类型); }

void 开设作坊(const std::string& 名称, int32_t 类型) {
  // A new workshop yields nothing until it is both supplied with material and started.
  商业().新增商业(名称, /*等级*/ 1, 类型, /*原料*/ 0, /*状态*/ false);
}

bool 可升级(const 商业属性& 作坊) { return 作坊.等级 < ShangYeData::作坊最高等级; }

struct 升级预算 {
  int32_t 数量 = 0;
  int64_t 费用 = 0;
};

// One level for each workshop below the top. The question and the payment both use this sum, so
// they follow the same rule.
升级预算 全部升级预算() {
  升级预算 预算;
  for (const 商业属性& 作坊 : 商业().商业列表) {
    if (!可升级(作坊)) continue;
    ++预算.数量;
    // Depends on the workshop's present level, so the sum holds only until levels change.
    预算.费用 += ShangYeData::获取商业作坊升级费用(作坊.类型序号, 作坊.等级);
  }
  return 预算;
}

}  // namespace

void ShangYeManager::控制商业界面显示() {
  if (切换界面(商业界面)) return 刷新商业界面();
  // Rows are dropped on closing and built again on the next opening.
  销毁商业列表();
}

void ShangYeManager::刷新商业界面() {
  生成商业列表();
  刷新商业界面UI显示();
}

void ShangYeManager::生成商业列表() {
  商业信息条预制体.fillList(商业列表父物体, 商业().商业列表, [this](信息条& 条, const 商业属性& 作坊) {
    // The row is tied to the workshop's index, and a click opens the details.
    条.绑定(作坊.序号, [this] { 控制商业详情界面显示(); })
        .填写(作坊.序号, 黑(作坊.名称 + " "), 黑(ShangYeData::返回商业类型名称(作坊.类型序号)), 黑(作坊.原料) + "%",
              formatted("{}\r\n<color=black>{}</color>/旬", ShangYeData::获取作坊类型生产物品名称(作坊.类型序号),
                        ShangYeData::获取商业作坊生产效率(作坊.等级)),
              黑(ShangYeData::返回商业状态名称(作坊.状态)));
  });
}

void ShangYeManager::销毁商业列表() { 商业列表父物体.clear(); }

void ShangYeManager::刷新商业界面UI显示() {
  商业界面_作坊数量显示.set("作坊数量\r\n{}/{}", 商业().获取商业作坊数量(), 作坊数量上限);
}

void ShangYeManager::控制作坊开设界面显示() {
  if (!切换界面(作坊开设界面)) return 刷新商业界面();
  作坊开设界面_作坊名称输入框.set("");
  作坊开设界面_作坊类型选择框.set(0);
}

void ShangYeManager::作坊开设界面_开设() {
  const int32_t 类型 = 作坊开设界面_作坊类型选择框.value();
  if (!可再开设(1)) return;
  if (作坊开设界面_作坊名称输入框.isEmpty()) return 提示("请输入作坊名称！");
  // The typed name must pass the word filter before any price is quoted.
  if (!通过敏感词检测(作坊开设界面_作坊名称输入框.text())) return;
  if (类型 == 0) return 提示("请选择作坊类型！");
  确认(formatted("您确定要花费钱<color=black>{}</color>铢开设<color=black>{}</color>吗？", 开设费用(类型),
                 ShangYeData::获取作坊类型名称(类型)),
       [this] { 作坊开设界面_开设逻辑(); });
}

void ShangYeManager::作坊开设界面_开设逻辑() {
  const int32_t 类型 = 作坊开设界面_作坊类型选择框.value();
  // Paying comes first; if it fails, nothing is opened and the panel stays as it was.
  if (!支付(开设费用(类型))) return;
  开设作坊(作坊开设界面_作坊名称输入框.text(), 类型);
  提示("开设完成！");
  // The panel is open at this point, so toggling closes it and brings the list up to date.
  控制作坊开设界面显示();
}

void ShangYeManager::控制作坊批量开设界面显示() {
  if (!切换界面(作坊批量开设界面)) return 刷新商业界面();
  作坊批量开设界面_作坊数量输入框.set("");
  作坊批量开设界面_作坊类型选择框.set(0);
}

void ShangYeManager::作坊批量开设界面_开设() {
  const int32_t 类型 = 作坊批量开设界面_作坊类型选择框.value();
  const int64_t 数量 = 作坊批量开设界面_作坊数量输入框.amount32().value_or(0);
  if (数量 <= 0) return 提示("请输入开设数量！");
  if (!可再开设(数量)) return;
  if (类型 == 0) return 提示("请选择作坊类型！");
  确认(formatted("您确定要花费钱<color=black>{}</color>铢开设<color=black>{}</color>*<color=black>{}</color>吗？",
                 开设费用(类型, 数量), ShangYeData::获取作坊类型名称(类型), 数量),
       [this] { 作坊批量开设界面_开设逻辑(); });
}

void ShangYeManager::作坊批量开设界面_开设逻辑() {
  const int32_t 类型 = 作坊批量开设界面_作坊类型选择框.value();
  const int64_t 数量 = 作坊批量开设界面_作坊数量输入框.amount32().value_or(0);
  // The whole batch is paid at once: 20 workshops at 500 each take 10000, or none is opened.
  if (!支付(开设费用(类型, 数量))) return;
  // Batch workshops share their kind's name, which is why this panel asks for none.
  const std::string 名称(ShangYeData::获取作坊类型名称(类型));
  for (int64_t i = 0; i < 数量; ++i) 开设作坊(名称, 类型);
  提示("批量开设完成！");
  控制作坊批量开设界面显示();
}

void ShangYeManager::商业界面_一键开停() {
  if (商业().商业列表.empty()) return 提示("您没有作坊！");
  // 0 means the next press starts the workshops, anything else that it stops them.
  if (商业一键开启停止状态序号 == 0) return 商业界面_一键开启();
  商业界面_一键停止();
}

void ShangYeManager::商业界面_一键开启() {
  确认("您确定要开启所有作坊吗？", [this] { 商业界面_一键开启逻辑(); });
}

void ShangYeManager::商业界面_一键开启逻辑() {
  设置全部作坊状态(true);
  提示("一键开启完成！");
}

void ShangYeManager::商业界面_一键停止() {
  确认("您确定要停止所有作坊吗？", [this] { 商业界面_一键停止逻辑(); });
}

void ShangYeManager::商业界面_一键停止逻辑() {
  设置全部作坊状态(false);
  提示("一键停止完成！");
}

void ShangYeManager::设置全部作坊状态(bool 状态) {
  for (商业属性& 作坊 : 商业().商业列表) 作坊.状态 = 状态;
  // Keeps the last bulk action, so that the next press of the same button does the opposite.
  商业一键开启停止状态序号 = 状态 ? 1 : 0;
  生成商业列表();
}

void ShangYeManager::商业界面_一键升级() {
  const 升级预算 预算 = 全部升级预算();
  if (预算.数量 == 0) return 提示("您没有需要升级的作坊！");
  确认(formatted("您确定要花费<color=black>{}</color>铢将<color=black>{}</color>个作坊等级提升一级吗？", 预算.费用,
                 预算.数量),
       [this] { 商业界面_一键升级逻辑(); });
}

void ShangYeManager::商业界面_一键升级逻辑() {
  // Summed before the loop, which would otherwise have changed the levels the price depends on.
  // The loop must pick workshops by the same test as the sum, or some would be raised unpaid.
  if (!支付(全部升级预算().费用)) return;
  for (商业属性& 作坊 : 商业().商业列表) {
    if (可升级(作坊)) ++作坊.等级;
  }
  提示("一键升级完成！");
  生成商业列表();
}

void ShangYeManager::商业界面_一键补充原料() {
  const 原料缺口 缺口;
  if (缺口.费用() <= 0) return 提示("没有需补充原料的作坊！");
  确认(formatted("您确定要花费钱<color=black>{}</color>铢补充{}吗？", 缺口.费用(), 缺口.明细()),
       [this] { 商业界面_一键补充原料逻辑(); });
}

void ShangYeManager::商业界面_一键补充原料逻辑() {
  // The shortage is counted afresh and has to be paid before the refill, after which it would come
  // to nothing.
  if (!支付(原料缺口().费用())) return;
  补满全部原料();
  生成商业列表();
  提示("原料一键补充完成！");
}

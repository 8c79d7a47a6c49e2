#include "Scripts/Managers/OverManager.h"

#include <unordered_map>

#include "Scripts/Datas/PlayerData.h"
#include "Scripts/Datas/ShiLiData.h"
#include "Scripts/Datas/TimeData.h"
#include "Scripts/Datas/XueYeData.h"
#include "Scripts/Managers/Panel.h"

namespace {

constexpr int32_t 继承年龄 = 18;
constexpr int32_t 继承降级数 = 3;

struct 辈分变化 {
  int32_t 原关系;
  int32_t 新关系;
};

/// What the late head, his wife and his forebears are to the heir. The eldest generation drops out.
constexpr auto 长辈表 = std::to_array<辈分变化>({
    {关系序号::本人, 关系序号::父亲},
    {关系序号::配偶, 关系序号::母亲},
    {关系序号::父亲, 关系序号::祖父},
    {关系序号::母亲, 关系序号::祖母},
    {关系序号::祖父, 关系序号::曾祖父},
    {关系序号::祖母, 关系序号::曾祖母},
    {关系序号::外祖父, 关系序号::外曾祖父},
    {关系序号::外祖母, 关系序号::外曾祖母},
});

/// Each member's relation to the heir, by member number.
using 关系名册 = std::unordered_map<int32_t, int32_t>;

bool 可继承(const 家族成员属性& 成员) { return 成员.状态 && 成员.年龄 >= 继承年龄 && 成员.关系序号 == 关系序号::儿子; }

void 记入世系() {
  const int32_t 本人 = 玩家().获取玩家角色序号();
  家族().新增家族世系(玩家().获取玩家姓名(), 玩家().获取玩家年龄(), 家族().获取家族成员出生年份(本人),
                      家族().获取家族成员出生月份(本人), 日期().获取日期年(), 日期().获取日期月());
  if (玩家().获取玩家统治者状态())
    势力().新增皇帝世系(玩家().获取玩家姓名(), 玩家().获取玩家年龄(), "无", "无", 玩家().获取玩家在位年份());
}

/// Enters a member of the blood with his or her spouse, and then all their descendants.
void 登记一支(关系名册& 名册, int32_t 序号, int32_t 关系) {
  名册.emplace(序号, 关系);
  名册.emplace(家族().获取家族成员配偶序号(序号), 查关系表(关系).配偶);
  for (const 家族成员属性& 成员 : 家族().家族成员列表) {
    if (成员.父亲序号 != 序号 && 成员.母亲序号 != 序号) continue;
    const int32_t 子女关系 = JiaZuData::获取家族成员生育关系序号(关系, 成员.性别序号);
    if (子女关系 != 0) 登记一支(名册, 成员.序号, 子女关系);
  }
}

// The family is the head's direct line: the heir's brothers and sisters are meant to leave it, with all of theirs.
void 改立家主(int32_t 继承人) {
  关系名册 名册;
  登记一支(名册, 继承人, 关系序号::本人);
  std::vector<家族成员属性>& 成员列表 = 家族().家族成员列表;
  for (const 家族成员属性& 成员 : 成员列表) {
    if (const auto* 长辈 = 查找(长辈表, &辈分变化::原关系, 成员.关系序号)) 名册.emplace(成员.序号, 长辈->新关系);
  }
  std::erase_if(成员列表, [&名册](const 家族成员属性& 成员) { return !名册.contains(成员.序号); });
  for (家族成员属性& 成员 : 成员列表) 成员.关系序号 = 名册.at(成员.序号);
  玩家().设置玩家角色序号(继承人);
}

void 授予爵位(int32_t 爵位) {
  玩家().设置玩家爵位序号(爵位);
  玩家().设置玩家功勋值(PlayerData::获取爵位晋升所需功勋值(爵位));
}

void 继承爵位() {
  const int32_t 爵位 = 玩家().获取玩家爵位序号();
  if (爵位 == std::ssize(爵位表)) {
    日志("爵位通知：您继承了爵位！");
    玩家().新增玩家日志("您继承了爵位！");
  } else if (爵位 > 继承降级数) {
    授予爵位(爵位 - 继承降级数);
    日志("爵位通知：爵位已降三级继承！");
    玩家().新增玩家日志("爵位降三级继承了！");
  } else {
    授予爵位(0);
    if (爵位 != 0) 日志("爵位通知：爵位继承前不足三级，未能继承！");
  }
}

void 授予官职(int32_t 官职) {
  玩家().设置玩家官职序号(官职);
  玩家().设置玩家政绩值(PlayerData::获取官职晋升所需政绩值(官职));
  玩家().设置官职待处理事务(0);
  玩家().设置玩家本代最高官职序号(官职);
}

// A father who had left office passes on the highest that he held.
void 继承官职() {
  const int32_t 现任 = 玩家().获取玩家官职序号();
  const int32_t 官职 = 现任 != 0 ? 现任 : 玩家().获取玩家本代最高官职序号();
  if (官职 > 继承降级数) {
    授予官职(官职 - 继承降级数);
    玩家().设置玩家身份序号(身份序号::官员);
    日志("官职通知：官职已降三级继承！");
    玩家().新增玩家日志("官职降三级继承了！");
  } else if (现任 != 0) {
    授予官职(0);
    日志("官职通知：官职继承前不足三级，未能继承！");
  } else {
    玩家().设置玩家本代最高官职序号(0);
  }
}

}  // namespace

void OverManager::控制继承界面显示() {
  if (!继承界面.isShown() && 势力已灭亡()) return 提示("势力已经灭亡，不可继承！");
  切换界面(继承界面) ? 生成继承列表() : 销毁继承列表();
}

void OverManager::生成继承列表() {
  auto 继承人 = 筛选(家族().家族成员列表, 可继承);
  继承信息条预制体.fillList(继承列表父物体, std::move(继承人), [this](信息条& 条, const 家族成员属性& 成员) {
    条.绑定(成员.序号, [this] { 继承界面_选择(); })
        .填写(成员.姓名(), formatted("<color=black>{}</color>岁", 成员.年龄),
              JiaZuData::返回家族成员关系名称(成员.关系序号), 成员.综合属性());
  });
}

void OverManager::销毁继承列表() { 继承列表父物体.clear(); }

void OverManager::继承界面_选择() {
  预选择继承号 = 所选序号();
  确认(formatted("您确定要选择<color=black>{}</color>作为您的继承人吗？选择后您将操作新的角色！",
                 家族().获取家族成员姓名(预选择继承号)),
       [this] { 继承界面_选择逻辑(); });
}

void OverManager::继承界面_选择逻辑() {
  玩家().清空玩家日志();
  // Meant for every couple, the heir and his wife included.
  家族().家族待生育列表.clear();
  记入世系();

  改立家主(预选择继承号);
  玩家().设置官职可否任职状态(true);
  继承爵位();
  if (!玩家().获取玩家统治者状态()) 继承官职();
  玩家().设置玩家在位年份(0);
  学业().重置阶级与进度();

  销毁继承列表();
  继续游戏("继承完成！");
}

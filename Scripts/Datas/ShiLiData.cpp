/*
 * Keeps the realm's powers, its line of emperors and its officials, and derives troop limits,
 * supply forecasts and taxes from them. Population and garrisons are not stored here: 统计 sums them
 * from the 郡国 in the place store. Numbers for new records come from the player store, so its
 * counters must exist before 初始化数据 runs.
 */
#include "Scripts/Datas/ShiLiData.h"

#include <algorithm>

#include "Scripts/Datas/DiFangData.h"
#include "Scripts/Datas/PlayerData.h"

namespace {

// A 郡国 below this value is also summed into 欠税; one at exactly 30 is not.
constexpr int32_t 征税所需民心值 = 30;

/// In 32-bit floats on purpose: large amounts come out rounded, the same on every machine.
int64_t 按比例(int64_t 数值, float 比例) { return static_cast<int64_t>(static_cast<float>(数值) * 比例); }

// Zero consumption gives 0 instead of a division by zero, so 0 does not always mean an empty
// store. A reserve in debt also gives 0.
int64_t 支撑月数(int64_t 储备, int64_t 每月消耗) { return 每月消耗 == 0 ? 0 : std::max<int64_t>(储备 / 每月消耗, 0); }

}  // namespace

bool 势力属性::有效() const {
  return 在表中(赋税等级表, 赋税等级序号) && 介于(安定值, 0, ShiLiData::安定值上限) && 余额有效(国库钱财) &&
         余额有效(国库粮食) && 介于(可调动兵力, 0, DiFangData::最大兵力) &&
         介于(颜色序号, 颜色序号::白色, 颜色序号::绿色);
}

// 官职所在地 0 marks an official without a post.
bool 势力官员属性::有效() const {
  return 数量有效(年龄) && (官职所在地 == 0 || 是地方序号(官职所在地)) && 介于(爵位序号, 0, std::ssize(爵位表)) &&
         介于(治理能力, 0, 100) && 介于(农业能力, 0, 100) && 介于(商业能力, 0, 100);
}

bool 皇帝世系属性::有效() const { return 数量有效(年龄) && 计数有效(在位年份); }

void ShiLiData::初始化数据() {
  势力列表.clear();
  皇帝世系列表.clear();
  势力官员列表.clear();
  // Drawn in separate statements, which fixes their order; C++ leaves the evaluation order of
  // function arguments open.
  const int32_t 钱财 = 随机数(15'000'000, 25'000'000);
  const int32_t 粮食 = 随机数(15'000'000, 25'000'000);
  新增势力(玩家().获取势力序号基数(), "汉", 赋税等级序号::中税, 钱财, 粮食, 100'000, 颜色序号::红色);
}

// The caller supplies the number here, unlike the two methods below, which draw their own. A new
// power starts at full 安定值.
void ShiLiData::新增势力(int32_t 序号, const std::string& 名称, int32_t 赋税等级序号, int64_t 国库钱财,
                         int64_t 国库粮食, int64_t 可调动兵力, int32_t 颜色序号) {
  势力列表.push_back({.序号 = 序号,
                      .名称 = 名称,
                      .赋税等级序号 = 赋税等级序号,
                      .安定值 = 安定值上限,
                      .国库钱财 = 国库钱财,
                      .国库粮食 = 国库粮食,
                      .可调动兵力 = 可调动兵力,
                      .颜色序号 = 颜色序号,
                      .状态 = true});
}

void ShiLiData::新增皇帝世系(const std::string& 姓名, int32_t 年龄, const std::string& 庙号, const std::string& 谥号,
                             int32_t 在位年份) {
  皇帝世系列表.push_back({.世系 = 玩家().获取势力世系序号基数(),
                          .姓名 = 姓名,
                          .年龄 = 年龄,
                          .谥号 = 谥号,
                          .庙号 = 庙号,
                          .在位年份 = 在位年份});
}

void ShiLiData::新增官员(const std::string& 姓名, int32_t 年龄, int32_t 官职所在地, int32_t 爵位序号, int32_t 治理能力,
                         int32_t 农业能力, int32_t 商业能力) {
  势力官员列表.push_back({.序号 = 玩家().获取势力官员序号基数(),
                          .姓名 = 姓名,
                          .年龄 = 年龄,
                          .官职所在地 = 官职所在地,
                          .爵位序号 = 爵位序号,
                          .治理能力 = 治理能力,
                          .农业能力 = 农业能力,
                          .商业能力 = 商业能力});
}

void ShiLiData::设置势力安定值(int32_t 序号, int32_t 数值) {
  写入(势力列表, 序号, &势力属性::安定值, std::clamp(数值, 0, 安定值上限));
}

int64_t ShiLiData::获取势力兵力上限(int32_t 序号) const { return 按比例(获取势力总人口(序号), 0.2F); }

// Troops can exceed the limit, for instance after the population falls: a limit of 200,000 against
// 230,000 troops gives 0, not -30,000.
int64_t ShiLiData::获取势力可招募兵力(int32_t 序号) const {
  return std::max<int64_t>(获取势力兵力上限(序号) - 获取势力总兵力(序号), 0);
}

int64_t ShiLiData::获取势力钱预计支撑月数(int32_t 序号) const {
  return 支撑月数(获取势力钱财(序号), 获取势力兵力每月钱消耗(序号));
}

// Grain is consumed per 旬, three to a month: 90,000 in store at 10,000 per 旬 lasts 3 months.
int64_t ShiLiData::获取势力粮预计支撑月数(int32_t 序号) const {
  return 支撑月数(获取势力粮食(序号), 3 * 获取势力兵力每旬粮消耗(序号));
}

// Gives the first match in list order, or 0 when the post is vacant.
int32_t ShiLiData::获取势力官吏官职所在地已任职人员序号(int32_t 地方序号) const {
  return 读取(查找(势力官员列表, &势力官员属性::官职所在地, 地方序号), &势力官员属性::序号);
}

// Walks all places on each call. 欠税 is a subset of 全部, so the two must not be added together.
ShiLiData::领地 ShiLiData::统计(int32_t 序号) {
  领地 合计;
  for (const 地方属性& 郡国 : 地方().地方数据列表) {
    if (郡国.势力序号 != 序号) continue;
    const auto 计入 = [&郡国](税基& 基数) {
      基数.人口 += 郡国.人口;
      基数.商业值 += 郡国.商业值;
    };
    ++合计.郡国数量;
    合计.守军 += 郡国.守军;
    计入(合计.全部);
    if (郡国.民心值 < 征税所需民心值) 计入(合计.欠税);
  }
  return 合计;
}

// A level outside 赋税等级表 returns the base itself, not zero.
int64_t ShiLiData::计税(int32_t 序号, int64_t 基数) const {
  const int32_t 等级 = 获取势力赋税等级序号(序号);
  return 在表中(赋税等级表, 等级) ? 按比例(基数, 查表(赋税等级表, 等级).税率) : 基数;
}

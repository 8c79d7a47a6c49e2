#pragma once

#include "Scripts/Datas/Record.h"

struct 赋税等级序号 {
  enum : int32_t { 免税 = 1, 轻税, 中税, 重税 };
};

struct 势力属性 {
  整数 序号;
  std::string 名称;
  整数 赋税等级序号;
  整数 安定值;
  /// May be negative.
  长整数 国库钱财;
  长整数 国库粮食;
  /// The troops that are in no garrison.
  长整数 可调动兵力;
  整数 颜色序号;
  /// False once it has fallen.
  bool 状态 = false;

  template <class Archive>
  void serialize(Archive& archive) {
    archive(序号, 名称, 赋税等级序号, 安定值, 国库钱财, 国库粮食, 可调动兵力, 颜色序号, 状态);
  }
  bool 有效() const;
};

/// An official of the player's faction.
struct 势力官员属性 {
  整数 序号;
  std::string 姓名;
  整数 年龄;
  /// The place that he governs; 0 for none.
  整数 官职所在地;
  整数 爵位序号;
  整数 治理能力;
  整数 农业能力;
  整数 商业能力;

  template <class Archive>
  void serialize(Archive& archive) {
    archive(序号, 姓名, 年龄, 官职所在地, 爵位序号, 治理能力, 农业能力, 商业能力);
  }
  bool 有效() const;
};

/// A past ruler of the player's dynasty.
struct 皇帝世系属性 {
  /// His generation, from 1, by which he is looked up.
  整数 世系;
  std::string 姓名;
  整数 年龄;
  std::string 谥号;
  std::string 庙号;
  整数 在位年份;

  template <class Archive>
  void serialize(Archive& archive) {
    archive(世系, 姓名, 年龄, 谥号, 庙号, 在位年份);
  }
  bool 有效() const;
};

struct 赋税等级 {
  std::string_view 名称;
  float 税率;
  /// What each yearly collection does to the faction's stability.
  int32_t 安定值变化;
};

/// By `赋税等级序号`.
inline constexpr std::array 赋税等级表{
    赋税等级{.名称 = "免税", .税率 = 0.0F, .安定值变化 = 20},
    赋税等级{.名称 = "轻税", .税率 = 0.5F, .安定值变化 = 10},
    赋税等级{.名称 = "中税", .税率 = 1.0F, .安定值变化 = 0},
    赋税等级{.名称 = "重税", .税率 = 1.5F, .安定值变化 = -40},
};

/// The factions of the realm, and the officials and past rulers of the player's own.
class ShiLiData {
 public:
  static inline ShiLiData* Instance = nullptr;
  /// The Han, who hold every place in a new game.
  static constexpr int32_t 开局势力序号 = 1000;
  static constexpr int32_t 安定值上限 = 100;

  /// A fallen faction stays.
  std::vector<势力属性> 势力列表;
  std::vector<皇帝世系属性> 皇帝世系列表;
  std::vector<势力官员属性> 势力官员列表;

  void 初始化数据();
  void 新增势力(int32_t 序号, const std::string& 名称, int32_t 赋税等级序号, int64_t 国库钱财, int64_t 国库粮食,
                int64_t 可调动兵力, int32_t 颜色序号);
  void 新增皇帝世系(const std::string& 姓名, int32_t 年龄, const std::string& 庙号, const std::string& 谥号,
                    int32_t 在位年份);
  void 新增官员(const std::string& 姓名, int32_t 年龄, int32_t 官职所在地, int32_t 爵位序号, int32_t 治理能力,
                int32_t 农业能力, int32_t 商业能力);

  // One faction.
  std::string 获取势力名称(int32_t 序号) const { return 读取(势力列表, 序号, &势力属性::名称); }
  int32_t 获取势力颜色序号(int32_t 序号) const { return 读取(势力列表, 序号, &势力属性::颜色序号); }
  int32_t 获取势力赋税等级序号(int32_t 序号) const { return 读取(势力列表, 序号, &势力属性::赋税等级序号); }
  int64_t 获取势力钱财(int32_t 序号) const { return 读取(势力列表, 序号, &势力属性::国库钱财); }
  int64_t 获取势力粮食(int32_t 序号) const { return 读取(势力列表, 序号, &势力属性::国库粮食); }
  int64_t 获取势力可调动兵力(int32_t 序号) const { return 读取(势力列表, 序号, &势力属性::可调动兵力); }
  int32_t 获取势力安定值(int32_t 序号) const { return 读取(势力列表, 序号, &势力属性::安定值); }
  bool 获取势力状态(int32_t 序号) const { return 读取(势力列表, 序号, &势力属性::状态); }
  void 设置势力名称(int32_t 序号, const std::string& 内容) { 写入(势力列表, 序号, &势力属性::名称, 内容); }
  void 设置势力赋税等级(int32_t 序号, int32_t 数值) { 写入(势力列表, 序号, &势力属性::赋税等级序号, 数值); }
  void 设置势力钱财(int32_t 序号, int64_t 数值) { 写入(势力列表, 序号, &势力属性::国库钱财, 数值); }
  void 设置势力粮食(int32_t 序号, int64_t 数值) { 写入(势力列表, 序号, &势力属性::国库粮食, 数值); }
  void 设置势力可调动兵力(int32_t 序号, int64_t 数值) { 写入(势力列表, 序号, &势力属性::可调动兵力, 数值); }
  void 设置势力状态(int32_t 序号, bool 状态) { 写入(势力列表, 序号, &势力属性::状态, 状态); }
  /// Kept from 0 to 100.
  void 设置势力安定值(int32_t 序号, int32_t 数值);
  /// Has no floor.
  void 扣除势力钱财(int32_t 序号, int64_t 数值) { 设置势力钱财(序号, 获取势力钱财(序号) - 数值); }
  static std::string_view 返回势力赋税等级序号名称(int32_t 等级) { return 查表(赋税等级表, 等级).名称; }

  // A faction's figures, worked out afresh from the places that it holds.
  int32_t 获取势力郡国数量(int32_t 序号) const { return 统计(序号).郡国数量; }
  int64_t 获取势力总人口(int32_t 序号) const { return 统计(序号).全部.人口; }
  int32_t 获取势力总商业值(int32_t 序号) const { return 统计(序号).全部.商业值; }
  int64_t 获取势力地方守军(int32_t 序号) const { return 统计(序号).守军; }
  int64_t 获取势力总兵力(int32_t 序号) const { return 获取势力地方守军(序号) + 获取势力可调动兵力(序号); }
  int64_t 获取势力兵力上限(int32_t 序号) const;
  int64_t 获取势力可招募兵力(int32_t 序号) const;
  int64_t 获取势力兵力每月钱消耗(int32_t 序号) const { return 获取势力总兵力(序号) * 200; }
  int64_t 获取势力兵力每旬粮消耗(int32_t 序号) const { return 获取势力总兵力(序号) * 10; }
  int64_t 获取势力钱预计支撑月数(int32_t 序号) const;
  int64_t 获取势力粮预计支撑月数(int32_t 序号) const;
  /// The year's tax, including what can't be collected.
  int64_t 获取势力赋税钱财收入(int32_t 序号) const { return 计税(序号, 统计(序号).全部.钱财()); }
  int64_t 获取势力赋税粮食收入(int32_t 序号) const { return 计税(序号, 统计(序号).全部.粮食()); }
  /// The share of the places whose popular support is too low.
  int64_t 获取势力赋税未征收钱财收入(int32_t 序号) const { return 计税(序号, 统计(序号).欠税.钱财()); }
  int64_t 获取势力赋税未征收粮食收入(int32_t 序号) const { return 计税(序号, 统计(序号).欠税.粮食()); }

  // One official.
  std::string 获取势力官吏姓名(int32_t 序号) const { return 读取(势力官员列表, 序号, &势力官员属性::姓名); }
  int32_t 获取势力官吏年龄(int32_t 序号) const { return 读取(势力官员列表, 序号, &势力官员属性::年龄); }
  int32_t 获取势力官吏官职所在地序号(int32_t 序号) const { return 读取(势力官员列表, 序号, &势力官员属性::官职所在地); }
  int32_t 获取势力官吏爵位序号(int32_t 序号) const { return 读取(势力官员列表, 序号, &势力官员属性::爵位序号); }
  int32_t 获取势力官吏治理能力(int32_t 序号) const { return 读取(势力官员列表, 序号, &势力官员属性::治理能力); }
  int32_t 获取势力官吏农业能力(int32_t 序号) const { return 读取(势力官员列表, 序号, &势力官员属性::农业能力); }
  int32_t 获取势力官吏商业能力(int32_t 序号) const { return 读取(势力官员列表, 序号, &势力官员属性::商业能力); }
  void 设置势力官吏姓名(int32_t 序号, const std::string& 内容) { 写入(势力官员列表, 序号, &势力官员属性::姓名, 内容); }
  void 设置势力官吏年龄(int32_t 序号, int32_t 数值) { 写入(势力官员列表, 序号, &势力官员属性::年龄, 数值); }
  void 设置势力官吏官职所在地序号(int32_t 序号, int32_t 数值) {
    写入(势力官员列表, 序号, &势力官员属性::官职所在地, 数值);
  }
  void 设置势力官吏爵位序号(int32_t 序号, int32_t 数值) { 写入(势力官员列表, 序号, &势力官员属性::爵位序号, 数值); }
  void 设置势力官吏治理能力(int32_t 序号, int32_t 数值) { 写入(势力官员列表, 序号, &势力官员属性::治理能力, 数值); }
  void 设置势力官吏农业能力(int32_t 序号, int32_t 数值) { 写入(势力官员列表, 序号, &势力官员属性::农业能力, 数值); }
  void 设置势力官吏商业能力(int32_t 序号, int32_t 数值) { 写入(势力官员列表, 序号, &势力官员属性::商业能力, 数值); }
  bool 删除势力官吏(int32_t 序号) { return 移除(势力官员列表, 查找(势力官员列表, 序号)); }
  /// The governor of a place; 0 when it has none.
  int32_t 获取势力官吏官职所在地已任职人员序号(int32_t 地方序号) const;

  // One past ruler.
  std::string 获取世系姓名(int32_t 序号) const { return 读取(查皇帝(序号), &皇帝世系属性::姓名); }
  std::string 获取世系庙号(int32_t 序号) const { return 读取(查皇帝(序号), &皇帝世系属性::庙号); }
  std::string 获取世系谥号(int32_t 序号) const { return 读取(查皇帝(序号), &皇帝世系属性::谥号); }
  int32_t 获取世系年龄(int32_t 序号) const { return 读取(查皇帝(序号), &皇帝世系属性::年龄); }
  int32_t 获取世系在位时间(int32_t 序号) const { return 读取(查皇帝(序号), &皇帝世系属性::在位年份); }
  void 设置世系庙号(int32_t 序号, const std::string& 内容) { 写入(查皇帝(序号), &皇帝世系属性::庙号, 内容); }
  void 设置世系谥号(int32_t 序号, const std::string& 内容) { 写入(查皇帝(序号), &皇帝世系属性::谥号, 内容); }

 private:
  struct 税基 {
    int64_t 人口 = 0;
    int32_t 商业值 = 0;

    int64_t 钱财() const { return (人口 + 商业值) * 100; }
    int64_t 粮食() const { return 人口 * 30; }
  };
  struct 领地 {
    int32_t 郡国数量 = 0;
    int64_t 守军 = 0;
    税基 全部;
    税基 欠税;
  };

  static 领地 统计(int32_t 序号);
  int64_t 计税(int32_t 序号, int64_t 基数) const;
  皇帝世系属性* 查皇帝(int32_t 世系) { return 查找(皇帝世系列表, &皇帝世系属性::世系, 世系); }
  const 皇帝世系属性* 查皇帝(int32_t 世系) const { return 查找(皇帝世系列表, &皇帝世系属性::世系, 世系); }
};

inline ShiLiData& 势力() { return *ShiLiData::Instance; }

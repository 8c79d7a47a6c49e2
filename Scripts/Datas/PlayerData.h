#pragma once

#include "Engine/Color.h"
#include "Scripts/Datas/Career.h"
#include "Scripts/Datas/JiaZuData.h"
#include "Scripts/Datas/NewGame.h"

struct 身份序号 {
  enum : int32_t { 无, 百姓, 官员, 皇帝 };
};

struct 收支序号 {
  enum : int32_t { 系统收入 = 1, 农业收入, 商业收入, 其他收入 };
};

struct 颜色序号 {
  enum : int32_t { 白色, 红色, 蓝色, 黄色, 黑色, 绿色 };
};

struct 自动存档序号 {
  enum : int32_t { 从不, 每旬, 每月, 每年 };
};

/// The number that the next record of each kind receives. A number is never given twice in one game.
struct 序号属性 {
  整数 势力序号基数 = 1000;
  整数 家族成员序号基数 = 1;
  整数 族谱序号基数 = 1;
  整数 生育序号基数 = 1;
  整数 农业购买序号基数 = 1;
  整数 商业序号基数 = 1000;
  整数 家族世系序号基数 = 1;
  整数 事务序号基数 = 1;
  整数 事务接取序号基数 = 1;
  整数 势力世系序号基数 = 1;
  整数 势力官员序号基数 = 1000;

  template <class Archive>
  void serialize(Archive& archive) {
    archive(势力序号基数, 家族成员序号基数, 族谱序号基数, 生育序号基数, 农业购买序号基数, 商业序号基数,
            家族世系序号基数, 事务序号基数, 事务接取序号基数, 势力世系序号基数, 势力官员序号基数);
  }
  bool 有效() const;
};

/// The defaults are those of a new game.
struct 玩家属性 {
  /// The family member who is the player's character.
  整数 角色序号;
  std::string 旗号;
  /// Only a title: no rule reads it.
  整数 身份序号 = 身份序号::百姓;
  整数 势力序号;
  /// May be negative.
  长整数 钱 = 15000;
  整数 爵位序号;
  整数 官职序号;
  整数 功勋值;
  bool 礼包码1可用状态 = true;
  bool 礼包码2可用状态 = true;
  bool 礼包码3可用状态 = true;
  bool 农业一键种植权限 = false;
  bool 商业自动补充状态 = false;
  bool 商业自动补充权限 = false;
  bool 商业自动补充通知状态 = true;
  bool 商业自动卖出状态 = false;
  bool 商业自动卖出权限 = false;
  bool 商业自动卖出通知状态 = true;
  /// 0 sells every kind.
  整数 商业自动卖出货物类型序号;
  bool 赋税自动缴纳权限 = false;
  bool 赋税自动缴纳状态 = false;
  bool 赋税自动缴纳通知状态 = true;
  std::string 最后存档日期时间;
  /// This year's income, by `收支序号`.
  长整数 收支系统收入;
  长整数 收支农业收入;
  长整数 收支商业收入;
  长整数 收支其他收入;
  bool 学业自动研习状态 = false;
  bool 学业自动研习权限 = false;
  bool 学业自动研习通知状态 = true;
  /// 0 studies a random attribute.
  整数 学业自动研习学业类型序号;
  /// The offers still to come.
  整数 奖励礼包推送次数 = 20;
  bool 官职可否任职状态 = true;
  整数 官职待处理事务;
  整数 政绩值;
  bool 官职自动处理状态 = false;
  bool 官职自动处理权限 = false;
  bool 官职自动处理通知状态 = true;
  整数 本代最高官职序号;
  bool 爵位食邑可否征收状态 = false;
  bool 爵位自动征收状态 = false;
  bool 爵位自动征收权限 = false;
  bool 爵位自动征收通知状态 = true;
  bool 地方快速前往权限 = false;
  小数 音乐音量 = 1;
  小数 音效音量 = 1;
  整数 自动存档序号;
  bool 统治者状态 = false;
  整数 在位年份;
  bool 个人自动恢复状态 = false;
  bool 个人自动恢复权限 = false;
  bool 个人自动恢复通知状态 = true;
  整数 玩家势力传承年数;

  template <class Archive>
  void serialize(Archive& archive) {
    archive(角色序号, 旗号, 身份序号, 势力序号, 钱, 爵位序号, 官职序号, 功勋值, 礼包码1可用状态, 礼包码2可用状态,
            礼包码3可用状态, 农业一键种植权限, 商业自动补充状态, 商业自动补充权限, 商业自动补充通知状态,
            商业自动卖出状态, 商业自动卖出权限, 商业自动卖出通知状态, 商业自动卖出货物类型序号, 赋税自动缴纳权限,
            赋税自动缴纳状态, 赋税自动缴纳通知状态, 最后存档日期时间, 收支系统收入, 收支农业收入, 收支商业收入,
            收支其他收入, 学业自动研习状态, 学业自动研习权限, 学业自动研习通知状态, 学业自动研习学业类型序号,
            奖励礼包推送次数, 官职可否任职状态, 官职待处理事务, 政绩值, 官职自动处理状态, 官职自动处理权限,
            官职自动处理通知状态, 本代最高官职序号, 爵位食邑可否征收状态, 爵位自动征收状态, 爵位自动征收权限,
            爵位自动征收通知状态, 地方快速前往权限, 音乐音量, 音效音量, 自动存档序号, 统治者状态, 在位年份,
            个人自动恢复状态, 个人自动恢复权限, 个人自动恢复通知状态, 玩家势力传承年数);
  }
  bool 有效() const;
};

/// An entry of the life log, which the death screen replays.
struct 日志属性 {
  整数 年;
  整数 月;
  整数 旬;
  整数 年龄;
  std::string 内容;

  template <class Archive>
  void serialize(Archive& archive) {
    archive(年, 月, 旬, 年龄, 内容);
  }
  bool 有效() const;
};

/// Something that the end of a turn does for the player, once a rewarded video has unlocked it in this save.
struct 自动功能 {
  std::string_view 名称;
  bool 玩家属性::*权限;
  bool 玩家属性::*状态;
  /// Whether its successes are logged.
  bool 玩家属性::*通知状态;
};

struct 自动功能表 {
  static constexpr 自动功能 商业自动补充{"自动补充", &玩家属性::商业自动补充权限, &玩家属性::商业自动补充状态,
                                         &玩家属性::商业自动补充通知状态};
  static constexpr 自动功能 商业自动卖出{"自动卖出", &玩家属性::商业自动卖出权限, &玩家属性::商业自动卖出状态,
                                         &玩家属性::商业自动卖出通知状态};
  static constexpr 自动功能 赋税自动缴纳{"自动缴纳", &玩家属性::赋税自动缴纳权限, &玩家属性::赋税自动缴纳状态,
                                         &玩家属性::赋税自动缴纳通知状态};
  static constexpr 自动功能 学业自动研习{"自动研习", &玩家属性::学业自动研习权限, &玩家属性::学业自动研习状态,
                                         &玩家属性::学业自动研习通知状态};
  static constexpr 自动功能 官职自动处理{"自动处理", &玩家属性::官职自动处理权限, &玩家属性::官职自动处理状态,
                                         &玩家属性::官职自动处理通知状态};
  static constexpr 自动功能 爵位自动征收{"自动征收", &玩家属性::爵位自动征收权限, &玩家属性::爵位自动征收状态,
                                         &玩家属性::爵位自动征收通知状态};
  static constexpr 自动功能 个人自动恢复{"自动恢复健康值", &玩家属性::个人自动恢复权限, &玩家属性::个人自动恢复状态,
                                         &玩家属性::个人自动恢复通知状态};
};

/// What belongs to the player rather than to the family, the household or the realm.
class PlayerData {
 public:
  static inline PlayerData* Instance = nullptr;

  /// One record each while a game runs.
  std::vector<序号属性> 序号数据;
  std::vector<玩家属性> 玩家数据;
  /// The present head's life, oldest entry first.
  std::vector<日志属性> 日志列表;

  /// Starts a new game in all ten stores.
  void 初始化全部数据(const 开局选项& 选项);
  void 初始化数据(const 开局选项& 选项);

  // Each of these hands out a number and moves its counter on.
  int32_t 获取势力序号基数() { return 分配序号(&序号属性::势力序号基数); }
  int32_t 获取家族成员序号基数() { return 分配序号(&序号属性::家族成员序号基数); }
  int32_t 获取族谱序号基数() { return 分配序号(&序号属性::族谱序号基数); }
  int32_t 获取生育序号基数() { return 分配序号(&序号属性::生育序号基数); }
  int32_t 获取农业购买序号基数() { return 分配序号(&序号属性::农业购买序号基数); }
  int32_t 获取商业序号基数() { return 分配序号(&序号属性::商业序号基数); }
  int32_t 获取家族世系序号基数() { return 分配序号(&序号属性::家族世系序号基数); }
  int32_t 获取事务序号基数() { return 分配序号(&序号属性::事务序号基数); }
  int32_t 获取事务接取序号基数() { return 分配序号(&序号属性::事务接取序号基数); }
  int32_t 获取势力世系序号基数() { return 分配序号(&序号属性::势力世系序号基数); }
  int32_t 获取势力官员序号基数() { return 分配序号(&序号属性::势力官员序号基数); }
  /// The next member's number, which stays free.
  int32_t 仅获取家族成员序号基数() const { return 序号数据.front().家族成员序号基数; }

  void 新增玩家日志(const std::string& 内容);
  void 清空玩家日志() { 日志列表.clear(); }

  // Standing.
  int32_t 获取玩家角色序号() const { return 记录().角色序号; }
  void 设置玩家角色序号(int32_t 序号) { 记录().角色序号 = 序号; }
  std::string 获取玩家旗号() const { return 记录().旗号; }
  void 设置玩家旗号(const std::string& 内容) { 记录().旗号 = 内容; }
  int32_t 获取玩家身份序号() const { return 记录().身份序号; }
  void 设置玩家身份序号(int32_t 序号) { 记录().身份序号 = 序号; }
  int32_t 获取玩家势力序号() const { return 记录().势力序号; }
  void 设置玩家势力序号(int32_t 序号) { 记录().势力序号 = 序号; }
  bool 获取玩家统治者状态() const { return 记录().统治者状态; }
  void 设置玩家统治者状态(bool 状态) { 记录().统治者状态 = 状态; }
  int32_t 获取玩家在位年份() const { return 记录().在位年份; }
  void 设置玩家在位年份(int32_t 数值) { 记录().在位年份 = 数值; }
  int32_t 获取玩家势力传承年数() const { return 记录().玩家势力传承年数; }
  void 设置玩家势力传承年数(int32_t 数值) { 记录().玩家势力传承年数 = 数值; }
  static std::string_view 返回玩家身份名称(int32_t 序号);
  static engine::Color 返回颜色代码(int32_t 序号);

  // Settings and gifts.
  int32_t 获取自动存档序号() const { return 记录().自动存档序号; }
  void 设置自动存档序号(int32_t 序号) { 记录().自动存档序号 = 序号; }
  float 获取音乐音量() const { return 记录().音乐音量; }
  void 设置音乐音量(float 数值) { 记录().音乐音量 = 数值; }
  float 获取音效音量() const { return 记录().音效音量; }
  void 设置音效音量(float 数值) { 记录().音效音量 = 数值; }
  int32_t 获取奖励礼包推送次数() const { return 记录().奖励礼包推送次数; }
  void 设置奖励礼包推送次数(int32_t 数值) { 记录().奖励礼包推送次数 = 数值; }
  std::string 获取最后存档日期时间() const { return 记录().最后存档日期时间; }
  /// Notes the device's date and time.
  void 设置最后存档日期时间();
  /// The gift codes are numbered 1 to 3.
  bool 获取礼包码可用状态(int32_t 编号) const { return 读取(&记录(), 查表(礼包码字段表, 编号)); }
  void 设置礼包码可用状态(int32_t 编号, bool 状态) { 写入(&记录(), 查表(礼包码字段表, 编号), 状态); }

  // Money.
  /// Also counts toward this year's income of that `收支序号`.
  void 增加玩家钱财(int64_t 数额, int32_t 收入类型);
  /// Has no floor: whoever charges a price compares it with the balance first.
  void 扣除玩家钱财(int64_t 数额) { 记录().钱 -= 数额; }
  int64_t 获取玩家钱财() const { return 记录().钱; }
  void 设置玩家钱财(int64_t 数额) { 记录().钱 = 数额; }
  int64_t 获取收支系统收入() const { return 记录().收支系统收入; }
  void 设置收支系统收入(int64_t 数额) { 记录().收支系统收入 = 数额; }
  int64_t 获取收支农业收入() const { return 记录().收支农业收入; }
  void 设置收支农业收入(int64_t 数额) { 记录().收支农业收入 = 数额; }
  int64_t 获取收支商业收入() const { return 记录().收支商业收入; }
  void 设置收支商业收入(int64_t 数额) { 记录().收支商业收入 = 数额; }
  int64_t 获取收支其他收入() const { return 记录().收支其他收入; }
  void 设置收支其他收入(int64_t 数额) { 记录().收支其他收入 = 数额; }
  /// A rule of every turn: a new year starts the income totals afresh.
  void 重置收支逻辑();

  // The player's character, who is a member of the family.
  std::string 获取玩家姓氏() const { return 读取(角色(), &家族成员属性::姓氏); }
  std::string 获取玩家名称() const { return 读取(角色(), &家族成员属性::名称); }
  std::string 获取玩家姓名() const { return 获取玩家姓氏() + 获取玩家名称(); }
  int32_t 获取玩家年龄() const { return 读取(角色(), &家族成员属性::年龄); }
  int32_t 获取玩家生命值() const { return 读取(角色(), &家族成员属性::生命值); }
  int32_t 获取玩家健康值() const { return 读取(角色(), &家族成员属性::健康值); }
  void 设置玩家健康值(int32_t 数值) { 写入(角色(), &家族成员属性::健康值, 数值); }
  int32_t 获取玩家位置序号() const { return 读取(角色(), &家族成员属性::位置序号); }
  void 设置玩家位置序号(int32_t 序号) { 写入(角色(), &家族成员属性::位置序号, 序号); }
  bool 获取玩家状态() const { return 读取(角色(), &家族成员属性::状态); }
  void 设置玩家状态(bool 状态) { 写入(角色(), &家族成员属性::状态, 状态); }

  int32_t 获取玩家属性点数(int32_t 属性) const { return 读取(角色(), 查表(成员点数字段表, 属性)); }
  void 设置玩家属性点数(int32_t 属性, int32_t 数值) { 写入(角色(), 查表(成员点数字段表, 属性), 数值); }
  int32_t 获取玩家军事点数() const { return 获取玩家属性点数(属性序号::军事); }
  int32_t 获取玩家内政点数() const { return 获取玩家属性点数(属性序号::内政); }
  int32_t 获取玩家外交点数() const { return 获取玩家属性点数(属性序号::外交); }
  int32_t 获取玩家谋略点数() const { return 获取玩家属性点数(属性序号::谋略); }
  int32_t 获取玩家学识点数() const { return 获取玩家属性点数(属性序号::学识); }
  int32_t 获取玩家勇猛点数() const { return 获取玩家属性点数(属性序号::勇猛); }
  void 设置玩家军事点数(int32_t 数值) { 设置玩家属性点数(属性序号::军事, 数值); }
  void 设置玩家内政点数(int32_t 数值) { 设置玩家属性点数(属性序号::内政, 数值); }
  void 设置玩家外交点数(int32_t 数值) { 设置玩家属性点数(属性序号::外交, 数值); }
  void 设置玩家谋略点数(int32_t 数值) { 设置玩家属性点数(属性序号::谋略, 数值); }
  void 设置玩家学识点数(int32_t 数值) { 设置玩家属性点数(属性序号::学识, 数值); }
  void 设置玩家勇猛点数(int32_t 数值) { 设置玩家属性点数(属性序号::勇猛, 数值); }
  /// Six random points that add up to `属性总和`, which is 6 or more.
  static 属性点数组 获取属性随机数组(int32_t 属性总和);

  // Office.
  int32_t 获取玩家官职序号() const { return 记录().官职序号; }
  void 设置玩家官职序号(int32_t 序号) { 记录().官职序号 = 序号; }
  int32_t 获取官职待处理事务() const { return 记录().官职待处理事务; }
  void 设置官职待处理事务(int32_t 数值) { 记录().官职待处理事务 = 数值; }
  int32_t 获取玩家政绩值() const { return 记录().政绩值; }
  void 设置玩家政绩值(int32_t 数值) { 记录().政绩值 = 数值; }
  bool 获取官职可否任职状态() const { return 记录().官职可否任职状态; }
  void 设置官职可否任职状态(bool 状态) { 记录().官职可否任职状态 = 状态; }
  int32_t 获取玩家本代最高官职序号() const { return 记录().本代最高官职序号; }
  void 设置玩家本代最高官职序号(int32_t 序号) { 记录().本代最高官职序号 = 序号; }
  /// Whether he holds an office and has the points for the next.
  bool 官职可晋升() const;
  static std::string_view 返回官职名称(int32_t 序号) { return 名称或无(官职表, 序号); }
  static int32_t 获取官职俸禄(int32_t 序号) { return 查表(官职表, 序号).俸禄; }
  static int32_t 获取官职晋升所需政绩值(int32_t 序号) { return 查表(官职表, 序号).所需政绩值; }
  static int32_t 获取官职每月功勋值(int32_t 序号) { return 查表(官职表, 序号).每月功勋值; }
  static int32_t 获取官职处理事务政绩值(int32_t 序号) { return 2 * 序号 + 10; }

  // Noble rank.
  int32_t 获取玩家爵位序号() const { return 记录().爵位序号; }
  void 设置玩家爵位序号(int32_t 序号) { 记录().爵位序号 = 序号; }
  int32_t 获取玩家功勋值() const { return 记录().功勋值; }
  void 设置玩家功勋值(int32_t 数值) { 记录().功勋值 = 数值; }
  bool 获取爵位食邑可否征收状态() const { return 记录().爵位食邑可否征收状态; }
  void 设置爵位食邑可否征收状态(bool 状态) { 记录().爵位食邑可否征收状态 = 状态; }
  /// Whether he holds a rank and has the merit for the next.
  bool 爵位可晋升() const;
  static std::string_view 返回爵位名称(int32_t 序号) { return 名称或无(爵位表, 序号); }
  static int32_t 获取爵位晋升所需功勋值(int32_t 序号) { return 查表(爵位表, 序号).所需功勋值; }
  static int32_t 获取爵位食邑户数(int32_t 序号) { return 查表(爵位表, 序号).食邑户数; }

  // Conveniences. A switch is one of the three flags of a row of `自动功能表`.
  bool 获取开关(bool 玩家属性::*开关) const { return 记录().*开关; }
  void 设置开关(bool 玩家属性::*开关, bool 状态) { 记录().*开关 = 状态; }
  static std::string_view 返回开关名称(bool 状态) { return 状态 ? "开启" : "关闭"; }
  bool 获取商业自动补充状态() const { return 记录().商业自动补充状态; }
  bool 获取商业自动补充通知状态() const { return 记录().商业自动补充通知状态; }
  bool 获取商业自动卖出状态() const { return 记录().商业自动卖出状态; }
  bool 获取商业自动卖出通知状态() const { return 记录().商业自动卖出通知状态; }
  bool 获取赋税自动缴纳状态() const { return 记录().赋税自动缴纳状态; }
  bool 获取赋税自动缴纳通知状态() const { return 记录().赋税自动缴纳通知状态; }
  bool 获取学业自动研习状态() const { return 记录().学业自动研习状态; }
  bool 获取学业自动研习通知状态() const { return 记录().学业自动研习通知状态; }
  bool 获取官职自动处理状态() const { return 记录().官职自动处理状态; }
  bool 获取官职自动处理通知状态() const { return 记录().官职自动处理通知状态; }
  bool 获取爵位自动征收状态() const { return 记录().爵位自动征收状态; }
  bool 获取爵位自动征收通知状态() const { return 记录().爵位自动征收通知状态; }
  bool 获取个人自动恢复状态() const { return 记录().个人自动恢复状态; }
  bool 获取个人自动恢复通知状态() const { return 记录().个人自动恢复通知状态; }
  int32_t 获取商业自动卖出货物类型序号() const { return 记录().商业自动卖出货物类型序号; }
  void 设置商业自动卖出货物类型序号(int32_t 序号) { 记录().商业自动卖出货物类型序号 = 序号; }
  int32_t 获取学业自动研习学业类型序号() const { return 记录().学业自动研习学业类型序号; }
  void 设置学业自动研习学业类型序号(int32_t 序号) { 记录().学业自动研习学业类型序号 = 序号; }
  bool 获取玩家农业一键种植权限() const { return 记录().农业一键种植权限; }
  void 设置玩家农业一键种植权限(bool 状态) { 记录().农业一键种植权限 = 状态; }
  bool 获取地方快速前往权限() const { return 记录().地方快速前往权限; }
  void 设置地方快速前往权限(bool 状态) { 记录().地方快速前往权限 = 状态; }

 private:
  static constexpr std::array 礼包码字段表{&玩家属性::礼包码1可用状态, &玩家属性::礼包码2可用状态,
                                           &玩家属性::礼包码3可用状态};

  玩家属性& 记录() { return 玩家数据.front(); }
  const 玩家属性& 记录() const { return 玩家数据.front(); }
  家族成员属性* 角色() const { return 查找(家族().家族成员列表, 获取玩家角色序号()); }
  int32_t 分配序号(整数 序号属性::*基数) { return ++(序号数据.front().*基数) - 1; }
};

inline PlayerData& 玩家() { return *PlayerData::Instance; }

#pragma once

#include "Scripts/Datas/Record.h"

/// The taxes that are paid in money.
struct 赋税序号 {
  enum : int32_t { 口赋 = 1, 算赋, 商税 };
};

/// What the family owes, in zhu.
struct 赋税数据属性 {
  长整数 口赋;
  长整数 算赋;
  /// Stays 0: the land tax is taken in kind, at the harvest.
  长整数 田赋;
  长整数 商税;
  /// In turns.
  整数 剩余期限;

  template <class Archive>
  void serialize(Archive& archive) {
    archive(口赋, 算赋, 田赋, 商税, 剩余期限);
  }
  bool 有效() const;
};

struct 税种 {
  std::string_view 名称;
  长整数 赋税数据属性::*待缴;
};

/// By `赋税序号`.
inline constexpr std::array 赋税表{
    税种{.名称 = "口赋", .待缴 = &赋税数据属性::口赋},
    税种{.名称 = "算赋", .待缴 = &赋税数据属性::算赋},
    税种{.名称 = "商税", .待缴 = &赋税数据属性::商税},
};

/// This year's taxes.
class FuShuiData {
 public:
  static inline FuShuiData* Instance = nullptr;

  /// One record while a game runs.
  std::vector<赋税数据属性> 赋税数据;

  void 初始化数据() { 赋税数据 = {赋税数据属性{}}; }
  /// Wipes the three money taxes and the deadline, without charging for them.
  void 结清赋税() { 赋税数据 = {{.田赋 = 获取田赋()}}; }

  int64_t 获取待缴赋税总额() const { return 获取口赋() + 获取算赋() + 获取田赋() + 获取商税(); }
  int32_t 获取剩余期限() const { return 赋税数据.front().剩余期限; }
  void 设置剩余期限(int32_t 期限) { 赋税数据.front().剩余期限 = 期限; }

  int64_t 获取赋税(int32_t 序号) const { return 读取(&赋税数据.front(), 查表(赋税表, 序号).待缴); }
  void 设置赋税(int32_t 序号, int64_t 数值) { 写入(&赋税数据.front(), 查表(赋税表, 序号).待缴, 数值); }
  int64_t 获取口赋() const { return 获取赋税(赋税序号::口赋); }
  int64_t 获取算赋() const { return 获取赋税(赋税序号::算赋); }
  int64_t 获取商税() const { return 获取赋税(赋税序号::商税); }
  int64_t 获取田赋() const { return 赋税数据.front().田赋; }
  void 设置口赋(int64_t 数值) { 设置赋税(赋税序号::口赋, 数值); }
  void 设置算赋(int64_t 数值) { 设置赋税(赋税序号::算赋, 数值); }
  void 设置商税(int64_t 数值) { 设置赋税(赋税序号::商税, 数值); }
  void 设置田赋(int64_t 数值) { 赋税数据.front().田赋 = 数值; }
};

inline FuShuiData& 赋税() { return *FuShuiData::Instance; }

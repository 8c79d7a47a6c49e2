#pragma once

#include <optional>

#include "Scripts/Datas/DiFangData.h"
#include "Scripts/Datas/FuShuiData.h"
#include "Scripts/Datas/JiaZuData.h"
#include "Scripts/Datas/NongYeData.h"
#include "Scripts/Datas/PlayerData.h"
#include "Scripts/Datas/ShangYeData.h"
#include "Scripts/Datas/ShiLiData.h"
#include "Scripts/Datas/ShiWuData.h"
#include "Scripts/Datas/TimeData.h"
#include "Scripts/Datas/XueYeData.h"

/// What a save slot holds: every list of every store.
struct SaveManager {
  std::vector<地方属性> 地方数据列表;
  std::vector<家族成员属性> 家族成员列表;
  std::vector<序号属性> 序号数据;
  std::vector<玩家属性> 玩家数据;
  std::vector<势力属性> 势力列表;
  std::vector<日期属性> 日期数据;
  std::vector<学业属性> 学业数据;
  std::vector<家族数据属性> 家族数据;
  std::vector<家族待生育属性> 家族待生育列表;
  std::vector<农业属性> 农业列表;
  std::vector<农业购买属性> 农业购买列表;
  std::vector<仓廪属性> 仓廪数据;
  /// Saved but unused.
  int32_t 推送次数 = 0;
  std::vector<商业属性> 商业列表;
  std::vector<商业货仓属性> 商业货仓数据;
  std::vector<赋税数据属性> 赋税数据;
  std::vector<家族世系属性> 家族世系列表;
  std::vector<日志属性> 日志列表;
  std::vector<事务属性> 事务列表;
  std::vector<事务接取属性> 事务接取列表;
  std::vector<皇帝世系属性> 皇帝世系列表;
  std::vector<势力官员属性> 势力官员列表;

  /// A copy of the running game.
  static SaveManager 取自各库();
  /// Makes this the running game.
  void 交给各库() &&;
  /// Whether every rule can work with this game.
  bool 有效() const;
};

/// The bytes of a slot's file: a magic number, a version, the records and a checksum.
std::string 编码存档(const SaveManager& 存档);

/// Nothing unless the file is whole, of this version, and holds a valid game. It touches no store.
std::optional<SaveManager> 解码存档(std::string_view 文件);

inline constexpr size_t 存档校验和长度 = 8;

/// Appends the checksum that ends a file.
std::string 封存(std::string 正文);

#pragma once

#include "Scripts/Datas/Attributes.h"
#include "Scripts/Datas/Record.h"

/// An affair on offer.
struct 事务接取属性 {
  整数 序号;
  整数 类型序号;
  整数 地方序号;
  整数 属性序号;
  整数 属性要求值;
  整数 铜钱奖励;
  /// In turns.
  整数 剩余接取期限;

  template <class Archive>
  void serialize(Archive& archive) {
    archive(序号, 类型序号, 地方序号, 属性序号, 属性要求值, 铜钱奖励, 剩余接取期限);
  }
  bool 有效() const;
};

/// An affair that the player has taken. It keeps the number of its offer.
struct 事务属性 {
  整数 序号;
  整数 类型序号;
  整数 地方序号;
  整数 属性序号;
  整数 属性要求值;
  整数 铜钱奖励;
  /// In turns.
  整数 剩余完成期限;

  template <class Archive>
  void serialize(Archive& archive) {
    archive(序号, 类型序号, 地方序号, 属性序号, 属性要求值, 铜钱奖励, 剩余完成期限);
  }
  bool 有效() const;
};

struct 事务类型 {
  std::string_view 名称;
  int32_t 所需属性;
};

inline constexpr std::array 事务类型表{
    事务类型{"比武", 属性序号::军事}, 事务类型{"护卫", 属性序号::军事}, 事务类型{"断案", 属性序号::内政},
    事务类型{"赈灾", 属性序号::内政}, 事务类型{"游说", 属性序号::外交}, 事务类型{"斡旋", 属性序号::外交},
    事务类型{"献策", 属性序号::谋略}, 事务类型{"施计", 属性序号::谋略}, 事务类型{"辩经", 属性序号::学识},
    事务类型{"著书", 属性序号::学识}, 事务类型{"驯马", 属性序号::勇猛}, 事务类型{"探险", 属性序号::勇猛},
};

/// Small tasks around the realm, done for a reward.
class ShiWuData {
 public:
  static inline ShiWuData* Instance = nullptr;
  /// The turns that the player has to finish an affair.
  static constexpr int32_t 完成期限 = 6;

  std::vector<事务属性> 事务列表;
  std::vector<事务接取属性> 事务接取列表;

  void 初始化数据();

  // One offer.
  void 新增事务接取(int32_t 类型序号, int32_t 地方序号, int32_t 属性序号, int32_t 属性要求值, int32_t 铜钱奖励,
                    int32_t 剩余接取期限);
  bool 删除事务接取(int32_t 序号) { return 移除(事务接取列表, 查找(事务接取列表, 序号)); }
  /// Turns the offer into a taken affair. False when the offer is gone.
  bool 接取事务(int32_t 序号);
  int32_t 获取事务接取类型序号(int32_t 序号) const { return 读取(事务接取列表, 序号, &事务接取属性::类型序号); }
  int32_t 获取事务接取地方序号(int32_t 序号) const { return 读取(事务接取列表, 序号, &事务接取属性::地方序号); }
  int32_t 获取事务接取属性序号(int32_t 序号) const { return 读取(事务接取列表, 序号, &事务接取属性::属性序号); }
  int32_t 获取事务接取属性要求值(int32_t 序号) const { return 读取(事务接取列表, 序号, &事务接取属性::属性要求值); }
  int32_t 获取事务接取铜钱奖励(int32_t 序号) const { return 读取(事务接取列表, 序号, &事务接取属性::铜钱奖励); }
  int32_t 获取事务接取剩余接取期限(int32_t 序号) const { return 读取(事务接取列表, 序号, &事务接取属性::剩余接取期限); }

  // One taken affair.
  void 新增事务(int32_t 序号, int32_t 类型序号, int32_t 地方序号, int32_t 属性序号, int32_t 属性要求值,
                int32_t 铜钱奖励, int32_t 剩余完成期限);
  bool 删除事务(int32_t 序号) { return 移除(事务列表, 查找(事务列表, 序号)); }
  int32_t 获取事务类型序号(int32_t 序号) const { return 读取(事务列表, 序号, &事务属性::类型序号); }
  int32_t 获取事务地方序号(int32_t 序号) const { return 读取(事务列表, 序号, &事务属性::地方序号); }
  int32_t 获取事务属性序号(int32_t 序号) const { return 读取(事务列表, 序号, &事务属性::属性序号); }
  int32_t 获取事务属性要求值(int32_t 序号) const { return 读取(事务列表, 序号, &事务属性::属性要求值); }
  int32_t 获取事务铜钱奖励(int32_t 序号) const { return 读取(事务列表, 序号, &事务属性::铜钱奖励); }
  int32_t 获取事务剩余完成期限(int32_t 序号) const { return 读取(事务列表, 序号, &事务属性::剩余完成期限); }

  static std::string_view 返回事务类型名称(int32_t 类型) { return 查表(事务类型表, 类型).名称; }
  static int32_t 返回事务属性序号(int32_t 类型) { return 查表(事务类型表, 类型).所需属性; }
  static std::string_view 返回事务属性名称(int32_t 属性) { return 查表(属性名称表, 属性); }
};

inline ShiWuData& 事务() { return *ShiWuData::Instance; }

/*
 * Declares the panels for places together with the table that drives funding. Each row of 资助项目表
 * carries its price, its limit and the accessors of the value it raises, so one pair of methods
 * serves all the rows.
 */
#pragma once

#include "Engine/Frames.h"
#include "Scripts/Datas/DiFangData.h"
#include "Scripts/Items/Row.h"

/// Something in a place that the player can pay to raise.
struct 资助项目 {
  std::string_view 名称;
  std::string_view 数值名称;
  int32_t 每点费用;
  int32_t 上限;
  // Pointers to members of DiFangData, called on the store with a place number. 获取 and 增加 must
  // belong to the same value, or the limit would be checked against one figure and another raised.
  int32_t (DiFangData::*获取)(int32_t 序号) const;
  void (DiFangData::*增加)(int32_t 序号, int32_t 数值);
};

// Prices are per point: 5 points of 关系值 cost 150000, and 5 points of 农业值 cost 50000.
inline constexpr std::array 资助项目表{
    资助项目{"发展", "关系值", 30000, DiFangData::关系值上限, &DiFangData::获取地方关系值, &DiFangData::增加地方关系值},
    资助项目{"农业", "农业值", 10000, DiFangData::农业值上限, &DiFangData::获取地方农业值, &DiFangData::增加地方农业值},
    资助项目{"商业", "商业值", 10000, DiFangData::商业值上限, &DiFangData::获取地方商业值, &DiFangData::增加地方商业值},
};

/// The points that one funding can buy, by the option chosen.
inline constexpr std::array 资助点数表{1, 5, 10, 30, 50, 100};

/// The commanderies: travel and funding.
class DiFangManager {
 public:
  static inline DiFangManager* Instance = nullptr;
  static constexpr int32_t 路费 = 50;

  DiFangManager();

  engine::Window 地方界面;
  engine::Template<信息条> 地方信息条预制体;
  engine::List 地方列表父物体;

  engine::Window 地方详情界面;
  engine::Text 地方详情界面_旗帜显示;
  engine::Text 地方详情界面_名称显示;
  engine::Text 地方详情界面_人口显示;
  engine::Text 地方详情界面_守军显示;
  engine::Text 地方详情界面_农业值显示;
  engine::Text 地方详情界面_商业值显示;
  engine::Text 地方详情界面_民心值显示;
  engine::Text 地方详情界面_关系显示;
  engine::Text 地方详情界面_归属显示;

  engine::Window 地方前往过程界面;
  engine::Slider 地方前往过程界面_路途进度条;
  engine::Text 地方前往过程界面_路途动态标题显示;

  engine::Window 地方资助界面;
  engine::Text 地方资助界面_名称显示;
  engine::Text 地方资助界面_关系值显示;
  engine::Text 地方资助界面_农业值显示;
  engine::Text 地方资助界面_商业值显示;
  engine::Dropdown 地方资助界面_数值选择框;

  void 控制地方界面显示();
  void 控制地方详情界面显示();
  void 地方详情界面_前往此地();
  void 地方详情界面_快速前往();
  void 地方前往过程界面_返程();
  void 控制地方资助界面显示();
  void 地方资助界面_资助(const 资助项目& 项目);
  /// A journey must not arrive in the next game.
  void 离开本局() { 结束前往过程(); }

  // Rules of the turn
  void 地方人口增长逻辑();

 private:
  void 生成地方列表();
  void 销毁地方列表();
  void 刷新地方详情界面UI显示();
  void 地方详情界面_前往此地逻辑();
  void 启动前往过程逻辑();
  engine::Frames::Step 计算路途进度条协程();
  void 显示路途进度(float 百分比);
  void 结束前往过程();
  void 地方详情界面_快速前往此地逻辑();
  void 获取地方快速前往权限逻辑();
  void 刷新地方资助界面UI显示();
  void 地方资助界面_资助逻辑(const 资助项目& 项目);
  // The table holds no 0, so a result of 0 means that no option is chosen, and 地方资助界面_资助 refuses
  // it.
  int32_t 所选资助点数() const { return 查表(资助点数表, 地方资助界面_数值选择框.value()); }

  // True from departure until 结束前往过程; it keeps a second slow journey from starting and charging
  // again.
  bool 正在前往状态 = false;
  // The place shown in the detail panel. It is set when that panel opens and stays the target of
  // travel and funding after that.
  int32_t 预操作地方序号 = 0;

  engine::Routine 路途_;
};

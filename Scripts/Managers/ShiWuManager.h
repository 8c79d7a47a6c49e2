/*
 * Holds the panels for offered and taken affairs, which share one detail layout, and the entry
 * points for clicks and for the turn. The private methods redraw the panels or carry out what a
 * confirmation has let through, using the numbers kept at the end.
 */
#pragma once

#include "Scripts/Items/Row.h"

/// A panel that shows one affair, on offer or taken.
struct 事务详情 : engine::Window {
  engine::Text 事务序号显示;
  engine::Text 事务类型显示;
  engine::Text 事务地点显示;
  engine::Text 事务条件显示;
  engine::Text 事务奖励显示;
  engine::Text 剩余期限显示;
};

/// Affairs, offered and taken.
class ShiWuManager {
 public:
  static inline ShiWuManager* Instance = nullptr;

  engine::Window 事务界面;
  engine::List 事务列表父物体;
  engine::Template<信息条> 事务信息条预制体;
  事务详情 事务详情界面;

  engine::Window 事务接取界面;
  engine::List 事务接取列表父物体;
  engine::Template<信息条> 事务接取信息条预制体;
  engine::Widget 事务接取界面_事务接取红点显示;
  事务详情 事务接取详情界面;

  void 控制事务界面显示();
  void 控制事务详情界面显示();
  void 事务详情界面_完成任务();
  void 事务详情界面_放弃任务();
  void 事务详情界面_快速查找();
  void 控制事务接取界面显示();
  void 控制事务接取详情界面显示();
  void 事务接取详情界面_接取();

  // Rules of the turn
  void 事务随机刷新逻辑();

 private:
  void 刷新事务界面UI显示();
  void 生成事务列表();
  void 销毁事务列表();
  void 刷新事务详情界面UI显示();
  void 事务详情界面_放弃任务逻辑();
  void 事务详情界面_快速查找逻辑();
  void 生成事务接取列表();
  void 销毁事务接取列表();
  void 刷新事务接取详情界面UI显示();
  void 事务接取详情界面_接取逻辑();

  // Set when the matching detail panel opens and read by its redraw and actions, so a panel must
  // have been opened before they run.
  int32_t 预操作事务号 = 0;
  int32_t 预操作事务接取号 = 0;
};

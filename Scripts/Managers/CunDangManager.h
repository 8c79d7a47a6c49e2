#pragma once

#include <array>

#include "Engine/Frames.h"
#include "Engine/Widgets.h"

struct SaveManager;

/// The four save slots. Storage answers some time after it is asked, and nothing is reported before it has.
class CunDangManager {
 public:
  static inline CunDangManager* Instance = nullptr;
  static constexpr int32_t 存档位数量 = 4;
  static constexpr std::string_view 存档前缀 = "save_";
  static constexpr float 存档进度条需用时 = 4.0F;

  /// Told whether storage has carried the change out.
  using 完成回调 = std::function<void(bool 成功)>;

  engine::Window 存档界面;
  engine::Window 读档界面;
  std::array<engine::Text, 存档位数量> 写档_存档;
  std::array<engine::Text, 存档位数量> 读档_存档;
  /// True while the bar runs; turns and the settings wait for it.
  bool 正在存档状态 = false;

  void 控制存档界面显示();
  void 控制读档界面显示();
  /// A slot's button in the save panel: asks first if the slot holds some other save than this game's.
  void 存档界面_保存(int32_t 存档号);
  void 读取存档(int32_t 存档号);
  void 修复存档位(int32_t 序号);

  /// Writes the current slot, silently unless that fails.
  void 游戏中存档();
  /// Writes the current slot and runs the bar.
  void 启动存档逻辑();
  /// Deletes the current slot.
  void 删除存档(完成回调 完成);
  /// The next game has no slot until it is saved or loaded.
  void 离开本局();

 private:
  static std::string 存档路径(int32_t 存档号);
  static bool 存档文件是否存在(int32_t 序号);
  static SaveManager 创建存档();
  static void 设置游戏数据(SaveManager save);
  static void 删除存档(int32_t 序号, 完成回调 完成);

  void 设置档号(int32_t 序号) { 操作档号 = 序号; }
  void 刷新全部存档状态();
  void 刷新存档状态(int32_t 序号);
  void 保存手动存档(int32_t 存档号);
  void 修复存档位逻辑();
  void 写入存档(int32_t 存档号, engine::Action 成功后);
  void 运行进度条();
  void 结束进度条();

  /// Where saves during play go; 0 until this game has a slot.
  int32_t 操作档号 = 0;
  int32_t 预修复存档位 = 0;

  /// Tells a late answer of storage from one that concerns the running game.
  int32_t 本局编号_ = 0;
  int32_t 未完成写入数_ = 0;
  engine::Routine 进度条_;
};

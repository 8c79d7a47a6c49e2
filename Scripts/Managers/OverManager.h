#pragma once

#include "Scripts/Items/Row.h"

/// The death screen: succession, revival, the life review and the end of a game.
class OverManager {
 public:
  static inline OverManager* Instance = nullptr;

  // Death.cpp

  engine::Window 逝世界面{engine::Layer::Ending};
  engine::Text 逝世界面_介绍显示;
  /// Covers the death screen until storage has answered, so that nothing can write the slot anew.
  engine::Window 删档等待界面{engine::Layer::Ending};

  engine::Window 回顾人生界面{engine::Layer::Ending};
  engine::Text 回顾人生界面_内容显示;
  engine::ScrollView 回顾人生界面_日志滑动条;

  void 打开逝世界面();
  void 逝世界面_结束并删档();
  void 逝世界面_复活();
  /// The reward of the revival's video.
  void 复活完成();
  void 逝世界面_回顾人生();
  void 控制回顾人生界面显示();

  // Succession.cpp

  engine::Window 继承界面{engine::Layer::Ending};
  engine::Template<信息条> 继承信息条预制体;
  engine::List 继承列表父物体;

  void 控制继承界面显示();

 private:
  static bool 势力已灭亡();

  void 刷新逝世界面UI显示();
  void 逝世界面_结束并删档逻辑();
  void 逝世界面_复活逻辑();
  void 逝世界面_回顾人生逻辑();
  /// Leaves the death screen for a living head, and saves.
  void 继续游戏(std::string_view 结果);

  void 生成继承列表();
  void 销毁继承列表();
  void 继承界面_选择();
  void 继承界面_选择逻辑();

  int32_t 预选择继承号 = 0;
};

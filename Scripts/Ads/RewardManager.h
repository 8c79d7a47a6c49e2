#pragma once

#include <cstdint>

struct 奖励序号 {
  enum : int32_t {
    颇有家资 = 1,
    一键种植,
    成员更名,
    作坊更名,
    自动补充,
    自动卖出,
    自动缴纳,
    自动研习,
    奖励礼包,
    自动处理,
    自动征收,
    复活,
    快速前往,
    自动恢复,
  };
};

/// The one way to ask for a rewarded video, and the one way that a finished video pays out.
class RewardManager {
 public:
  static inline RewardManager* Instance = nullptr;

  /// Starts a video for that `奖励序号` and returns at once. One that is skipped or fails grants nothing.
  void SetID(int32_t number);
  /// Grants what was asked for last. Only the ad layer calls it.
  void SendReward();

 private:
  void 播放广告();

  int32_t 奖励ID = 0;
};

#pragma once

/// Ends the turn: moves the calendar on and runs every rule, always in the same order.
class TimeManager {
 public:
  static inline TimeManager* Instance = nullptr;

  void 完成回合();

 private:
  void 完成回合逻辑();
  void NPC年号变更逻辑();
};

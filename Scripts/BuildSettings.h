#pragma once

#include <array>
#include <string_view>

/// Everything that whoever publishes the game may want to change.
struct 构建设置 {
  static inline 构建设置* Instance = nullptr;

  std::string_view 版本号 = "1.0.0";

  /// Each gives 1000 zhu, once in each game.
  std::array<std::string_view, 3> 礼包码{"changan8", "han2026", "weiyang"};

  /// Invitations to the four community groups. Only http and https links open; any other is "not open yet".
  std::array<std::string_view, 4> 官方群链接{};
};

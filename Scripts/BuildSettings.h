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

  /// Lets only a signed-in adult play. The CMake option `QUORVANE_SIGN_IN` switches it on for the site.
  bool TapTap登录状态 = false;

  // What the services know the game by. These are placeholders, and are never logged or shown.

  /// The ad mediation: the application, its key and its three placements.
  std::string_view APPKID = "a0000000000000";
  std::string_view APPKEY = "a00000000000000000000000000000000";
  std::string_view mPlacementId_banner_all = "b0000000000001";
  std::string_view mPlacementId_interstitial_all = "b0000000000002";
  std::string_view mPlacementId_rewardvideo_all = "b0000000000003";

  /// The second source of videos: the game and its rewarded unit.
  std::string_view gameId = "1000000";
  std::string_view mySurfacingId = "Rewarded_Android";
  bool testMode = false;

  /// The account service.
  std::string_view clientId = "placeholder0000000";
  std::string_view clientToken = "Placeholder00000000000000000000000000000";
};

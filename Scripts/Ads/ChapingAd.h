#pragma once

/// The interstitial ad.
class ChapingAd {
 public:
  static inline ChapingAd* Instance = nullptr;

  void showchaping() {}
};

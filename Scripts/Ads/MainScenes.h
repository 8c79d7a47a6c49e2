#pragma once

/// Starts the ad mediation and its three placements.
class MainScenes {
 public:
  MainScenes() { initSDK(); }

  /// Runs once every component exists.
  void Start();

 private:
  void initSDK();
};

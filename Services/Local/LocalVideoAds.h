#pragma once

#include "Services/Local/AdScreens.h"
#include "Services/VideoAds.h"

namespace services {

/// Shows a placeholder video without any network. It has one unit, whatever its name.
class LocalVideoAds : public VideoAds {
 public:
  // What goes wrong. Each is read when the answer is due.
  bool loadsFail = false;
  bool showsFail = false;

  VideoScreen video;

  void initialize(std::string_view, bool) override { initialized_ = true; }
  void load(std::string_view unit, Listener& listener) override;
  void show(std::string_view unit, Listener& listener) override;

 private:
  bool initialized_ = false;
  bool loaded_ = false;
};

}  // namespace services

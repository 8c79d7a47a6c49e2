#pragma once

#include "Engine/Registered.h"
#include "Services/Local/LocalAccounts.h"
#include "Services/Local/LocalAdMediation.h"
#include "Services/Local/LocalVideoAds.h"

namespace services {

/// The stand-ins, each its interface's `Instance`. A real service takes the place of one here.
struct LocalServices {
  engine::Registered<LocalAdMediation> mediation;
  engine::Registered<LocalVideoAds> videoAds;
  engine::Registered<LocalAccounts> accounts;
};

}  // namespace services

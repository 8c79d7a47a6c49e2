#pragma once

// What the wrappers of the three placements share. None of them handles a failure: an ad that fails is simply not seen.

#include "Scripts/BuildSettings.h"
#include "Services/AdMediation.h"

using 广告位 = services::AdMediation::Placement;
using 广告形式 = services::AdMediation::Format;
using 广告事件 = services::AdMediation::Event;

inline services::AdMediation& 聚合广告() { return *services::AdMediation::Instance; }

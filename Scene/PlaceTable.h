#pragma once

#include "Scene/Parts.h"

namespace scene {

/// The table of the realm's places, whose rows `填写地方信息条` fills.
Part PlaceTable(engine::List& list, engine::Template<信息条>& row);

}  // namespace scene

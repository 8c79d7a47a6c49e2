#include "Scene/Layouts.h"
#include "Scene/Parts.h"
#include "Scripts/Managers/ShiLiManager.h"

namespace scene {

void LayOut(ShiLiManager&) {}

}  // namespace scene

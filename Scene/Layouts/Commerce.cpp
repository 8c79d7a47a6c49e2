#include "Scene/Layouts.h"
#include "Scene/Parts.h"
#include "Scripts/Managers/ShangYeManager.h"

namespace scene {

void LayOut(ShangYeManager&) {}

}  // namespace scene

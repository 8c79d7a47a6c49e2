#include "Scene/Layouts.h"
#include "Scene/Parts.h"
#include "Scripts/Managers/ShiWuManager.h"

namespace scene {

void LayOut(ShiWuManager&) {}

}  // namespace scene

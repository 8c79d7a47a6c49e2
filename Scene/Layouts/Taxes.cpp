#include "Scene/Layouts.h"
#include "Scene/Parts.h"
#include "Scripts/Managers/FuShuiManager.h"

namespace scene {

void LayOut(FuShuiManager&) {}

}  // namespace scene

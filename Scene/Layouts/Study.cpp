#include "Scene/Layouts.h"
#include "Scene/Parts.h"
#include "Scripts/Managers/XueYeManager.h"

namespace scene {

void LayOut(XueYeManager&) {}

}  // namespace scene

#include "Scene/Layouts.h"
#include "Scene/Parts.h"
#include "Scripts/Managers/OverManager.h"

namespace scene {

void LayOut(OverManager&) {}

}  // namespace scene

#include "Scene/Layouts.h"
#include "Scene/Parts.h"
#include "Scripts/Managers/NongYeManager.h"

namespace scene {

void LayOut(NongYeManager&) {}

}  // namespace scene

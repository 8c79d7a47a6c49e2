#include "Scene/Layouts.h"
#include "Scene/Parts.h"
#include "Scripts/Managers/DiFangManager.h"

namespace scene {

void LayOut(DiFangManager&) {}

}  // namespace scene

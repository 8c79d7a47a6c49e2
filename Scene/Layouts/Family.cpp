#include "Scene/Layouts.h"
#include "Scene/Parts.h"
#include "Scripts/Managers/JiaZuManager.h"

namespace scene {

void LayOut(JiaZuManager&) {}

}  // namespace scene

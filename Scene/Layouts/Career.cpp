#include "Scene/Layouts.h"
#include "Scene/Parts.h"
#include "Scripts/Managers/GuanZhiManager.h"
#include "Scripts/Managers/JueWeiManager.h"

namespace scene {

void LayOut(GuanZhiManager&) {}

void LayOut(JueWeiManager&) {}

}  // namespace scene

#pragma once

#include "Scripts/Datas/DiFangData.h"
#include "Scripts/Items/Row.h"

/// Fills a row of `scene::PlaceTable`: name, kind, population, farming, commerce, and the owner in its colour.
void 填写地方信息条(信息条& 条, const 地方属性& 此地);

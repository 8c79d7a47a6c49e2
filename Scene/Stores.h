#pragma once

#include "Engine/Registered.h"
#include "Scripts/Datas/DiFangData.h"
#include "Scripts/Datas/FuShuiData.h"
#include "Scripts/Datas/JiaZuData.h"
#include "Scripts/Datas/NongYeData.h"
#include "Scripts/Datas/PlayerData.h"
#include "Scripts/Datas/ShangYeData.h"
#include "Scripts/Datas/ShiLiData.h"
#include "Scripts/Datas/ShiWuData.h"
#include "Scripts/Datas/TimeData.h"
#include "Scripts/Datas/XueYeData.h"

/// The whole state of a game. The stores are empty until a new game or a load fills them.
struct Stores {
  engine::Registered<PlayerData> player;
  engine::Registered<TimeData> time;
  engine::Registered<JiaZuData> family;
  engine::Registered<XueYeData> study;
  engine::Registered<NongYeData> farming;
  engine::Registered<ShangYeData> commerce;
  engine::Registered<FuShuiData> taxes;
  engine::Registered<DiFangData> places;
  engine::Registered<ShiLiData> factions;
  engine::Registered<ShiWuData> affairs;
};

/*
 * Builds the game in a fixed order: components first, then the widgets of the start screen, then
 * the remaining panels if they are wanted at once, and last the `Start` calls. The layouts fill in
 * widgets that belong to the components, so the components must exist before any layout runs.
 * Panels left for later go through `layOutPanels`, which does its work only once.
 */
#include "Scene/Game.h"

#include <utility>

#include "Scene/Layouts.h"
#include "Scene/Stores.h"
#include "Scripts/Ads/ChapingAd.h"
#include "Scripts/Ads/MainScenes.h"
#include "Scripts/Ads/RewardManager.h"
#include "Scripts/Ads/RewardedAdsScript.h"
#include "Scripts/Ads/bannerScenes.h"
#include "Scripts/Ads/vidoeScenes.h"
#include "Scripts/Managers/ChengJiuManager.h"
#include "Scripts/Managers/CunDangManager.h"
#include "Scripts/Managers/DiFangManager.h"
#include "Scripts/Managers/FuShuiManager.h"
#include "Scripts/Managers/GameUIManager.h"
#include "Scripts/Managers/GuanZhiManager.h"
#include "Scripts/Managers/JiaZuManager.h"
#include "Scripts/Managers/JueWeiManager.h"
#include "Scripts/Managers/MinGanciManager.h"
#include "Scripts/Managers/NongYeManager.h"
#include "Scripts/Managers/OverManager.h"
#include "Scripts/Managers/PlayerManager.h"
#include "Scripts/Managers/QinSuiManager.h"
#include "Scripts/Managers/ShangYeManager.h"
#include "Scripts/Managers/SheZhiManager.h"
#include "Scripts/Managers/ShiLiManager.h"
#include "Scripts/Managers/ShiWuManager.h"
#include "Scripts/Managers/SoundManager.h"
#include "Scripts/Managers/TapTapLoginManager.h"
#include "Scripts/Managers/TiShiManager.h"
#include "Scripts/Managers/TimeManager.h"
#include "Scripts/Managers/XueYeManager.h"
#include "Services/Local/LocalServices.h"

using engine::Registered;

// Members are built from top to bottom and destroyed from bottom to top, so `stores` is there
// before the first manager and outlasts the last one. Keep that in mind when adding or moving a
// member.
struct Game::Components {
  explicit Components(const engine::Ports& ports) : sound(ports.music, ports.effects) {}

  Stores stores;

  Registered<SoundManager> sound;
  Registered<MinGanciManager> wordFilter;
  Registered<GameUIManager> shell;
  Registered<TiShiManager> confirmations;
  Registered<TimeManager> turns;
  Registered<CunDangManager> slots;
  Registered<SheZhiManager> settings;
  Registered<ChengJiuManager> achievements;
  Registered<QinSuiManager> retinue;
  Registered<PlayerManager> person;
  Registered<GuanZhiManager> offices;
  Registered<JueWeiManager> ranks;
  Registered<JiaZuManager> family;
  Registered<XueYeManager> study;
  Registered<OverManager> death;
  Registered<NongYeManager> farming;
  Registered<ShangYeManager> commerce;
  Registered<FuShuiManager> taxes;
  Registered<DiFangManager> places;
  Registered<ShiWuManager> affairs;
  Registered<ShiLiManager> faction;

  Registered<RewardManager> rewards;
  MainScenes ads;
  Registered<bannerScenes> banner;
  Registered<ChapingAd> interstitial;
  Registered<vidoeScenes> video;
  Registered<RewardedAdsScript> fallbackVideo;
  Registered<TapTapLoginManager> gate;
};

// The header's member order decides the order of construction: engine, settings, services,
// components. A component's constructor can therefore count on the first three, and the components
// are destroyed before them.
Game::Game(const engine::Ports& ports, const 构建设置& settings, Panels panels)
    : engine_(ports),
      settings_(settings),
      services_(std::make_unique<services::LocalServices>()),
      components_(std::make_unique<Components>(ports)) {
  Components& all = *components_;
  scene::LayOut(all.shell);
  scene::LayOut(all.gate);
  scene::LayOut(*services_);
  if (panels == Panels::AtOnce) layOutPanels();

  // Both run after the start screen's layouts. With `AfterStartScreen` the other panels have no
  // layout yet at this point, so nothing started here may count on them.
  all.ads.Start();
  all.gate.Start();
}

void Game::layOutPanels() {
  // `exchange` sets the flag and returns its old value: the first call gets false and goes on,
  // later ones get true and leave. The flag is set before the work, so a call made during the
  // layout returns as well.
  if (std::exchange(panelsLaidOut_, true)) return;
  Components& all = *components_;
  scene::LayOut(all.confirmations);
  scene::LayOut(all.slots);
  scene::LayOut(all.settings);
  scene::LayOut(all.achievements);
  scene::LayOut(all.retinue);
  scene::LayOut(all.person);
  scene::LayOut(all.offices);
  scene::LayOut(all.ranks);
  scene::LayOut(all.family);
  scene::LayOut(all.study);
  scene::LayOut(all.death);
  scene::LayOut(all.farming);
  scene::LayOut(all.commerce);
  scene::LayOut(all.taxes);
  scene::LayOut(all.places);
  scene::LayOut(all.affairs);
  scene::LayOut(all.faction);
}

// Defaulted here rather than in the header, because the `unique_ptr` members need the full
// `Components` and `LocalServices` to delete them, and the header only declares those.
Game::~Game() = default;

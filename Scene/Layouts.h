/*
 * Declares one `LayOut` overload per manager, so callers write the same call and the argument's
 * type picks the layout. Forward declarations are enough because each is taken by reference, which
 * keeps the managers' headers out of this one.
 */
#pragma once

// Each layout places one manager's widgets and binds its buttons. They are in `Layouts/`, a source for each area.

class ChengJiuManager;
class CunDangManager;
class DiFangManager;
class FuShuiManager;
class GameUIManager;
class GuanZhiManager;
class JiaZuManager;
class JueWeiManager;
class NongYeManager;
class OverManager;
class PlayerManager;
class QinSuiManager;
class ShangYeManager;
class SheZhiManager;
class ShiLiManager;
class ShiWuManager;
class TapTapLoginManager;
class TiShiManager;
class XueYeManager;

namespace services {
struct LocalServices;
}

namespace scene {

void LayOut(ChengJiuManager& m);
void LayOut(CunDangManager& m);
void LayOut(DiFangManager& m);
void LayOut(FuShuiManager& m);
void LayOut(GameUIManager& m);
void LayOut(GuanZhiManager& m);
void LayOut(JiaZuManager& m);
void LayOut(JueWeiManager& m);
void LayOut(NongYeManager& m);
void LayOut(OverManager& m);
void LayOut(PlayerManager& m);
void LayOut(QinSuiManager& m);
void LayOut(ShangYeManager& m);
void LayOut(SheZhiManager& m);
void LayOut(ShiLiManager& m);
void LayOut(ShiWuManager& m);
void LayOut(TapTapLoginManager& m);
void LayOut(TiShiManager& m);
void LayOut(XueYeManager& m);
// The one overload that takes no manager: the services are laid out together with the start
// screen, not with the later panels.
void LayOut(services::LocalServices& m);

}  // namespace scene

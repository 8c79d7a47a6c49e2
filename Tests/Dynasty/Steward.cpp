/*
 * Plays the game through its screens by a fixed plan, from founding the house to ruling the realm.
 * It decides by reading the stores directly but acts only by taps and typing, so the screens are
 * exercised as a player would use them. Each step of a turn starts from the main screen and has to
 * go back to it, or the next step's taps would miss. An action is checked by its toast, and a
 * wrong one throws with the screen's text. Rows are picked by position, so the lists searched here
 * must stand in the order in which the screens show them.
 */
#include "Tests/Dynasty/Steward.h"

#include <algorithm>
#include <stdexcept>

#include "Scene/Stores.h"
#include "Scripts/Managers/JiaZuManager.h"
#include "Scripts/Managers/ShiLiManager.h"
#include "Scripts/Managers/ShiLiManager/OwnFaction.h"

namespace {

/// Kept back for food, seed and taxes.
constexpr int64_t kSavings = 4000;
/// Two turns' food for a household of ten.
constexpr int64_t kLowOnFood = 200;
// Buying tops the millet up to this amount: with 250 in store, 450 are bought.
constexpr int64_t kJinAtATime = 700;
constexpr size_t kPlots = 3;
constexpr size_t kBreweries = 3;
/// A siege may start with three, but that sometimes loses it.
constexpr int64_t kAttackersPerDefender = 4;

// The reserve must remain after paying, so a price of 21000 needs 25000, and a price of 0 asks
// only whether the reserve is there.
bool canSpare(int64_t price) { return 玩家().获取玩家钱财() >= price + kSavings; }

/// The position of the first record that meets the condition, which is also its row.
template <class Records, class Condition>
std::optional<size_t> rowOf(const Records& records, Condition condition) {
  const auto found = std::ranges::find_if(records, condition);
  if (found == records.end()) return std::nullopt;
  return static_cast<size_t>(found - records.begin());
}

/// The first row of the siege list; null once the whole realm is taken.
const 地方属性* nextTarget() {
  const auto& places = 地方().地方数据列表;
  const auto row = rowOf(places, [](const 地方属性& place) { return place.势力序号 != 本势力(); });
  return row ? &places[*row] : nullptr;
}

/// Whether the treasury could lose that army to a man, and still pay the troops until the next taxes.
bool canRisk(int64_t army) {
  // Counts the army twice over, as newly recruited and as fallen, and adds twelve months of pay.
  return 势力().获取势力钱财(本势力()) >=
         army * (ShiLiManager::招募单价 + ShiLiManager::抚恤单价) + 12 * 势力().获取势力兵力每月钱消耗(本势力());
}

}  // namespace

void Steward::foundTheHouse() {
  player_.tap("新的游戏").type("姓氏", "张").type("名称", "青").tap("旗号同步姓氏").choose("平平常常");
  // Enough learning for an office, however the points fell.
  for (const std::string other : {"军事", "内政", "外交", "谋略", "勇猛"}) {
    // Each round frees a point before spending it, as there may be none left to give out. The five
    // attributes give up as many as 20 points in all.
    for (int point = 0; point < 4; ++point) player_.tap("减少" + other).tap("增加学识");
  }
  player_.choose("擅长学识").tap("选择本籍").tap("河东").confirm().tap("完成创建").confirm().back().back();

  player_.tap("官职").tap("我要入仕");
  confirm("入仕完成").tap("自动处理");
  automate("自动处理").back().back().tap("个人").tap("自动恢复");
  automate("自动恢复").back().back().tap("学业").tap("自动研习");
  automate("自动研习").back().back().tap("商业").tap("自动补充");
  automate("自动补充").back().tap("自动卖出");
  automate("自动卖出").back().back().tap("赋税");
  automate("自动缴纳").back();
}

// Food comes first because it is bought without regard to the reserve, while marriages, land and
// workshops use only what is left above it.
void Steward::playTurn() {
  feedTheHousehold();
  arrangeMarriages();
  farm();
  openWorkshop();
  declareIndependence();
  riseInRank();
  if (玩家().获取玩家统治者状态() && 日期().是年初()) {
    // War comes before the appointments, so that places just taken get their governors in the same
    // turn.
    wageWar();
    appointGovernors();
  }
  player_.endTurns();
  // The head may have died while the turn ended, and the next turn needs a living one.
  if (!玩家().获取玩家状态()) passToTheYoungestSon();
}

void Steward::feedTheHousehold() {
  if (农业().获取仓廪食粮() >= kLowOnFood) return;
  player_.tap("农业").tap("仓廪");
  if (const int64_t lacking = kJinAtATime - 农业().获取仓廪农作物(农作物序号::粟); lacking > 0) {
    player_.choose("粟").type(std::to_string(lacking)).tap("购买");
    confirm("购买完成");
  }
  player_.tap("加工").choose("粟").tap("一键加工");
  confirm("加工完成").back().back().back();
}

void Steward::arrangeMarriages() {
  if (家族().获取家族适婚人数() == 0 || !canSpare(JiaZuManager::相亲费用)) return;
  player_.tap("家族").tap("家族姻缘").tapRow(0).confirm().tapRow(0);
  confirm("成婚完成").back();
}

void Steward::farm() {
  const auto& plots = 农业().农业列表;
  const auto offer = rowOf(农业().农业购买列表, [](const 农业购买属性& land) { return canSpare(land.总价格()); });
  // Land at a place already owned joins its plot, so a purchase doesn't have to raise this count.
  if (offer && plots.size() < kPlots) {
    player_.tap("农业").tap("购买农田").tapRow(*offer);
    confirm("购买完成").back().back();
  }

  // Searched after the purchase: plots refers to the live list, so land just bought can be sown in
  // the same turn.
  const auto fallow = rowOf(plots, [](const 农业属性& plot) { return !plot.种植状态; });
  if (fallow && 农业().获取农业农作物当前可否种植状态(农作物序号::粟) && canSpare(0)) {
    player_.tap("农业").tapRow(*fallow).tap("全部种植").choose("粟").tap("种植");
    confirm("种植完成").back().back();
  }
}

void Steward::openWorkshop() {
  const 作坊类型 brewery = 查表(作坊类型表, 商业类型序号::酿酒坊);
  const size_t owned = 商业().商业列表.size();
  // Asks for the opening fee and a full stock of raw material, so that the workshop doesn't stand
  // idle once it is open.
  if (owned >= kBreweries || !canSpare(brewery.开设费用 + ShangYeData::原料上限 * brewery.原料价格)) return;
  player_.tap("商业").tap("开设作坊").choose(brewery.名称).type("张家酒坊").tap("开设");
  // The count from before the opening is the new workshop's row: with two owned, it is row 2. It
  // has to be switched on by hand.
  confirm("开设完成").tapRow(owned).tap("开启/停止");
  confirm("作坊已开启").back().back();
}

// Takes at most one step a turn: the first title, then a promotion, then the levy from the fief.
// The last two show no dialog, so their toast is checked without confirming.
void Steward::riseInRank() {
  const bool hasFief = PlayerData::获取爵位食邑户数(玩家().获取玩家爵位序号()) > 0;
  if (玩家().获取玩家爵位序号() == 0 && 玩家().获取玩家功勋值() >= 爵位表.front().所需功勋值) {
    player_.tap("爵位").tap("我要晋爵");
    confirm("晋爵完成").back();
  } else if (玩家().爵位可晋升()) {
    player_.tap("爵位").tap("晋升");
    expect("晋升完成").back();
  } else if (hasFief && 玩家().获取爵位食邑可否征收状态()) {
    player_.tap("爵位").tap("食邑征收");
    expect("征收完成").back();
  }
}

void Steward::declareIndependence() {
  // Titles are numbered from 1, so the highest number equals the size of the table.
  if (玩家().获取玩家爵位序号() < std::ssize(爵位表)) return;
  player_.tap("官职").tap("自立").type("开元").tap("自立").confirm();
  player_.type("庙号", "太祖").type("谥号", "高").tap("追谥");
  confirm("追谥完成");
  // The yearly round of appointments may be months away, so the posts are filled at once.
  appointGovernors();
}

void Steward::wageWar() {
  player_.tap("势力").tap("军事");
  // Looked up again after each battle. A place that was taken drops out and the next one moves to
  // row 0; one that held out is tried again for as long as the treasury can bear it.
  while (const 地方属性* target = nextTarget()) {
    const int64_t army = target->守军 * kAttackersPerDefender;
    if (!canRisk(army)) break;
    // Recruits only the shortfall: against 500 defenders, 2000 are needed, and 1500 at hand leave
    // 500 to recruit.
    if (const int64_t lacking = army - 势力().获取势力可调动兵力(本势力()); lacking > 0) {
      player_.tap("招募裁撤").type(std::to_string(lacking)).tap("招募");
      confirm("招募完成").back();
    }
    player_.tap("攻城").tapRow(0);
    confirm("战斗开始");
    while (player_.title() == "交战") player_.tap("进攻");
    while (player_.title() != "军事") player_.back();
  }
  player_.back().back();
}

void Steward::appointGovernors() {
  const auto isIdle = [](const 势力官员属性& official) { return official.官职所在地 == 0; };
  const auto isVacant = [](const 地方属性* place) {
    return 势力().获取势力官吏官职所在地已任职人员序号(place->序号) == 0;
  };
  player_.tap("势力").tap("官吏");
  // When nobody is idle, the round goes into selecting new officials and the same vacancy is tried
  // again. The loop ends once each place has a governor.
  while (const auto place = rowOf(本势力郡国(), isVacant)) {
    if (const auto official = rowOf(势力().势力官员列表, isIdle)) {
      player_.tapRow(*official).tap("任命太守").tapRow(*place);
      confirm("任命完成").back();
    } else {
      player_.tap("选拔");
      confirm("选拔完成");
    }
  }
  player_.back().back();
}

// He has the most years of office ahead of him.
void Steward::passToTheYoungestSon() {
  // The youngest son stands in the last row. There must be at least one heir, or the row number
  // would wrap around.
  const size_t sons = player_.closeInterstitial().tap("选择继承人").rows().size();
  player_.tapRow(sons - 1);
  confirm("继承完成");
}

// Switches a feature on from its own screen, where the video unlocks it. It stays on that screen,
// so the caller has to go back.
Player& Steward::automate(std::string_view feature) {
  player_.tap(engine::formatted("切换{}", feature)).confirm().watchVideo();
  return expect("权限完成");
}

// Throws instead of recording a failure, because further taps on an unexpected screen would only
// bury the cause.
Player& Steward::expect(std::string_view outcome) {
  if (player_.toast().find(outcome) != std::string::npos) return player_;
  throw std::runtime_error(engine::formatted("The toast was \"{}\", not \"{}\", and the screen shows:\n{}",
                                             player_.toast(), outcome, player_.screen()));
}

Player& Steward::confirm(std::string_view outcome) {
  player_.confirm();
  return expect(outcome);
}

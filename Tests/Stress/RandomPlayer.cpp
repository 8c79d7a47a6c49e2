/*
 * Chooses and carries out one random input at a time on the topmost window. act gathers what can
 * be used, then either follows the likely step or picks blindly, and lets a frame pass so that the
 * game can react. The choices come from one seeded dice, so adding or reordering a draw changes
 * the rest of a seed's game. meetWithMishaps is called apart from act and changes the phone
 * underneath it.
 */
#include "Tests/Stress/RandomPlayer.h"

#include "Scripts/Items/TiShiDst.h"
#include "Scripts/Managers/GameUIManager.h"
#include "Services/Local/LocalServices.h"

using engine::Kind;
using engine::Widget;

namespace {

constexpr std::string_view kHostileTexts[] = {
    "",
    "0",
    "-1",
    "+5",
    "1.5",
    "1e9",
    " 7",
    "２",
    "2147483647",
    "2147483648",
    "4294967297",
    "999999999999999",
    "1000000000000000",
    "9223372036854775807",
    "18446744073709551617",
    "<color=black>",
    "</color>",
    "{}{0}%s",
    "\r\n",
    "\xFF\xC0",
    "傻逼",
    "𠮷𠮷𠮷𠮷𠮷𠮷𠮷",
    "\"\\",
};
constexpr std::string_view kNames[] = {"张", "青", "长乐", "未央宫", "han2026"};

}  // namespace

void RandomPlayer::act() {
  engine::Stage& stage = phone_.stage();
  engine::Window& top = *stage.topWindow();
  std::vector<Widget*> inputs;
  collectInputs(top, inputs);

  if (oneIn(3000)) {
    stage.pressKey('L', 0);
  } else if (oneIn(12)) {
    stage.back();
  } else if (!inputs.empty() && (oneIn(2) || !doTheObvious(top, inputs))) {
    // Reached half the time by chance, and otherwise when doTheObvious found nothing to do.
    use(*anyOf(inputs));
  }
  // One frame in four is 2.5 seconds long, enough to outlast a toast.
  phone_.frame(oneIn(4) ? 2.5F : Player::kFrame);
}

void RandomPlayer::meetWithMishaps() {
  // The odds are rolled once, when the lambda is made, so storage keeps failing or working until
  // the next change.
  if (oneIn(200)) phone_.storage.fails = [failing = oneIn(8)] { return failing; };
  if (oneIn(50)) phone_.storage.stalled = oneIn(8);
  if (oneIn(500)) phone_.game->services().mediation.hasAds = !oneIn(4);
  if (oneIn(4000) || std::exchange(phone_.host.hasQuit, false)) phone_.relaunch();
}

void RandomPlayer::collectInputs(Widget& widget, std::vector<Widget*>& inputs) {
  if (!widget.isShown()) return;
  const Kind kind = widget.kind();
  const bool adjustable = kind == Kind::Slider && static_cast<engine::Slider&>(widget).isAdjustable();
  if (kind == Kind::Button || kind == Kind::InputField || kind == Kind::Dropdown || adjustable) {
    inputs.push_back(&widget);
  } else if (auto* list = dynamic_cast<engine::List*>(&widget); list && list->rowCount() > 0) {
    // One random row stands for the list; a hundred places would otherwise crowd out the buttons
    // beside them.
    collectInputs(list->row(static_cast<size_t>(dice_.range(0, static_cast<int32_t>(list->rowCount())))), inputs);
  } else {
    for (const auto& child : widget.children()) collectInputs(*child, inputs);
  }
}

void RandomPlayer::use(Widget& input) {
  engine::Stage& stage = phone_.stage();
  const Widget::Id id = stage.idOf(input);
  if (auto* field = dynamic_cast<engine::InputField*>(&input)) {
    stage.edit(id, textFor(*field));
  } else if (auto* dropdown = dynamic_cast<engine::Dropdown*>(&input)) {
    // Reaches one entry past either end: with three options, -1 to 3.
    stage.choose(id, dice_.range(-1, static_cast<int32_t>(dropdown->options().size()) + 1));
  } else if (input.kind() == Kind::Slider) {
    stage.slide(id, static_cast<float>(dice_.range(-20, 120)) / 100);
  } else {
    stage.tap(id);
  }
}

std::string RandomPlayer::textFor(const engine::InputField& field) {
  if (oneIn(3)) return std::string(anyOf(kHostileTexts));
  if (!field.options().numeric) return std::string(anyOf(kNames));
  // Picking the size first makes small numbers common: 1 bit gives only 1, while 21 bits give up
  // to 2'097'151.
  const int32_t bits = dice_.range(1, 22);
  return std::to_string(dice_.range(1, 1 << bits));
}

// Needs at least one input, as the last one may be used; act sees to that.
bool RandomPlayer::doTheObvious(const engine::Window& top, const std::vector<Widget*>& inputs) {
  if (&top == &GameUIManager::Instance->开始界面) {
    const bool hasSave = phone_.storage.files.contains("Config/save_1");
    Player player(phone_);
    hasSave && !oneIn(20) ? player.load(1) : player.createCharacter();
    return true;
  }
  if (&top != &GameUIManager::Instance->游戏主界面 && !dynamic_cast<const TiShiDst*>(&top)) return false;
  // The last button ends the turn, or says yes.
  use(*inputs.back());
  return true;
}

/*
 * Plays the game through the engine's stage: a tap, edit, choice or slide looks up a shown widget,
 * hands its id to the stage, and ends in `acted`, which throws on a refusal, empties the toast
 * list and passes one frame. Reading uses the same walk, `forEachShown`, so a hidden widget can be
 * neither used nor read. Time moves only through `passFrame`, which also gathers new toasts.
 * Longer scripts such as `createCharacter` chain these actions, and each step needs the window
 * that the step before left on top.
 */
#include "Tests/Support/Player.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/RichText.h"
#include "Scripts/Managers/CunDangManager.h"
#include "Scripts/Managers/GameUIManager.h"
#include "Services/Local/AdScreens.h"

using engine::formatted;
using engine::Kind;
using engine::Widget;

namespace {

/// Longer than the frame after an action, so that waiting costs little; short enough for every bar.
constexpr float kWaitingFrame = 1.0F / 16;

/// A player may scroll to any row, so every row of a list is made before it is looked at.
void makeRows(Widget& widget) {
  auto* list = dynamic_cast<engine::List*>(&widget);
  for (size_t row = 0; list && row < list->rowCount(); ++row) list->row(row);
}

// Goes parent first, then children in order. A hidden widget cuts off its whole subtree, and rows
// are made before the children are walked.
template <class Visit>
void forEachShown(Widget& widget, const Visit& visit) {
  if (!widget.isShown()) return;
  makeRows(widget);
  visit(widget);
  for (const auto& child : widget.children()) forEachShown(*child, visit);
}

// A slider reads as "value/max", and a list without rows gives its empty text. A hidden root gives
// no texts at all, so `front()` on the result is valid only for a widget known to be shown.
std::vector<std::string> textsOf(Widget& root) {
  std::vector<std::string> texts;
  forEachShown(root, [&](Widget& widget) {
    if (auto* text = dynamic_cast<engine::Text*>(&widget)) texts.push_back(engine::plainText(text->markup()));
    if (auto* field = dynamic_cast<engine::InputField*>(&widget)) texts.push_back(field->text());
    if (auto* dropdown = dynamic_cast<engine::Dropdown*>(&widget)) texts.push_back(dropdown->chosenText());
    if (auto* bar = dynamic_cast<engine::Slider*>(&widget))
      texts.push_back(formatted("{}/{}", bar->value(), bar->max()));
    if (auto* list = dynamic_cast<engine::List*>(&widget); list && list->rowCount() == 0)
      texts.push_back(list->emptyText());
  });
  return texts;
}

// The first text is recognised by its address, so equal texts still get a separator: "a", "a" with
// "|" gives "a|a".
std::string joined(const std::vector<std::string>& texts, std::string_view separator) {
  std::string all;
  for (const std::string& text : texts) all.append(&text == texts.data() ? "" : separator).append(text);
  return all;
}

bool matches(const std::string& text, std::string_view wanted, bool whole) {
  return whole ? text == wanted : text.find(wanted) != std::string::npos;
}

}  // namespace

// The root counts too if it has the kind. The pointers belong to the widget tree, so look them up
// afresh after a frame instead of keeping them.
std::vector<Widget*> shownWidgets(Widget& root, Kind kind) {
  std::vector<Widget*> widgets;
  forEachShown(root, [&](Widget& widget) {
    if (widget.kind() == kind) widgets.push_back(&widget);
  });
  return widgets;
}

Player& Player::tap(std::string_view caption) {
  return acted(phone_.stage().tap(phone_.stage().idOf(button(caption))), caption);
}

// A negative argument turns into a huge `size_t` and so ends in `fail` as well.
Player& Player::tapRow(size_t row) {
  const auto lists = shownWidgets(top(), Kind::List);
  auto* list = static_cast<engine::List*>(lists.empty() ? nullptr : lists.front());
  if (!list || row >= list->rowCount()) fail(formatted("There is no row {}", row));
  return acted(phone_.stage().tap(phone_.stage().idOf(list->row(row))), "A row");
}

Player& Player::type(std::string_view text) {
  const auto fields = shownWidgets(top(), Kind::InputField);
  if (fields.size() != 1) fail(formatted("There are {} fields, not one", fields.size()));
  return type(fields.front()->label(), text);
}

Player& Player::type(std::string_view label, std::string_view text) {
  for (Widget* field : shownWidgets(top(), Kind::InputField)) {
    if (field->label() == label) return acted(phone_.stage().edit(phone_.stage().idOf(*field), text), label);
  }
  fail(formatted("There is no field {}", label));
}

// The exact pass covers every dropdown before the partial one starts, so an exact option in the
// second dropdown beats a partial match in the first.
Player& Player::choose(std::string_view option) {
  for (const bool whole : {true, false}) {
    for (Widget* dropdown : shownWidgets(top(), Kind::Dropdown)) {
      const auto& options = static_cast<engine::Dropdown*>(dropdown)->options();
      const auto found = std::ranges::find_if(options, [&](const auto& text) { return matches(text, option, whole); });
      if (found == options.end()) continue;
      const auto position = static_cast<int32_t>(found - options.begin());
      return acted(phone_.stage().choose(phone_.stage().idOf(*dropdown), position), option);
    }
  }
  fail(formatted("There is no option {}", option));
}

Player& Player::slide(std::string_view label, float value) {
  for (Widget* slider : shownWidgets(top(), Kind::Slider)) {
    if (slider->label() == label) return acted(phone_.stage().slide(phone_.stage().idOf(*slider), value), label);
  }
  fail(formatted("There is no slider {}", label));
}

Player& Player::back() { return acted(phone_.stage().back(), "Back"); }

// The stage's answer isn't looked at, so a key that does nothing doesn't throw.
Player& Player::press(char key) {
  phone_.stage().pressKey(key, 0);
  return acted(true, "A key");
}

// Toasts are cleared once, before the first frame, so those of the whole wait are kept. The last
// frame is cut to what is left: 0.15 s passes as 0.0625, 0.0625 and 0.025.
Player& Player::wait(float seconds) {
  toasts_.clear();
  for (float left = seconds; left > 0; left -= kWaitingFrame) passFrame(std::min(left, kWaitingFrame));
  return *this;
}

// The two extra frames, an eighth of a second, carry the wait past the video's end, so that the
// grant's toast is gathered before this returns.
Player& Player::watchVideo() {
  expectWindow("激励视频");
  return wait(services::AdScreen::kSeconds + 2 * kWaitingFrame);
}

Player& Player::skipVideo() {
  expectWindow("激励视频");
  return tap("跳过");
}

Player& Player::closeInterstitial() {
  expectWindow("过场广告");
  return wait(services::AdScreen::kSeconds).tap("关闭");
}

// `InGame` runs this in its constructor, so a renamed caption or a changed order of windows here
// fails every test built on it.
Player& Player::createCharacter() {
  tap("新的游戏").type("姓氏", "张").type("名称", "青").tap("旗号同步姓氏").choose("平平常常").choose("擅长学识");
  return tap("选择本籍").tap("河东").confirm().tap("完成创建").confirm().back().back();
}

// A confirmation is given only if the window that comes up speaks of overwriting; otherwise the
// tap alone has to do the save.
Player& Player::saveTo(int slot) {
  tap("存档").tap(formatted("保存存档位{}", slot));
  return sees("覆盖") ? confirm() : *this;
}

Player& Player::leaveGame() { return tap("设置").tap("我要S/L").confirm().closeInterstitial(); }

Player& Player::load(int slot) { return tap("读取存档").tap(formatted("读取存档位{}", slot)); }

// The layer is checked before each turn, so a game that has already ended is left alone. Toasts
// that come up while waiting for a save are dropped by the next tap.
Player& Player::endTurns(int count) {
  for (int turn = 0; turn < count && top().layer() < engine::Layer::Ending; ++turn) {
    while (CunDangManager::Instance->正在存档状态) passFrame(1);
    tap("完成回合");
    // The title is read anew for the second check, so a gift window that was lying under the
    // closed one is declined too.
    if (title() == "礼包兑换") back();
    if (title() == "奖励礼包") tap("放弃").confirm();
  }
  return *this;
}

bool Player::sees(std::string_view text) const { return matches(screen(), text, false); }

// Only a window above the `Screen` layer is named by its title text; a screen is named by its
// label even if it shows such a text.
std::string Player::title() const {
  for (Widget* text : shownWidgets(top(), Kind::Text)) {
    if (text->style() == "title" && top().layer() != engine::Layer::Screen) return textsOf(*text).front();
  }
  return top().label();
}

std::string Player::screen() const { return joined(textsOf(top()), "\n"); }

// Relies on the layout of a form line: the label's parent holds the entry as its second child.
// With fewer children, `at(1)` throws.
std::string Player::value(std::string_view label) const {
  for (Widget* text : shownWidgets(top(), Kind::Text)) {
    if (text->style() == "label" && textsOf(*text).front() == label)
      return joined(textsOf(*text->parent()->children().at(1)), "|");
  }
  fail(formatted("There is no label {}", label));
}

std::vector<std::string> Player::rows() const {
  const auto lists = shownWidgets(top(), Kind::List);
  if (lists.empty()) fail("There is no list");
  auto& list = static_cast<engine::List&>(*lists.front());
  std::vector<std::string> rows;
  for (size_t row = 0; row < list.rowCount(); ++row) rows.push_back(joined(textsOf(list.row(row)), "|"));
  return rows;
}

// Throws if the button itself is missing, so false means that it is there without a dot.
bool Player::seesDotOn(std::string_view caption) const {
  return std::ranges::any_of(shownWidgets(button(caption), Kind::Box),
                             [](Widget* box) { return box->style() == "dot"; });
}

std::string Player::log() const { return joined(textsOf(GameUIManager::Instance->游戏界面_日志内容显示), "\n"); }

// Throws directly because `fail` prints the screen, which calls `top` again and would recurse
// without end.
engine::Window& Player::top() const {
  engine::Window* window = phone_.stage().topWindow();
  if (!window) throw std::runtime_error("Nothing at all is shown");
  return *window;
}

// Within a pass the window's buttons come before the banner's, but an exact caption on a banner
// still beats a partial one in the window.
Widget& Player::button(std::string_view caption) const {
  auto buttons = shownWidgets(top(), Kind::Button);
  for (Widget* banner : shownWidgets(phone_.stage().bannerStrip(), Kind::Button)) buttons.push_back(banner);
  for (const bool whole : {true, false}) {
    for (Widget* button : buttons) {
      const auto isCaption = [&](const std::string& text) { return matches(text, caption, whole); };
      if (button->label() == caption || std::ranges::any_of(textsOf(*button), isCaption)) return *button;
    }
  }
  fail(formatted("There is no button {}", caption));
}

// The refusal is checked before the toasts are cleared, so that the message can still quote the
// last toast of the previous action.
Player& Player::acted(bool taken, std::string_view action) {
  if (!taken) fail(formatted("{} was not taken", action));
  toasts_.clear();
  passFrame(kFrame);
  return *this;
}

void Player::expectWindow(std::string_view wanted) const {
  if (title() != wanted) fail(formatted("{} is not on top", wanted));
}

void Player::passFrame(float seconds) {
  phone_.frame(seconds);
  // Toasts leave in the order they came, so the new ones are those after the last one seen.
  const auto& shown = phone_.stage().toasts().children();
  // `base()` of the reverse match points just past it: with A, B, C shown and B seen last, the
  // loop starts at C. If the last toast is gone, `lock()` gives null, nothing matches, and
  // `base()` is the beginning, so every toast shown counts as new.
  const auto seen = std::find(shown.rbegin(), shown.rend(), lastToast_.lock());
  for (auto toast = seen.base(); toast != shown.end(); ++toast) toasts_.push_back(textsOf(**toast).front());
  if (!shown.empty()) lastToast_ = shown.back();
}

void Player::fail(std::string_view problem) const {
  throw std::runtime_error(
      formatted("{}. The last toast was \"{}\", and the screen shows:\n{}", problem, toast(), screen()));
}

/*
 * Builds the fixed tree of layers, toasts and banner strip, and routes the player's input into it.
 * A tap, edit, choice or slide names a widget by id; `reachable` looks it up and checks its kind
 * and place, and only then is a value set or a handler run. Ids are handed out on demand by
 * `idOf`, so input can't name a widget that was never given one. Keys go their own way: `pressKey`
 * collects them until `endFrame`.
 */
#include "Engine/Stage.h"

namespace engine {
namespace {

/// Keeps a widget and all around it alive while one of its handlers runs.
[[nodiscard]] std::vector<std::shared_ptr<Widget>> pin(Widget& target) {
  std::vector<std::shared_ptr<Widget>> pinned;
  // A widget that is a component's field has no shared owner, so its entry is null; the component
  // keeps that one alive.
  for (Widget* widget = &target; widget; widget = widget->parent()) pinned.push_back(widget->weak_from_this().lock());
  return pinned;
}

}  // namespace

Stage::Stage() {
  root_.setStyle("stage");
  playArea_.setStyle("play-area");
  toasts_.setStyle("toasts");
  bannerStrip_.setStyle("banner-strip");

  root_.add(playArea_);
  for (Widget& layer : layers_) {
    layer.setStyle("layer");
    playArea_.add(layer);
  }
  playArea_.add(toasts_);
  root_.add(bannerStrip_);
}

void Stage::closeAll(Layer layer) {
  // `openWindows` returns a separate list, so hiding and destroying may change the layers'
  // children during the loop.
  for (Window* window : openWindows()) {
    if (window->layer() != layer) continue;
    // Only a widget made with `make_shared` has an owner to find here. A field has none, and it
    // must be hidden rather than removed, or it could not be shown again in its place.
    const bool isField = window->weak_from_this().expired();
    isField ? window->hide() : window->destroy();
  }
}

std::vector<Window*> Stage::openWindows() const {
  std::vector<Window*> windows;
  for (const Widget& layer : layers_) {
    for (const auto& child : layer.children()) {
      if (child->isShown() && child->kind() == Kind::Window) windows.push_back(static_cast<Window*>(child.get()));
    }
  }
  return windows;
}

Window* Stage::topWindow() const {
  const auto windows = openWindows();
  return windows.empty() ? nullptr : windows.back();
}

Widget::Id Stage::idOf(Widget& widget) {
  if (!widget.stage_) {
    widget.stage_ = this;
    // Counting starts at 1, so 0 means that no id was given yet, and `find(0)` gives null.
    widget.id_ = ++lastId_;
    widgets_.emplace(widget.id_, &widget);
  }
  return widget.id_;
}

Widget* Stage::find(Widget::Id id) const {
  const auto entry = widgets_.find(id);
  return entry == widgets_.end() ? nullptr : entry->second;
}

template <class T>
T* Stage::reachable(Widget::Id id, Kind kind) const {
  Widget* target = find(id);
  if (!target || target->kind() != kind) return nullptr;
  const Window* top = topWindow();
  // Climbs towards the root and stops at the first hidden widget. A button in a panel beneath an
  // open dialog climbs past its panel to the root without meeting the top window, and is refused.
  for (const Widget* widget = target; widget && widget->isShown(); widget = widget->parent()) {
    if (widget == top || widget == &bannerStrip_) return static_cast<T*>(target);
  }
  return nullptr;
}

bool Stage::tap(Widget::Id button) {
  auto* target = reachable<Button>(button, Kind::Button);
  if (!target) return false;
  // A listener may destroy the very window that holds this button; without the pin, the loop's
  // list of listeners would go with it.
  const auto pinned = pin(*target);
  for (const Action& listener : target->listeners_) listener();
  return true;
}

bool Stage::edit(Widget::Id field, std::string_view text) {
  auto* target = reachable<InputField>(field, Kind::InputField);
  if (!target) return false;
  target->set(text);
  return true;
}

bool Stage::choose(Widget::Id dropdown, int32_t option) {
  auto* target = reachable<Dropdown>(dropdown, Kind::Dropdown);
  if (!target || option < 0 || option >= std::ssize(target->options())) return false;
  // Choosing the current option again counts as taken, but runs no handler.
  if (option == target->value()) return true;
  const auto pinned = pin(*target);
  target->set(option);
  target->handler_();
  return true;
}

bool Stage::slide(Widget::Id slider, float value) {
  auto* target = reachable<Slider>(slider, Kind::Slider);
  if (!target || !target->isAdjustable()) return false;
  const auto pinned = pin(*target);
  target->set(value);
  // Runs even if rounding or clamping left the value as it was.
  target->handler_();
  return true;
}

bool Stage::back() {
  const Window* top = topWindow();
  // Going through `tap` applies the same checks as a real press, so a hidden button makes Back do
  // nothing.
  return top && top->backButton() && tap(idOf(*top->backButton()));
}

bool Stage::pressKey(char key, Widget::Id focus) {
  const Window* top = topWindow();
  const Widget* focused = find(focus);
  // The comparison relies on the order of `Layer`, where only `Screen` and `Panel` come up to
  // `Panel`. A focus id that finds no widget counts as no field.
  if (!top || top->layer() > Layer::Panel || (focused && focused->kind() == Kind::InputField)) return false;
  keysDown_ += key;
  return true;
}

}  // namespace engine

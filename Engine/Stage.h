#pragma once

#include <array>
#include <unordered_map>

#include "Engine/Widgets.h"

namespace engine {

/// The root of all widgets, and the one door for the player's input.
///
/// Input names its widget by id and is dropped unless that widget is alive, shown, and in the topmost window or
/// the banner's strip. Confirmed actions read their fields again and rely on this.
class Stage {
 public:
  static inline Stage* Instance = nullptr;

  Stage();

  Widget& root() { return root_; }
  /// The parent of that layer's windows.
  Widget& layer(Layer layer) { return layers_.at(static_cast<size_t>(layer)); }
  /// Floats above every window and takes no input.
  Widget& toasts() { return toasts_; }
  /// A strip below the game that covers nothing.
  Widget& bannerStrip() { return bannerStrip_; }

  /// Puts a window that is a component's field into its layer.
  void place(Window& window) { layer(window.layer()).add(window); }
  /// Hides the layer's placed windows and destroys those made from templates.
  void closeAll(Layer layer);
  /// Bottom to top.
  std::vector<Window*> openWindows() const;
  /// Null only while nothing at all is shown.
  Window* topWindow() const;

  /// An id is never given to a second widget.
  Widget::Id idOf(Widget& widget);
  /// Null once the widget is gone.
  Widget* find(Widget::Id id) const;

  // The door. Each answers whether the input was taken.
  bool tap(Widget::Id button);
  bool edit(Widget::Id field, std::string_view text);
  bool choose(Widget::Id dropdown, int32_t option);
  bool slide(Widget::Id slider, float value);
  /// Presses the topmost window's own close or cancel button, if it has one.
  bool back();
  /// A letter key, in upper case, pressed while `focus` has the keyboard. It reaches the game only on a screen or
  /// a panel, and never from a field.
  bool pressKey(char key, Widget::Id focus);

  /// Whether the key went down in this frame.
  bool keyWentDown(char key) const { return keysDown_.find(key) != std::string::npos; }
  void endFrame() { keysDown_.clear(); }

 private:
  friend class Widget;

  void forget(Widget::Id id) { widgets_.erase(id); }
  /// The widget, if it is of that kind and may take input now.
  template <class T>
  T* reachable(Widget::Id id, Kind kind) const;

  // Declared first, because the widgets below leave it when they go.
  std::unordered_map<Widget::Id, Widget*> widgets_;
  Widget::Id lastId_ = 0;
  std::string keysDown_;

  Widget root_;
  Widget playArea_;
  std::array<Widget, static_cast<size_t>(Layer::Service) + 1> layers_;
  Widget toasts_;
  Widget bannerStrip_;
};

}  // namespace engine

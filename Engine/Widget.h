#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Stage;

enum class Kind { Box, Window, Text, Button, InputField, Dropdown, Slider, ScrollView, List };

/// A node of the scene; by itself, a box that holds others.
///
/// A widget is either a field of some component, which its parent only borrows, or is made with `make_shared` and
/// lives as long as it has a parent.
class Widget : public std::enable_shared_from_this<Widget> {
 public:
  using Id = uint32_t;

  Widget() = default;
  virtual ~Widget();
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;

  virtual Kind kind() const { return Kind::Box; }

  /// This widget's own switch; a hidden parent hides it all the same.
  bool isShown() const { return shown_; }
  virtual void setShown(bool shown) { change(shown_, shown); }
  void show() { setShown(true); }
  void hide() { setShown(false); }

  Widget* parent() const { return parent_; }
  const std::vector<std::shared_ptr<Widget>>& children() const { return children_; }
  void add(std::shared_ptr<Widget> child);
  void add(Widget& field) { add(borrow(field)); }
  /// Makes room for that many more children, so that adding them moves none.
  void reserve(size_t count) { children_.reserve(children_.size() + count); }
  /// Removes every child.
  virtual void clear();
  /// Leaves the parent. A widget that is handling an event, and all around it, lives until the event ends.
  void destroy();

  /// The stylesheet's classes for this widget: a string literal.
  std::string_view style() const { return style_; }
  void setStyle(std::string_view style) { change(style_, style); }
  /// What a screen reader calls the widget, where its own text doesn't say.
  const std::string& label() const { return label_; }
  void setLabel(std::string label) { change(label_, std::move(label)); }
  /// The widget's share of its row's width; 0 leaves that to the stylesheet.
  float weight() const { return weight_; }
  void setWeight(float weight) { change(weight_, weight); }

  /// Grows with every change to this widget or to one inside it.
  uint32_t revision() const { return revision_; }

  /// A pointer that owns nothing.
  static std::shared_ptr<Widget> borrow(Widget& field) { return {std::shared_ptr<Widget>(), &field}; }

 protected:
  /// Sets a property; true if that changed it.
  template <class T>
  bool change(T& property, T value) {
    if (property == value) return false;
    property = std::move(value);
    touch();
    return true;
  }
  void touch();
  /// Puts a child at that place without counting it as a change, for one that was there to be seen all along.
  void insertUnchanged(size_t position, std::shared_ptr<Widget> child);
  /// Makes this the last of its parent's children.
  void raise();

 private:
  friend class Stage;

  std::vector<std::shared_ptr<Widget>>::iterator placeInParent() const;

  Widget* parent_ = nullptr;
  std::vector<std::shared_ptr<Widget>> children_;
  std::string_view style_;
  std::string label_;
  float weight_ = 0;
  uint32_t revision_ = 0;
  bool shown_ = true;
  // Set when the stage first hands the widget's id out.
  Id id_ = 0;
  Stage* stage_ = nullptr;
};

}  // namespace engine

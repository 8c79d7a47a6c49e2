#pragma once

// The kinds of widget. Code sets their values, which fires no handler; the player's input comes through `Stage`.

#include <functional>
#include <optional>

#include "Engine/Color.h"
#include "Engine/Format.h"
#include "Engine/Widget.h"

namespace engine {

using Action = std::function<void()>;

/// Shows rich text.
class Text : public Widget {
 public:
  Text() = default;
  explicit Text(std::string markup) : markup_(std::move(markup)) {}

  Kind kind() const override { return Kind::Text; }

  const std::string& markup() const { return markup_; }
  void set(std::string_view markup);
  void set(int64_t number) { set(std::to_string(number)); }
  template <class First, class... Rest>
  void set(Pattern<First, Rest...> pattern, const First& first, const Rest&... rest) {
    set(formatted<First, Rest...>(pattern, first, rest...));
  }

  /// Nothing while the text has the stylesheet's colour.
  const std::optional<Color>& color() const { return color_; }
  void setColor(Color color) { change(color_, std::optional(color)); }

 private:
  std::string markup_;
  std::optional<Color> color_;
};

/// Its children are its face.
class Button : public Widget {
 public:
  Kind kind() const override { return Kind::Button; }

  /// Listeners run in the order added.
  void onClick(Action listener) { listeners_.push_back(std::move(listener)); }

 private:
  friend class Stage;

  std::vector<Action> listeners_;
};

class InputField : public Widget {
 public:
  struct Options {
    /// In characters.
    size_t maxLength = 32;
    /// Brings up the number pad.
    bool numeric = false;
    std::string hint;
  };

  Kind kind() const override { return Kind::InputField; }

  const Options& options() const { return options_; }
  void setOptions(Options options);

  const std::string& text() const { return text_; }
  bool isEmpty() const { return text_.empty(); }
  /// Keeps only what is fit for a label; see `cleanTypedText`.
  void set(std::string_view text);

  /// The typed amount if it is one that fits in 32 bits, widened so that sums and prices can't overflow.
  std::optional<int64_t> amount32() const;
  std::optional<int64_t> amount64() const;

 private:
  Options options_;
  std::string text_;
};

/// A widget that tells when the player has changed its value.
class Control : public Widget {
 public:
  void onChange(Action handler) { handler_ = std::move(handler); }

 private:
  friend class Stage;

  Action handler_ = [] {};
};

class Dropdown : public Control {
 public:
  Kind kind() const override { return Kind::Dropdown; }

  const std::vector<std::string>& options() const { return options_; }
  void setOptions(std::vector<std::string> options) { change(options_, std::move(options)); }

  /// The chosen option's position.
  int32_t value() const { return value_; }
  const std::string& chosenText() const { return options_.at(static_cast<size_t>(value_)); }
  /// A position without an option chooses the first.
  void set(int32_t value) { change(value_, value >= 0 && value < std::ssize(options_) ? value : 0); }

 private:
  std::vector<std::string> options_;
  int32_t value_ = 0;
};

/// A progress bar or, once made adjustable, a value that the player drags.
class Slider : public Control {
 public:
  Kind kind() const override { return Kind::Slider; }

  float min() const { return min_; }
  float max() const { return max_; }
  void setRange(float min, float max);
  /// Rounds every value set from now on.
  void useWholeNumbers() { wholeNumbers_ = true; }
  bool isAdjustable() const { return adjustable_; }
  void makeAdjustable() { change(adjustable_, true); }

  float value() const { return value_; }
  /// Clamps to the range.
  void set(float value);

 private:
  float min_ = 0;
  float max_ = 100;
  float value_ = 0;
  bool wholeNumbers_ = false;
  bool adjustable_ = false;
};

/// Scrolls its children. It starts at the top and stays where the player left it until told otherwise.
class ScrollView : public Widget {
 public:
  struct Request {
    /// Tells a new request from one that was already carried out.
    uint32_t serial = 0;
    bool toEnd = false;

    bool operator==(const Request&) const = default;
  };

  Kind kind() const override { return Kind::ScrollView; }

  const Request& request() const { return request_; }
  void scrollToTop() { change(request_, {.serial = request_.serial + 1, .toEnd = false}); }
  void scrollToEnd() { change(request_, {.serial = request_.serial + 1, .toEnd = true}); }

 private:
  Request request_;
};

/// Holds any number of rows inside a `ScrollView`.
///
/// Hundreds of rows would take long to make at once, and most would never be seen; so a list is told how many rows
/// it has and how to make one, and makes each only when it is first wanted. The page asks for those in view, a test
/// for all of them. Its children are the rows made so far, in order.
class List : public Widget {
 public:
  using MakeRow = std::function<std::shared_ptr<Widget>(size_t index)>;

  Kind kind() const override { return Kind::List; }

  /// In place of the rows it had.
  void setRows(size_t count, MakeRow make);
  /// Adds a row that is already made, after the others.
  void append(std::shared_ptr<Widget> row);
  // Rows come through the two above, so that the list knows each.
  void add(std::shared_ptr<Widget> child) = delete;
  void add(Widget& field) = delete;
  void clear() override { setRows(0, {}); }
  size_t rowCount() const { return rows_.size(); }
  /// Makes the row if it hasn't been made yet.
  Widget& row(size_t index);

  /// Shown while there are no rows.
  const std::string& emptyText() const { return emptyText_; }
  void setEmptyText(std::string text) { change(emptyText_, std::move(text)); }
  /// Scrolls the view around the list back to its top.
  void scrollToTop();

 private:
  // Null until made.
  std::vector<std::shared_ptr<Widget>> rows_;
  MakeRow make_;
  std::string emptyText_;
};

/// Bottom to top. Within a layer, windows lie in the order opened.
enum class Layer { Screen, Panel, Ending, Gate, Dialog, Service };

/// A screen, a panel or a dialog. It starts hidden, and while it is the topmost it takes all input.
class Window : public Widget {
 public:
  explicit Window(Layer layer = Layer::Panel) : layer_(layer) { Widget::setShown(false); }

  Kind kind() const override { return Kind::Window; }
  void setShown(bool shown) override;

  Layer layer() const { return layer_; }
  /// The button inside the window that the Back key presses; null if Back does nothing here.
  Widget* backButton() const { return backButton_; }
  void setBackButton(Widget& button) { backButton_ = &button; }

 private:
  Layer layer_;
  Widget* backButton_ = nullptr;
};

/// Makes widgets of one class, laid out as the scene says.
template <class T>
class Template {
 public:
  void setLayout(std::function<void(T&)> layout) { layout_ = std::move(layout); }

  T& instantiate(Widget& parent) const {
    const auto widget = make();
    parent.add(widget);
    return *widget;
  }

  /// Gives the list one row for each item, in place of the rows it had. Each row is made from this template and
  /// then filled by `fillRow(row, item)` when it is first wanted. The list keeps its own copy of the items, so that
  /// its rows show them as they were when it was given them.
  template <class Item, class FillRow>
  void fillList(List& list, std::vector<Item> items, FillRow fillRow) const {
    const auto shown = std::make_shared<const std::vector<Item>>(std::move(items));
    list.setRows(shown->size(), [this, shown, fillRow = std::move(fillRow)](size_t index) {
      auto row = make();
      fillRow(*row, (*shown)[index]);
      return std::shared_ptr<Widget>(std::move(row));
    });
  }

 private:
  std::shared_ptr<T> make() const {
    auto widget = std::make_shared<T>();
    layout_(*widget);
    return widget;
  }

  std::function<void(T&)> layout_;
};

}  // namespace engine

/*
 * Holds the setters that do more than store a value: they filter, round, clamp or build before the
 * change is counted. `List` keeps two sequences, `rows_` with a slot for each row and the widget's
 * children with only the rows made so far, and `row` fills the gaps between them on demand.
 */
#include "Engine/Widgets.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/TypedText.h"

namespace engine {

void Text::set(std::string_view markup) {
  if (markup_ == markup) return;
  markup_ = markup;
  touch();
}

void InputField::setOptions(Options options) {
  options_ = std::move(options);
  touch();
}

// Even an unchanged text counts as a change: the page may be showing characters that were just refused.
void InputField::set(std::string_view text) {
  text_ = cleanTypedText(text, options_.maxLength);
  touch();
}

std::optional<int64_t> InputField::amount32() const { return parseAmount(text_, std::numeric_limits<int32_t>::max()); }

std::optional<int64_t> InputField::amount64() const { return parseAmount(text_, std::numeric_limits<int64_t>::max()); }

void Slider::setRange(float min, float max) {
  change(min_, min);
  // `std::clamp` needs a lower bound no greater than the upper, so a range of 5 to 3 becomes 5 to
  // 5.
  change(max_, std::max(min, max));
  set(value_);
}

void Slider::set(float value) {
  // NaN would pass through `std::clamp` unchanged; the old value stays instead.
  if (std::isnan(value)) return;
  // Rounding comes first, so the limits hold even when they aren't whole: with a maximum of 2.5,
  // 2.7 rounds to 3 and ends at 2.5.
  change(value_, std::clamp(wholeNumbers_ ? std::round(value) : value, min_, max_));
}

void List::setRows(size_t count, MakeRow make) {
  make_ = std::move(make);
  if (count == 0 && rows_.empty()) return;
  // Must name the base class, because `List::clear` calls `setRows` and the two would call each
  // other without end.
  Widget::clear();
  rows_.assign(count, nullptr);
  touch();
}

void List::append(std::shared_ptr<Widget> row) {
  rows_.push_back(row);
  Widget::add(std::move(row));
}

Widget& List::row(size_t index) {
  std::shared_ptr<Widget>& row = rows_.at(index);
  if (!row) {
    row = make_(index);
    // The place among the children is the number of earlier rows already made: with rows 0 and 5
    // made, row 3 goes in at 1.
    const auto madeBefore = std::count_if(rows_.begin(), rows_.begin() + static_cast<std::ptrdiff_t>(index),
                                          [](const auto& made) { return made != nullptr; });
    insertUnchanged(static_cast<size_t>(madeBefore), row);
  }
  return *row;
}

void List::scrollToTop() {
  for (Widget* around = parent(); around; around = around->parent()) {
    if (around->kind() == Kind::ScrollView) return static_cast<ScrollView*>(around)->scrollToTop();
  }
}

void Window::setShown(bool shown) {
  // Only a window that was hidden moves to the top of its layer; showing an open one again keeps
  // its place.
  if (shown && !isShown()) raise();
  Widget::setShown(shown);
}

}  // namespace engine

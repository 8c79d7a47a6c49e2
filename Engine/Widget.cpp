/*
 * Keeps the two directions of the tree in step: whenever a child enters or leaves `children_`, its
 * `parent_` is set or cleared with it. Changes climb through `touch` to the root, so a widget's
 * revision also covers what is inside it.
 */
#include "Engine/Widget.h"

#include <algorithm>
#include <cassert>

#include "Engine/Stage.h"

namespace engine {

Widget::~Widget() {
  // Called from a destructor, this is `Widget::clear` and no override. Borrowed children may live
  // on, so their pointers to this parent must be cleared.
  clear();
  destroy();
  if (stage_) stage_->forget(id_);
}

void Widget::add(std::shared_ptr<Widget> child) {
  assert(!child->parent_ && "A widget stands in one place only");
  child->parent_ = this;
  children_.push_back(std::move(child));
  touch();
}

void Widget::insertUnchanged(size_t position, std::shared_ptr<Widget> child) {
  assert(!child->parent_ && "A widget stands in one place only");
  child->parent_ = this;
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(position), std::move(child));
}

void Widget::clear() {
  if (children_.empty()) return;
  // The children are moved out first and let go at the end, when their `parent_` is already null,
  // so a dying child's own `destroy` returns at once.
  const auto orphans = std::exchange(children_, {});
  for (const auto& child : orphans) child->parent_ = nullptr;
  touch();
}

void Widget::destroy() {
  if (!parent_) return;
  const auto place = placeInParent();
  const auto self = *place;  // May be the last owner, and lets go only when nothing here is used any more.
  parent_->children_.erase(place);
  std::exchange(parent_, nullptr)->touch();
}

void Widget::touch() {
  for (Widget* widget = this; widget; widget = widget->parent_) ++widget->revision_;
}

void Widget::raise() {
  if (!parent_) return;
  const auto place = placeInParent();
  // The others keep their order: raising B in A B C gives A C B.
  std::rotate(place, place + 1, parent_->children_.end());
  parent_->touch();
}

std::vector<std::shared_ptr<Widget>>::iterator Widget::placeInParent() const {
  auto& siblings = parent_->children_;
  return std::find_if(siblings.begin(), siblings.end(), [this](const auto& sibling) { return sibling.get() == this; });
}

}  // namespace engine

#pragma once

#include <utility>

namespace engine {

/// Makes an object its class's `Instance` for as long as the registration lives.
template <class Component>
class Registration {
 public:
  explicit Registration(Component& component) { Component::Instance = &component; }
  ~Registration() { Component::Instance = nullptr; }
  Registration(const Registration&) = delete;
  Registration& operator=(const Registration&) = delete;
};

/// A component that is its class's `Instance` from the end of its construction to the start of its destruction.
template <class Component>
class Registered : public Component {
 public:
  template <class... Args>
  explicit Registered(Args&&... args) : Component(std::forward<Args>(args)...) {}

 private:
  Registration<Component> registration_{*this};
};

}  // namespace engine

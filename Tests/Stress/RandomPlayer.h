#pragma once

#include "Tests/Support/Player.h"

/// Taps, types and chooses whatever the topmost window offers, on a phone that now and then misbehaves.
/// One seed always plays the same game.
class RandomPlayer {
 public:
  RandomPlayer(Phone& phone, uint64_t seed) : phone_(phone), dice_(seed) {}

  /// One input, and the frame after it.
  void act();
  /// Now and then: storage fails or stalls, an ad is missing, the game is killed.
  void meetWithMishaps();

 private:
  bool oneIn(int32_t times) { return dice_.range(0, times) == 0; }
  template <class Items>
  const auto& anyOf(const Items& items) {
    return items[static_cast<size_t>(dice_.range(0, static_cast<int32_t>(std::size(items))))];
  }

  /// What can be tapped, edited or chosen; of a list, one row.
  void collectInputs(engine::Widget& widget, std::vector<engine::Widget*>& inputs);
  void use(engine::Widget& input);
  std::string textFor(const engine::InputField& field);
  /// The likely thing to do here, which gets a game going as blind tapping would not; false if there is none.
  bool doTheObvious(const engine::Window& top, const std::vector<engine::Widget*>& inputs);

  Phone& phone_;
  engine::SeededRandom dice_;
};

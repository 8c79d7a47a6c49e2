#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Runs what takes real time: routines, delays and the work of every frame.
class Frames {
 public:
  static inline Frames* Instance = nullptr;

  /// One step of a routine, given the length of the last frame in seconds. It answers whether to go on.
  using Step = std::function<bool(float frameTime)>;

  /// Runs at the end of every frame. Frames rest while no routine runs, until the next input or event.
  void everyFrame(std::function<void()> update) { updates_.push_back(std::move(update)); }
  /// With 0 seconds, the action runs in the next frame.
  void delay(float seconds, std::function<void()> action);

  void advance(float frameTime);
  /// Whether another frame is needed even without input.
  bool isBusy() const { return !tasks_.empty(); }

 private:
  friend class Routine;

  struct Task {
    Step step;
    bool running = true;
  };

  std::vector<std::function<void()>> updates_;
  std::vector<std::shared_ptr<Task>> tasks_;
  float frameTime_ = 0;
};

/// Something stepped once a frame until it ends, is stopped, or its owner goes.
class Routine {
 public:
  Routine() = default;
  ~Routine() { stop(); }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;

  /// Takes the first step at once, in place of whatever ran before.
  void start(Frames::Step step);
  void stop();

 private:
  std::weak_ptr<Frames::Task> task_;
};

}  // namespace engine

/*
 * Each `advance` steps the running tasks, drops those that ended, and only then calls the
 * every-frame updates, so these see the results of that frame's steps.
 */
#include "Engine/Frames.h"

namespace engine {

void Frames::delay(float seconds, std::function<void()> action) {
  tasks_.push_back(std::make_shared<Task>(Task{[seconds, action = std::move(action)](float frameTime) mutable {
    seconds -= frameTime;
    if (seconds > 0) return true;
    action();
    return false;
  }}));
}

void Frames::advance(float frameTime) {
  frameTime_ = frameTime;
  // A copy, because a step may start further tasks; those wait for the next frame.
  for (const auto& task : std::vector(tasks_)) {
    // An earlier step in this same pass may have stopped this task, so `running` is read just
    // before stepping.
    if (task->running && !task->step(frameTime)) task->running = false;
  }
  std::erase_if(tasks_, [](const auto& task) { return !task->running; });
  for (const auto& update : updates_) update();
}

void Routine::start(Frames::Step step) {
  stop();
  Frames& frames = *Frames::Instance;
  const auto task = std::make_shared<Frames::Task>(Frames::Task{std::move(step)});
  // Set before the first step, so that a step calling `stop` reaches its own task.
  task_ = task;
  if (task->step(frames.frameTime_)) frames.tasks_.push_back(task);
}

void Routine::stop() {
  if (const auto task = task_.lock()) task->running = false;
}

}  // namespace engine

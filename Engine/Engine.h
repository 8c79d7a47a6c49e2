#pragma once

#include "Engine/Frames.h"
#include "Engine/Ports.h"
#include "Engine/Registered.h"
#include "Engine/Stage.h"

namespace engine {

/// The stage and the frames, and the machine's ports made reachable. It must outlive every widget.
class Engine {
 public:
  explicit Engine(const Ports& ports)
      : random_(ports.random), clock_(ports.clock), storage_(ports.storage), host_(ports.host) {}

  Stage& stage() { return stage_; }

  /// Runs one frame; true if another must follow even without input.
  bool frame(float frameTime) {
    frames_.advance(frameTime);
    stage_.endFrame();
    return frames_.isBusy();
  }

 private:
  Registration<Random> random_;
  Registration<Clock> clock_;
  Registration<Storage> storage_;
  Registration<Host> host_;
  Registered<Stage> stage_;
  Registered<Frames> frames_;
};

}  // namespace engine

#pragma once

#include "Scene/Stores.h"
#include "Tests/Support/Player.h"

/// A game that the browser tests start from. Defining one at file scope adds it to those that `write_saves` writes.
struct SampleSave {
  /// Brings a new game, on its main screen, to the state that is saved.
  using Prepare = void (*)(Player&);

  SampleSave(const char* name, Prepare prepare) { all().emplace(name, prepare); }

  static std::map<std::string, Prepare>& all() {
    static std::map<std::string, Prepare> samples;
    return samples;
  }

  /// The sample's slot file.
  static std::string file(Prepare prepare);
};

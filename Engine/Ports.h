#pragma once

// What the engine asks of the machine it runs on. The browser supplies one set, the tests another.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Random.h"

namespace engine {

struct LocalTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

class Clock {
 public:
  static inline Clock* Instance = nullptr;

  virtual ~Clock() = default;
  virtual LocalTime now() const = 0;
};

/// The application's data folder, which other running copies of the game may share.
/// Changes happen whole or not at all, in the order asked, and report between frames once they are durable.
class Storage {
 public:
  static inline Storage* Instance = nullptr;

  enum class Outcome {
    Done,
    Failed,
    /// Another copy of the game has written the file since this one wrote or claimed it. Nothing was changed.
    Conflict,
  };
  using Completion = std::function<void(Outcome)>;

  virtual ~Storage() = default;

  /// The file as last confirmed; nothing if there is none.
  virtual std::optional<std::string> read(const std::string& path) const = 0;
  /// Allows this copy of the game to replace or remove the file as `read` gives it now.
  virtual void claim(const std::string& path) = 0;
  virtual void write(const std::string& path, std::string bytes, Completion done) = 0;
  /// Removing a file that isn't there succeeds.
  virtual void remove(const std::string& path, Completion done) = 0;
};

/// Plays one clip at a time.
class AudioSource {
 public:
  virtual ~AudioSource() = default;

  /// Starts the clip from its beginning, cutting off the one that is playing.
  virtual void play(std::string_view clip) = 0;
  /// From 0 to 1.
  virtual void setVolume(float volume) = 0;
};

class Host {
 public:
  static inline Host* Instance = nullptr;

  virtual ~Host() = default;

  /// A text shipped with the game; nothing if there is none of that name.
  virtual std::optional<std::string> loadText(std::string_view name) const = 0;
  virtual int screenWidth() const = 0;
  virtual void openLink(std::string_view url) = 0;
  virtual void quit() = 0;
  /// For the developer; the player never sees it.
  virtual void debugLog(std::string_view line) = 0;
};

struct Ports {
  Random& random;
  Clock& clock;
  Storage& storage;
  Host& host;
  /// Repeats its clip.
  AudioSource& music;
  AudioSource& effects;
};

}  // namespace engine

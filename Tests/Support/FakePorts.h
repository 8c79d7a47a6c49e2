#pragma once

// The machine that native tests run on: everything the engine is given can be scripted and read back.

#include <deque>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "Engine/Ports.h"

/// Answers from a script where it has one, and from a seed otherwise.
class ScriptedRandom : public engine::SeededRandom {
 public:
  /// [min, max)
  using Range = std::pair<int32_t, int32_t>;

  ScriptedRandom() : SeededRandom(1) {}

  /// The next draws, in order. A value outside the range that it is drawn for throws.
  void next(std::initializer_list<int32_t> values) { script_.insert(script_.end(), values); }
  /// The answer to every unscripted draw from exactly that range.
  void always(Range range, int32_t value) { fixed_[range] = value; }
  /// The ranges that `action` draws from, in order.
  std::vector<Range> drawsOf(const std::function<void()>& action);

 protected:
  int32_t draw(int32_t min, int32_t max) override;

 private:
  std::deque<int32_t> script_;
  std::map<Range, int32_t> fixed_;
  std::optional<std::vector<Range>> draws_;
};

struct FakeClock : engine::Clock {
  engine::LocalTime time{.year = 2025, .month = 2, .day = 3, .hour = 9, .minute = 5, .second = 7};

  engine::LocalTime now() const override { return time; }
};

/// Carries out a change only when it settles, as a real disk does some time after it was asked.
class FakeStorage : public engine::Storage {
 public:
  std::map<std::string, std::string> files;
  /// Files that another running copy of the game has written.
  std::set<std::string> writtenElsewhere;
  /// Asked once for each change; true makes it fail.
  std::function<bool()> fails = [] { return false; };
  /// While set, changes wait.
  bool stalled = false;

  std::optional<std::string> read(const std::string& path) const override;
  void claim(const std::string& path) override { writtenElsewhere.erase(path); }
  void write(const std::string& path, std::string bytes, Completion done) override;
  void remove(const std::string& path, Completion done) override;

  void settle();
  /// Forgets the changes that still wait, as when the application is killed.
  void abandon() { pending_.clear(); }

 private:
  struct Change {
    std::string path;
    std::optional<std::string> bytes;
    Completion done;
  };
  Outcome carryOut(Change& change);

  std::deque<Change> pending_;
};

struct FakeAudioSource : engine::AudioSource {
  /// The clip played last.
  std::string clip;
  int plays = 0;
  float volume = 1;

  void play(std::string_view name) override {
    clip = name;
    ++plays;
  }
  void setVolume(float value) override { volume = value; }
};

struct FakeHost : engine::Host {
  /// Texts that stand in for those of `Assets/Text`.
  std::map<std::string, std::optional<std::string>, std::less<>> texts;
  std::vector<std::string> openedLinks;
  std::vector<std::string> debugLines;
  bool hasQuit = false;

  std::optional<std::string> loadText(std::string_view name) const override;
  int screenWidth() const override { return 1080; }
  void openLink(std::string_view url) override { openedLinks.emplace_back(url); }
  void quit() override { hasQuit = true; }
  void debugLog(std::string_view line) override { debugLines.emplace_back(line); }
};

struct FakePorts {
  ScriptedRandom random;
  FakeClock clock;
  FakeStorage storage;
  FakeHost host;
  FakeAudioSource music;
  FakeAudioSource effects;

  engine::Ports ports() { return {random, clock, storage, host, music, effects}; }
};

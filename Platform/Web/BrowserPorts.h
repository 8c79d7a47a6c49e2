/*
 * Calls go out as named methods on JavaScript objects held in `val` handles, and results are
 * converted back to C++ types. Storage changes finish later: a write or removal gives the page a
 * numbered ticket, and `complete` uses that number to find the callback and run it. The clock
 * holds no page object and builds a new `Date` for each reading.
 */
#pragma once

// The engine's ports, each forwarding to its object in the page: see `Page/main.js`.

#include <emscripten/val.h>

#include <map>

#include "Engine/Ports.h"

using emscripten::val;

// Only `undefined` counts as nothing, so a missing value stays distinct from an empty string.
inline std::optional<std::string> stringOrNothing(const val& value) {
  if (value.isUndefined()) return std::nullopt;
  return value.as<std::string>();
}

class BrowserClock : public engine::Clock {
 public:
  engine::LocalTime now() const override {
    const val date = val::global("Date").new_();
    const auto get = [&](const char* getter) { return date.call<int>(getter); };
    // JavaScript counts months from 0, so January's 0 becomes 1 here; days of the month already
    // start at 1.
    return {get("getFullYear"), get("getMonth") + 1, get("getDate"),
            get("getHours"),    get("getMinutes"),   get("getSeconds")};
  }
};

class BrowserStorage : public engine::Storage {
 public:
  explicit BrowserStorage(val storage) : storage_(std::move(storage)) {}

  std::optional<std::string> read(const std::string& path) const override {
    return stringOrNothing(storage_.call<val>("read", path));
  }
  void claim(const std::string& path) override { storage_.call<void>("claim", path); }
  void write(const std::string& path, std::string bytes, Completion done) override {
    // The view points straight into `bytes`, which is gone once this call returns. `slice` gives
    // the page its own copy, which it can keep until the change is finished.
    const val view(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data())));
    storage_.call<void>("change", ticketFor(std::move(done)), path, view.call<val>("slice"));
  }
  void remove(const std::string& path, Completion done) override {
    // A removal is the same `change` call without the bytes, whereas writing an empty string still
    // passes an array of length 0.
    storage_.call<void>("change", ticketFor(std::move(done)), path);
  }

  /// The page reports each change once, by its ticket.
  void complete(int ticket, Outcome outcome) { waiting_.extract(ticket).mapped()(outcome); }

 private:
  // Raised before use, so the first ticket is 1. The callback stays in the map until `complete`
  // extracts it.
  int ticketFor(Completion done) {
    waiting_.emplace(++lastTicket_, std::move(done));
    return lastTicket_;
  }

  val storage_;
  std::map<int, Completion> waiting_;
  int lastTicket_ = 0;
};

class BrowserAudioSource : public engine::AudioSource {
 public:
  explicit BrowserAudioSource(val source) : source_(std::move(source)) {}

  void play(std::string_view clip) override { source_.call<void>("play", std::string(clip)); }
  void setVolume(float volume) override { source_.call<void>("setVolume", volume); }

 private:
  val source_;
};

class BrowserHost : public engine::Host {
 public:
  explicit BrowserHost(val host) : host_(std::move(host)) {}

  std::optional<std::string> loadText(std::string_view name) const override {
    return stringOrNothing(host_.call<val>("loadText", std::string(name)));
  }
  int screenWidth() const override { return host_.call<int>("screenWidth"); }
  void openLink(std::string_view url) override { host_.call<void>("openLink", std::string(url)); }
  void quit() override { host_.call<void>("quit"); }
  void debugLog(std::string_view line) override { host_.call<void>("debugLog", std::string(line)); }

 private:
  val host_;
};

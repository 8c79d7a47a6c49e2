/*
 * Stands in for chance, storage and text files, so that tests decide what the game meets. Changes
 * to storage are only queued until settle carries them out in order and reports each outcome.
 * Random draws follow the test's script first, then its fixed values, and last the seeded
 * generator.
 */
#include "Tests/Support/FakePorts.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "Engine/Format.h"

std::vector<ScriptedRandom::Range> ScriptedRandom::drawsOf(const std::function<void()>& action) {
  draws_.emplace();
  action();
  return *std::exchange(draws_, std::nullopt);
}

int32_t ScriptedRandom::draw(int32_t min, int32_t max) {
  if (draws_) draws_->emplace_back(min, max);
  if (script_.empty()) {
    const auto fixed = fixed_.find({min, max});
    return fixed != fixed_.end() ? fixed->second : SeededRandom::draw(min, max);
  }
  const int32_t value = script_.front();
  script_.pop_front();
  // A script out of step with the game's draws stops the test: a 5 is refused for [0, 5).
  if (value < min || value >= max) {
    throw std::logic_error(engine::formatted("The scripted {} was drawn for [{}, {})", value, min, max));
  }
  return value;
}

std::optional<std::string> FakeStorage::read(const std::string& path) const {
  const auto file = files.find(path);
  if (file == files.end()) return std::nullopt;
  return file->second;
}

void FakeStorage::write(const std::string& path, std::string bytes, Completion done) {
  pending_.push_back({path, std::move(bytes), std::move(done)});
}

void FakeStorage::remove(const std::string& path, Completion done) {
  pending_.push_back({path, std::nullopt, std::move(done)});
}

void FakeStorage::settle() {
  while (!stalled && !pending_.empty()) {
    // The change leaves the queue before done runs, since done may queue another.
    Change change = std::move(pending_.front());
    pending_.pop_front();
    change.done(carryOut(change));
  }
}

engine::Storage::Outcome FakeStorage::carryOut(Change& change) {
  // The files change only if neither check stops it, so a failed or conflicting write keeps the
  // old bytes.
  if (fails()) return Outcome::Failed;
  if (writtenElsewhere.contains(change.path)) return Outcome::Conflict;
  if (change.bytes) {
    files[change.path] = std::move(*change.bytes);
  } else {
    files.erase(change.path);
  }
  return Outcome::Done;
}

std::optional<std::string> FakeHost::loadText(std::string_view name) const {
  // A text set by the test wins over the project's own file.
  if (const auto text = texts.find(name); text != texts.end()) return text->second;
  std::ifstream file(engine::formatted("{}/Assets/Text/{}.txt", QUORVANE_ROOT, name), std::ios::binary);
  if (!file) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(file), {});
}

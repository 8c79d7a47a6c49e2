// How long the largest game takes natively.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "Scripts/Managers/GameUIManager.h"
#include "Scripts/Managers/SaveManager.h"
#include "Scripts/Managers/TimeManager.h"
#include "Tests/Saves/SampleSave.h"

namespace {

constexpr int kTurnsInAYear = 36;

std::string largestSave() { return SampleSave::file(SampleSave::all().at("largest")); }

/// The same year over and over, since the game would shrink as its people die. It saves once a year, as by default.
void Turn(benchmark::State& state) {
  const std::string file = largestSave();
  Phone phone;
  std::vector<double> milliseconds;
  for ([[maybe_unused]] auto iteration : state) {
    if (milliseconds.size() % kTurnsInAYear == 0) {
      phone.storage.files["Config/save_1"] = file;
      GameUIManager::Instance->返回开始界面();
      Player(phone).load(1);
      玩家().设置自动存档序号(自动存档序号::每年);
    }
    const auto start = std::chrono::steady_clock::now();
    TimeManager::Instance->完成回合();
    phone.frame(Player::kFrame);
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(seconds.count());
    milliseconds.push_back(seconds.count() * 1000);
  }
  std::ranges::sort(milliseconds);
  state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
  state.counters["worst_ms"] = milliseconds.back();
}
BENCHMARK(Turn)
    ->UseManualTime()
    ->Iterations(benchmark::IterationCount{100} * kTurnsInAYear)
    ->Unit(benchmark::kMillisecond);

/// Every component and every panel's widgets, before the start screen can be drawn.
void StartUp(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(Phone{});
}
BENCHMARK(StartUp)->Unit(benchmark::kMillisecond);

void EncodeSave(benchmark::State& state) {
  const std::string file = largestSave();
  const Phone phone;
  解码存档(file).value().交给各库();
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(编码存档(SaveManager::取自各库()));
  state.counters["bytes"] = static_cast<double>(file.size());
}
BENCHMARK(EncodeSave)->Unit(benchmark::kMillisecond);

void DecodeSave(benchmark::State& state) {
  const std::string file = largestSave();
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(解码存档(file));
}
BENCHMARK(DecodeSave)->Unit(benchmark::kMillisecond);

}  // namespace

// How long the largest game takes natively.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <unordered_map>

#include "Engine/RichText.h"
#include "Platform/Web/Describe.h"
#include "Scripts/Managers/GameUIManager.h"
#include "Scripts/Managers/JiaZuManager.h"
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

/// What the page asks of the game after an input: each changed widget's description, and of a list only the rows
/// that a phone's screen shows.
class Page {
 public:
  static constexpr size_t kRowsInView = 8;

  explicit Page(engine::Stage& stage) : stage_(stage) { draw(stage.root()); }

  void draw(engine::Widget& widget) {
    uint32_t& drawn = revisions_[stage_.idOf(widget)];
    if (drawn == widget.revision()) return;
    drawn = widget.revision();
    benchmark::DoNotOptimize(describe(stage_, widget));
    const bool isList = widget.kind() == engine::Kind::List;
    size_t rows = 0;
    for (const auto& child : widget.children()) {
      if (!child->isShown()) continue;
      if (isList && rows++ == kRowsInView) break;
      draw(*child);
    }
  }

 private:
  engine::Stage& stage_;
  std::unordered_map<engine::Widget::Id, uint32_t> revisions_;
};

/// The main screen's button with that caption.
engine::Widget::Id buttonOf(Phone& phone, std::string_view caption) {
  for (engine::Widget* button : shownWidgets(GameUIManager::Instance->游戏主界面, engine::Kind::Button)) {
    const auto& face = button->children();
    if (!face.empty() && face.front()->kind() == engine::Kind::Text &&
        engine::plainText(static_cast<engine::Text&>(*face.front()).markup()) == caption)
      return phone.stage().idOf(*button);
  }
  throw std::runtime_error("No such button");
}

/// Times one input of the largest game, from the door until the page has what it draws.
template <class Before, class Input>
void timeTap(benchmark::State& state, Phone& phone, Page& page, Before before, Input input) {
  std::vector<double> milliseconds;
  for ([[maybe_unused]] auto iteration : state) {
    before();
    phone.frame(Player::kFrame);
    page.draw(phone.stage().root());
    const auto start = std::chrono::steady_clock::now();
    if (!input()) state.SkipWithError("The input was refused");
    phone.frame(Player::kFrame);
    page.draw(phone.stage().root());
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(seconds.count());
    milliseconds.push_back(seconds.count() * 1000);
  }
  std::ranges::sort(milliseconds);
  state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
  state.counters["worst_ms"] = milliseconds.back();
}

/// The save is made by a game of its own, so it must be ready before the phone's game is.
void loadLargestGame(Phone& phone, const std::string& file) {
  phone.storage.files["Config/save_1"] = file;
  GameUIManager::Instance->返回开始界面();
  Player(phone).load(1);
}

/// The tab with all 800 members, from the family panel's first tab.
void FamilyAll(benchmark::State& state) {
  const std::string file = largestSave();
  Phone phone;
  loadLargestGame(phone, file);
  Page page(phone.stage());
  engine::Stage& stage = phone.stage();
  const auto family = buttonOf(phone, "家族");
  const auto tabs = stage.idOf(JiaZuManager::Instance->家族界面_列表关系选择框);
  timeTap(
      state, phone, page,
      [&] {
        if (!JiaZuManager::Instance->家族界面.isShown()) stage.tap(family);
        stage.choose(tabs, 0);
      },
      [&] { return stage.choose(tabs, static_cast<int32_t>(JiaZuManager::列表关系名称表.size() - 1)); });
}
BENCHMARK(FamilyAll)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

/// Closing the family panel while it shows all 800 members.
void FamilyBack(benchmark::State& state) {
  const std::string file = largestSave();
  Phone phone;
  loadLargestGame(phone, file);
  Page page(phone.stage());
  engine::Stage& stage = phone.stage();
  const auto family = buttonOf(phone, "家族");
  const auto tabs = stage.idOf(JiaZuManager::Instance->家族界面_列表关系选择框);
  timeTap(
      state, phone, page,
      [&] {
        stage.tap(family);
        stage.choose(tabs, static_cast<int32_t>(JiaZuManager::列表关系名称表.size() - 1));
      },
      [&] { return stage.back(); });
}
BENCHMARK(FamilyBack)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

/// The 500 officials, from the faction panel.
void Officials(benchmark::State& state) {
  const std::string file = largestSave();
  Phone phone;
  loadLargestGame(phone, file);
  Page page(phone.stage());
  engine::Stage& stage = phone.stage();
  stage.tap(buttonOf(phone, "势力"));
  phone.frame(Player::kFrame);
  const engine::Window& faction = *stage.topWindow();
  engine::Widget::Id officials = 0;
  for (engine::Widget* button : shownWidgets(*stage.topWindow(), engine::Kind::Button)) {
    const auto& face = button->children();
    if (!face.empty() && face.front()->kind() == engine::Kind::Text &&
        static_cast<engine::Text&>(*face.front()).markup() == "官吏")
      officials = stage.idOf(*button);
  }
  timeTap(
      state, phone, page,
      [&] {
        if (stage.topWindow() != &faction) stage.back();
      },
      [&] { return stage.tap(officials); });
}
BENCHMARK(Officials)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace

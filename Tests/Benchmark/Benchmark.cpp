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

/// Times one piece of work, keeping the milliseconds for `reportTimes`.
template <class Work>
void timed(benchmark::State& state, std::vector<double>& milliseconds, Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  state.SetIterationTime(seconds.count());
  milliseconds.push_back(seconds.count() * 1000);
}

void reportTimes(benchmark::State& state, std::vector<double>& milliseconds) {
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

/// The same year over and over, since the game would shrink as its people die. It saves once a year, as by default.
void Turn(benchmark::State& state) {
  const std::string file = largestSave();
  Phone phone;
  std::vector<double> milliseconds;
  for ([[maybe_unused]] auto iteration : state) {
    if (milliseconds.size() % kTurnsInAYear == 0) {
      loadLargestGame(phone, file);
      玩家().设置自动存档序号(自动存档序号::每年);
    }
    timed(state, milliseconds, [&] {
      TimeManager::Instance->完成回合();
      phone.frame(Player::kFrame);
    });
  }
  reportTimes(state, milliseconds);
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
    if (auto* list = dynamic_cast<engine::List*>(&widget)) {
      benchmark::DoNotOptimize(describeRows(stage_, *list, 0, kRowsInView));
      for (size_t row = 0; row < std::min(kRowsInView, list->rowCount()); ++row) draw(list->row(row));
      return;
    }
    for (const auto& child : widget.children()) {
      if (child->isShown()) draw(*child);
    }
  }

 private:
  engine::Stage& stage_;
  std::unordered_map<engine::Widget::Id, uint32_t> revisions_;
};

/// The largest game, loaded, with a page that has drawn it.
struct LargestGame {
  const std::string file = largestSave();
  Phone phone;
  engine::Stage& stage = phone.stage();
  Page page{stage};

  LargestGame() {
    loadLargestGame(phone, file);
    page.draw(stage.root());
  }

  /// The shown button of that window with that caption.
  engine::Widget::Id buttonOf(engine::Widget& window, std::string_view caption) {
    for (engine::Widget* button : shownWidgets(window, engine::Kind::Button)) {
      const auto& face = button->children();
      if (!face.empty() && face.front()->kind() == engine::Kind::Text &&
          engine::plainText(static_cast<engine::Text&>(*face.front()).markup()) == caption)
        return stage.idOf(*button);
    }
    throw std::runtime_error("No such button");
  }
  engine::Widget::Id mainButton(std::string_view caption) {
    return buttonOf(GameUIManager::Instance->游戏主界面, caption);
  }

  /// Times one input, from the door until the page has what it draws; `before` sets the scene for each.
  template <class Before, class Input>
  void timeTap(benchmark::State& state, Before before, Input input) {
    std::vector<double> milliseconds;
    for ([[maybe_unused]] auto iteration : state) {
      before();
      phone.frame(Player::kFrame);
      page.draw(stage.root());
      timed(state, milliseconds, [&] {
        if (!input()) state.SkipWithError("The input was refused");
        phone.frame(Player::kFrame);
        page.draw(stage.root());
      });
    }
    reportTimes(state, milliseconds);
  }

  engine::Widget::Id familyTabs() { return stage.idOf(JiaZuManager::Instance->家族界面_列表关系选择框); }
  static constexpr auto kAllMembers = static_cast<int32_t>(JiaZuManager::列表关系名称表.size() - 1);
};

/// The tab with all 800 members, from the family panel's first tab.
void FamilyAll(benchmark::State& state) {
  LargestGame game;
  const auto family = game.mainButton("家族");
  const auto tabs = game.familyTabs();
  game.timeTap(
      state,
      [&] {
        if (!JiaZuManager::Instance->家族界面.isShown()) game.stage.tap(family);
        game.stage.choose(tabs, 0);
      },
      [&] { return game.stage.choose(tabs, LargestGame::kAllMembers); });
}
BENCHMARK(FamilyAll)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

/// Closing the family panel while it shows all 800 members.
void FamilyBack(benchmark::State& state) {
  LargestGame game;
  const auto family = game.mainButton("家族");
  const auto tabs = game.familyTabs();
  game.timeTap(
      state,
      [&] {
        game.stage.tap(family);
        game.stage.choose(tabs, LargestGame::kAllMembers);
      },
      [&] { return game.stage.back(); });
}
BENCHMARK(FamilyBack)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

/// The 500 officials, from the faction panel.
void Officials(benchmark::State& state) {
  LargestGame game;
  game.stage.tap(game.mainButton("势力"));
  game.phone.frame(Player::kFrame);
  engine::Window& faction = *game.stage.topWindow();
  const auto officials = game.buttonOf(faction, "官吏");
  game.timeTap(
      state,
      [&] {
        if (game.stage.topWindow() != &faction) game.stage.back();
      },
      [&] { return game.stage.tap(officials); });
}
BENCHMARK(Officials)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace

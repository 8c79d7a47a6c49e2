// The game as the page sees it.

#include <emscripten/bind.h>

#include "Platform/Web/BrowserPorts.h"
#include "Platform/Web/Describe.h"
#include "Scene/Game.h"

namespace {

using Id = engine::Widget::Id;

// The sign-in flag is set only in builds that define the macro; otherwise the settings keep their
// defaults.
构建设置 buildSettings() {
  构建设置 settings;
#ifdef QUORVANE_SIGN_IN
  settings.TapTap登录状态 = true;
#endif
  return settings;
}

// The page holds no pointers, only widget ids, which are looked up again on each call. Reading
// calls use `stage()`; calls that pass on something the user did go through `input()`, which has
// the panels laid out first.
class WebGame {
 public:
  // Numbers from the page arrive as doubles, so a seed is exact only up to 2^53, and it must not
  // be negative, since converting a negative double to an unsigned integer is undefined.
  explicit WebGame(const val& page)
      : random_(static_cast<uint64_t>(page["seed"].as<double>())),
        storage_(page["storage"]),
        host_(page["host"]),
        music_(page["music"]),
        effects_(page["effects"]) {}

  bool frame(float seconds) { return game_.engine().frame(seconds); }
  void layOutPanels() { game_.layOutPanels(); }
  // The waiting callback is game code, so the panels are made ready before it runs. The page's
  // outcome numbers must match the values of `Outcome`.
  void storageChanged(int ticket, int outcome) {
    input();
    storage_.complete(ticket, engine::Storage::Outcome{outcome});
  }

  Id root() { return stage().idOf(stage().root()); }
  uint32_t revision() { return stage().root().revision(); }
  std::string describe(Id id) { return ::describe(stage(), *stage().find(id)); }
  // An id that finds nothing, or finds a widget that isn't a list, gives an empty array, so the
  // cast is reached only for a real list.
  std::string rows(Id id, size_t from, size_t to) {
    engine::Widget* list = stage().find(id);
    return list && list->kind() == engine::Kind::List
               ? describeRows(stage(), static_cast<engine::List&>(*list), from, to)
               : "[]";
  }
  // 0 tells the page that no window is open.
  Id topWindow() { return stage().topWindow() ? stage().idOf(*stage().topWindow()) : 0; }
  size_t openWindows() { return stage().openWindows().size(); }

  bool tap(Id id) { return input().tap(id); }
  bool edit(Id id, const std::string& text) { return input().edit(id, text); }
  bool choose(Id id, int32_t option) { return input().choose(id, option); }
  bool slide(Id id, float value) { return input().slide(id, value); }
  bool back() { return input().back(); }
  bool pressKey(char key, Id focus) { return input().pressKey(key, focus); }

 private:
  engine::Stage& stage() { return game_.engine().stage(); }
  // Whatever the page passes on may open any panel, and it may come before those left for after the start screen.
  engine::Stage& input() {
    game_.layOutPanels();
    return stage();
  }

  // The ports are declared before `game_` because it is built from them. Members are destroyed in
  // reverse, so the game also goes before the ports it uses.
  engine::SeededRandom random_;
  BrowserClock clock_;
  BrowserStorage storage_;
  BrowserHost host_;
  BrowserAudioSource music_;
  BrowserAudioSource effects_;
  Game game_{{random_, clock_, storage_, host_, music_, effects_}, buildSettings(), Game::Panels::AfterStartScreen};
};

}  // namespace

// The quoted names are what the page's scripts call. Renaming a C++ method leaves them as they
// are, but changing a string here means changing the page too.
EMSCRIPTEN_BINDINGS(quorvane) {
  emscripten::class_<WebGame>("Game")
      .constructor<const val&>()
      .function("frame", &WebGame::frame)
      .function("layOutPanels", &WebGame::layOutPanels)
      .function("storageChanged", &WebGame::storageChanged)
      .function("root", &WebGame::root)
      .function("revision", &WebGame::revision)
      .function("describe", &WebGame::describe)
      .function("rows", &WebGame::rows)
      .function("topWindow", &WebGame::topWindow)
      .function("openWindows", &WebGame::openWindows)
      .function("tap", &WebGame::tap)
      .function("edit", &WebGame::edit)
      .function("choose", &WebGame::choose)
      .function("slide", &WebGame::slide)
      .function("back", &WebGame::back)
      .function("pressKey", &WebGame::pressKey);
}

#pragma once

#include "Tests/Support/Phone.h"

/// Plays as a person does: by what the topmost window shows, and through the engine's door.
///
/// Texts are compared without their colour tags. A frame passes after each action. An action that can't be done
/// throws, and the message shows the screen.
class Player {
 public:
  /// The length of the frame after an action.
  static constexpr float kFrame = 1.0F / 64;

  explicit Player(Phone& phone) : phone_(phone) {}

  Phone& phone() { return phone_; }

  /// Taps the first button or row that has this text or label; failing that, the first whose text contains it.
  Player& tap(std::string_view caption);
  /// Taps a row of the window's list, counted from 0.
  Player& tapRow(size_t row);
  /// Types into the window's only field.
  Player& type(std::string_view text);
  Player& type(std::string_view label, std::string_view text);
  /// Chooses the option, in the first dropdown or tabs that offer it. Like `tap`, it settles for a part of the text.
  Player& choose(std::string_view option);
  Player& slide(std::string_view label, float value);
  Player& confirm() { return tap("确定"); }
  Player& cancel() { return tap("取消"); }
  /// Presses Back, which must close something.
  Player& back();
  Player& press(char key);
  Player& wait(float seconds);
  /// Sits through the rewarded video that is playing; `toast` is then the grant's.
  Player& watchVideo();
  Player& skipVideo();
  /// Sits through the interstitial that is showing, and closes it.
  Player& closeInterstitial();

  /// From the start screen: 张青 of 河东, gifted in learning, on the main screen with no slot chosen.
  Player& createCharacter();
  /// From the main screen.
  Player& saveTo(int slot);
  /// From the main screen to the start screen, without saving.
  Player& leaveGame();
  /// From the start screen.
  Player& load(int slot);
  /// Ends turns on the main screen, waiting for saves and declining the gifts that come up. Stops at a death.
  Player& endTurns(int count = 1);

  /// Whether the topmost window shows the text.
  bool sees(std::string_view text) const;
  /// The topmost window's title.
  std::string title() const;
  /// Every text of the topmost window, one to a line.
  std::string screen() const;
  /// The text, entry or option that follows a label.
  std::string value(std::string_view label) const;
  /// Each row of the window's list, its cells joined by "|".
  std::vector<std::string> rows() const;
  bool seesDotOn(std::string_view caption) const;
  /// The last toast that the last action raised; empty if it raised none.
  std::string toast() const { return toasts_.empty() ? "" : toasts_.back(); }
  const std::vector<std::string>& toasts() const { return toasts_; }
  /// The main screen's log, one line after another, whatever lies on top of it.
  std::string log() const;

 private:
  engine::Window& top() const;
  engine::Widget& button(std::string_view caption) const;
  /// Ends an action that the engine took or refused.
  Player& acted(bool taken, std::string_view action);
  void expectWindow(std::string_view wanted) const;
  void passFrame(float seconds);
  [[noreturn]] void fail(std::string_view problem) const;

  Phone& phone_;
  std::vector<std::string> toasts_;
  std::weak_ptr<engine::Widget> lastToast_;
};

/// The shown widgets of one kind, in reading order.
std::vector<engine::Widget*> shownWidgets(engine::Widget& root, engine::Kind kind);

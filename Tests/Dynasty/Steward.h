#pragma once

#include "Tests/Support/Player.h"

/// A plain strategy that leads from a commoner's house to the throne.
///
/// It reads the stores but acts only through the player, and remembers nothing, so it plays a loaded game just as it
/// would have played the saved one. Each chore starts and ends on the main screen, and throws if the game refuses it.
class Steward {
 public:
  explicit Steward(Player& player) : player_(player) {}

  /// From the start screen: creates a scholar, takes office, and hands the routine to the automatic features.
  void foundTheHouse();
  /// Does the chores that are due, ends the turn, and sees to the succession if the head has died.
  void playTurn();

 private:
  void feedTheHousehold();
  void arrangeMarriages();
  void farm();
  void openWorkshop();
  void riseInRank();
  void declareIndependence();
  void wageWar();
  void appointGovernors();
  void passToTheYoungestSon();

  /// Watches the video that switches on a feature of the open panel.
  Player& automate(std::string_view feature);
  /// Throws unless the last action's toast tells of this outcome.
  Player& expect(std::string_view outcome);
  Player& confirm(std::string_view outcome);

  Player& player_;
};

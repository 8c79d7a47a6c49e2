/*
 * Plays a new game on a temporary phone and encodes its stores.
 */
#include "Tests/Saves/SampleSave.h"

#include "Scripts/Managers/SaveManager.h"

std::string SampleSave::file(Prepare prepare) {
  Phone phone;
  Player player(phone);
  prepare(player.createCharacter());
  return 编码存档(SaveManager::取自各库());
}

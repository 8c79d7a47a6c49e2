// Writes every sample save into a folder, for the browser tests.
// Usage: write_saves FOLDER

#include <filesystem>
#include <fstream>
#include <iostream>

#include "Scripts/Managers/SaveManager.h"
#include "Tests/Saves/SampleSave.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  for (const auto& [name, prepare] : SampleSave::all()) {
    const std::string file = SampleSave::file(prepare);
    if (!解码存档(file) || !(std::ofstream(folder / name, std::ios::binary) << file)) {
      std::cerr << "The sample " << name << " is not a valid game, or can't be written\n";
      return 1;
    }
  }
}

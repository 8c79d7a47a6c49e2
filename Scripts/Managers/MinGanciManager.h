#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

/// Keeps abuse and obscenity out of the names that the player types.
class MinGanciManager {
 public:
  static inline MinGanciManager* Instance = nullptr;

  MinGanciManager() { LoadSensitiveWords(); }

  /// Whether a listed word stands anywhere in the text, exactly as listed.
  bool 是否为敏感词(std::string_view input) const;

 private:
  /// Keyed by the bytes of UTF-8, in which a word can only match whole characters.
  struct TrieNode {
    std::map<char, std::unique_ptr<TrieNode>> Children;
    bool IsEnd = false;
  };

  /// Without its list the filter accepts every name.
  void LoadSensitiveWords();
  void 收录(std::string_view 词);
  bool 以敏感词开头(std::string_view 文本) const;

  TrieNode _root;
  size_t _minWordLength = SIZE_MAX;
};

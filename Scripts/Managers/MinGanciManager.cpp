/*
 * Loads a word list into a trie of bytes and searches a text for a listed word by trying each
 * start position in turn.
 */
#include "Scripts/Managers/MinGanciManager.h"

#include <algorithm>

#include "Engine/Ports.h"

bool MinGanciManager::是否为敏感词(std::string_view input) const {
  // An empty list leaves the minimum at SIZE_MAX, so the loop never runs.
  for (; input.size() >= _minWordLength; input.remove_prefix(1)) {
    if (以敏感词开头(input)) return true;
  }
  return false;
}

void MinGanciManager::LoadSensitiveWords() {
  const std::string 词表 = engine::Host::Instance->loadText("sensitive_words").value_or("");
  for (size_t 行首 = 0; 行首 < 词表.size();) {
    // The last line may lack a newline, and then ends at the end of the text.
    const size_t 行尾 = std::min(词表.find('\n', 行首), 词表.size());
    if (行尾 > 行首) 收录(std::string_view(词表).substr(行首, 行尾 - 行首));
    行首 = 行尾 + 1;
  }
}

void MinGanciManager::收录(std::string_view 词) {
  _minWordLength = std::min(_minWordLength, 词.size());
  TrieNode* 节点 = &_root;
  for (const char 字节 : 词) {
    std::unique_ptr<TrieNode>& 子节点 = 节点->Children[字节];
    if (!子节点) 子节点 = std::make_unique<TrieNode>();
    节点 = 子节点.get();
  }
  节点->IsEnd = true;
}

bool MinGanciManager::以敏感词开头(std::string_view 文本) const {
  const TrieNode* 节点 = &_root;
  for (const char 字节 : 文本) {
    const auto 子节点 = 节点->Children.find(字节);
    if (子节点 == 节点->Children.end()) return false;
    节点 = 子节点->second.get();
    if (节点->IsEnd) return true;
  }
  return false;
}

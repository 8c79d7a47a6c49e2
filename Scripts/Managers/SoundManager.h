/*
 * Starts the music on construction and plays short effects by number.
 */
#pragma once

#include <array>
#include <cstdint>

#include "Engine/Ports.h"

struct 音效序号 {
  enum : int32_t { 打开, 关闭 };
};

class SoundManager {
 public:
  static inline SoundManager* Instance = nullptr;
  /* In the order of 音效序号, whose values index it. */
  static constexpr std::array<std::string_view, 2> 音效列表{"open", "close"};

  engine::AudioSource& 音乐播放器;
  engine::AudioSource& 音效播放器;

  SoundManager(engine::AudioSource& 音乐, engine::AudioSource& 音效) : 音乐播放器(音乐), 音效播放器(音效) {
    音乐播放器.play("music");
  }

  /* A number outside the table, negative ones included, makes at() throw std::out_of_range. */
  void 播放音效(int32_t 序号) { 音效播放器.play(音效列表.at(static_cast<size_t>(序号))); }
};

#pragma once

#include <memory>
#include <string>

namespace engine {

// A sound; its length (seconds) is what headless playback waits for.
struct AudioClip {
  std::string name;
  float length = 0;
  std::string path;

  static std::shared_ptr<const AudioClip> Create(std::string name, float length, std::string path = {}) {
    return std::make_shared<const AudioClip>(AudioClip{std::move(name), length, std::move(path)});
  }
  // Length of a PCM WAV file from its header; 0 when it is not one.
  static float WavLength(const std::string& path);
};

}  // namespace engine

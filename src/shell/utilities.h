#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/random.h"
#include "engine/sprite.h"

class Utilities {
public:
  // Unbiased in-place shuffle (every order equally likely, an item may keep its place),
  // drawing from the engine's global random source. Lists of 0 or 1 items draw nothing.
  template <typename T>
  static void Shuffle(std::vector<T>& list) {
    engine::Random::Shuffle(std::span<T>(list));
  }

  // A sprite over the whole texture, pivot in the middle, 100 pixels per unit.
  static std::shared_ptr<engine::Sprite> CreateSpriteFromTexture(std::shared_ptr<const engine::Texture> texture);
  // A PNG or JPEG picture; none for anything else or a picture over the decoder's limits.
  static std::shared_ptr<engine::Texture> CreateTextureFromByteArray(std::span<const std::uint8_t> bytes);
  // True for the empty text or exactly "{}".
  static bool IsJsonNullOrEmpty(std::string_view text) { return text.empty() || text == "{}"; }
};

class AverageCalculator {
public:
  static double GetNewAverage(double currentAverage, double amountOfValues, double newValue) {
    return (currentAverage * amountOfValues + newValue) / (amountOfValues + 1);
  }
};

#pragma once

#include <utility>
#include <vector>

#include "engine/random.h"

class Utilities {
public:
  // Unbiased in-place shuffle (every order equally likely, an item may keep its place),
  // drawing from the engine's global random source. Lists of 0 or 1 items draw nothing.
  template <typename T>
  static void Shuffle(std::vector<T>& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) {
      const int j = engine::Random::Range(0, i + 1);
      if (j != i) std::swap(list[i], list[j]);
    }
  }
};

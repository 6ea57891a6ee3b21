#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/geometry.h"
#include "poker/round/hand_indicator.h"

namespace engine {
class Image;
}

// An evaluation label whose background takes a colour per category (white when none fits).
class ColorHandIndicator : public HandIndicator {
public:
  engine::Image* BgImage = nullptr;
  std::optional<std::map<EvalType, std::string>> _map;

  void Awake() override;
  void Show(const std::string& label, std::int32_t win, EvalType evalType,
            std::int32_t multiplier) override;
  // A new table each call; subclasses may give their own.
  virtual std::map<EvalType, std::string> WinColorMap() const;

  // "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a basic colour name; nothing otherwise.
  static std::optional<engine::Color> ParseHtmlColor(const std::string& text);
};

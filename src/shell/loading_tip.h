#pragma once

#include <string>
#include <vector>

#include "engine/component.h"

namespace engine {
class Text;
}

// The tip line of the loading screen: a random tip on tablets, nothing on phones.
class LoadingTip : public engine::Component {
public:
  bool displayInInitScene = true;
  engine::Text* tip = nullptr;
  std::vector<std::string> tips{
      "Bet Max to Level Up Faster!",
      "Click on the Bet Amount to Change Denominations",
      "Play Each Day to Earn Bigger Daily Bonuses",
      "Login with Facebook to Save Your Progress",
  };

  // A phone's shape (not a tablet).
  static bool IsSixteenByNineAspectRatio();

  // Empty on a phone; on a tablet one of the tips, drawn with the engine's random source.
  void ChangeTip();
  void OnEnable() override;

  std::unique_ptr<Component> Clone() const override { return CloneAs<LoadingTip>(); }
};

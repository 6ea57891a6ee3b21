#pragma once

#include "engine/event.h"
#include "keno/engine/keno_game_config.h"

// The eight-card screen's configuration: it pays from the bonus table while every card has a
// bet, from the eight-card table otherwise, and announces the table after every bet change.
class EightCardKenoGameConfig : public KenoGameConfig {
public:
  // Raised after every bet change, whether or not the table changed.
  static inline engine::Event<> OnPaytableChangedToBonus;

  EightCardKenoGameConfig() = default;
  // A copy starts without its subscription.
  EightCardKenoGameConfig(const EightCardKenoGameConfig& other) : KenoGameConfig(other) {}

  void OnEnable() override;
  void OnDisable() override;
  void OnBetChanged();

  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<EightCardKenoGameConfig>(); }

private:
  engine::Subscription betChanged_;
};

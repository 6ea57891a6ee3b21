#pragma once

#include <cstdint>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/scene_object.h"
#include "engine/text.h"

class State;
class Paytable;

// Asks for the maximum bet: shown while the total bet differs from the maximum total bet.
class HandBetNag : public engine::Component {
public:
  // Scene data.
  engine::SceneObject* containerObject = nullptr;
  engine::Text* label = nullptr;
  // The last known maximum total bet; 0 until the first paytable change has been read.
  std::int32_t maxBet = 0;

  static HandBetNag* Instance() { return instance_; }

  void OnEnable() override;
  void OnDisable() override;

  void OnPaytableChanged(Paytable* paytable);
  // Reads the maximum total bet and writes "PLAY <max> CREDITS".
  void GetMaxBet();
  void CheckNagStatus();
  void StateBegins(State* state);
  void SetNagEnabled(bool enabled);
  // Opacity of the nag's canvas group.
  void SetAlpha(float alpha);

  static constexpr float MaxBetReadDelay = 0.3f;

private:
  static inline HandBetNag* instance_ = nullptr;
  engine::Subscription paytable_, bet_, state_;
};

#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"

namespace engine {
class Sprite;
}

// The reel template's spin settings and the faces of its symbols. Published at creation.
class STInterfaceManager : public engine::Component {
public:
  using Picture = std::shared_ptr<const engine::Sprite>;

  // Scene values.
  // Distance an image moves down each frame while spinning (not scaled by the frame time).
  float reelSpinSpeed = 0.0f;
  // Seconds all reels spin at least before the first stop.
  float reelSpinTime = 0.0f;
  // Seconds of a segment's stop animation.
  float reelStopTime = 0.0f;
  // Start and stop the reels one after another, pausing after each.
  bool delayedReelSpin = false;
  float delayedReelSpinUpTime = 0.0f;
  float delayedReelSpinDownTime = 0.0f;
  // Its length bounds the random symbols (0 up to it).
  std::vector<Picture> symbolSprites;

  static STInterfaceManager* GetInstance() { return instance_; }
  static void ResetInstance() { instance_ = nullptr; }

  void Awake() override { instance_ = this; }
  void OnDestroy() override;

  // The card face of that evaluation index from the screen's card-sprite binding; empty
  // without a binding.
  virtual Picture GetSymbolSprite(int symbolIndex) const;

  float GetReelSpinSpeed() const { return reelSpinSpeed; }
  void SetReelSpinSpeed(float value) { reelSpinSpeed = value; }
  float GetReelSpinTime() const { return reelSpinTime; }
  void SetReelSpinTime(float value) { reelSpinTime = value; }
  float GetReelStopTime() const { return reelStopTime; }
  void SetReelStopTime(float value) { reelStopTime = value; }
  bool GetDelayedReelSpin() const { return delayedReelSpin; }
  void SetDelayedReelSpin(bool value) { delayedReelSpin = value; }
  float GetDelayedReelSpinUpTime() const { return delayedReelSpinUpTime; }
  void SetDelayedReelSpinUpTime(float value) { delayedReelSpinUpTime = value; }
  float GetDelayedReelSpinDownTime() const { return delayedReelSpinDownTime; }
  void SetDelayedReelSpinDownTime(float value) { delayedReelSpinDownTime = value; }
  const std::vector<Picture>& GetSymbolSprites() const { return symbolSprites; }

private:
  static inline STInterfaceManager* instance_ = nullptr;
};

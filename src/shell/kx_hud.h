#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/lifetime.h"
#include "engine/tween.h"

namespace engine {
class Camera;
class Prefab;
class Slider;
class Text;
}  // namespace engine

namespace Morrowick {

class KxHudResourceDisplay;

// A heads-up display: one display per named resource.
class KxHud : public engine::Component {
public:
  std::vector<KxHudResourceDisplay*> ResourceDisplays;
  // The first display of that exact name, or none.
  KxHudResourceDisplay* GetHudDisplayForResourceName(const std::string& name) const;
};

// Shows a 64-bit amount and can count to a new one.
class KxHudResourceDisplay : public engine::Component {
public:
  std::string ResourceName;
  std::int64_t Amount = 0;
  engine::SceneObject* DooberAnchor = nullptr;
  engine::Text* AmountLabel = nullptr;

  virtual std::int64_t tweenedAmount() const { return Amount; }
  // Stores the amount and shows it as plain decimal digits.
  virtual void tweenedAmount(std::int64_t amount);
  // Counts from the shown amount to this one over half a second.
  virtual void SetDisplayAmount(std::int64_t amount);
  virtual void SetAmount(std::int64_t amount) { tweenedAmount(amount); }

private:
  engine::Tween count_;
};

// The experience display: its amount changes no label.
class HudXpDisplay : public KxHudResourceDisplay {
public:
  engine::Text* LevelLabel = nullptr;
  engine::Slider* XpProgressBar = nullptr;
  std::int64_t tweenedAmount() const override { return Amount; }
  void tweenedAmount(std::int64_t amount) override { Amount = amount; }
};

class KxProgressBar : public engine::Component {};

// Floating texts that grow and fade in, rise and fade out, placed clear of the ones shown.
class KxFlyOffTextManager : public engine::Component {
public:
  std::shared_ptr<const engine::Prefab> FlyOffTextTemplate;
  float _height = 64;
  float _fadeInPoint = 0.333f;
  engine::Vector3 _localScale{1, 1, 1};

  void SpawnText(const std::string& text, engine::Vector3 worldPosition, float lifetime, engine::Color color);
  // The shown labels.
  const std::set<engine::Text*>& Labels() const { return _labels; }

  static constexpr int kMaxPlacementPasses = 21;

private:
  void CalculatePosition(engine::Text& label);
  // The displacement that puts the label below the first shown label it overlaps, if any.
  bool Collides(engine::Text& label, engine::Vector2& displacement);
  engine::Rectangle GetWorldBounds(engine::Text& label, float headroom);

  std::set<engine::Text*> _labels;
};

// Keeps a UI element over a moving world object, hiding its children while the object is off
// screen and scaling it with the camera's zoom.
class KxUIFollowTarget : public engine::Component {
public:
  engine::Vector3 Offset{};
  float MinScale = 0.5f;
  float MaxScale = 3.0f;

  engine::SceneObject* Target() const { return _target.Get(); }
  void SetTarget(engine::SceneObject* target);
  bool Visible() const { return _visible; }

  void Start() override;
  void LateUpdate() override;

private:
  engine::Weak<engine::SceneObject> _target;
  engine::Camera* _gameCamera = nullptr;
  engine::Camera* _UICamera = nullptr;
  engine::Vector3 _position{};
  bool _visible = true;
  engine::Vector3 _scaledOffset{};
};

// A fixed offset for followers of this object.
class KxUIFollowTargetUIOverride : public engine::Component {
public:
  std::int32_t X = 0;
  std::int32_t Y = 0;
};

}  // namespace Morrowick

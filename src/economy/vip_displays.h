#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "economy/vip_manager.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"
#include "shell/dialog.h"
#include "shell/dialog_buttons.h"
#include "engine/geometry.h"
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// Keeps the VIP animation and dialogs behind the purchase-complete dialog. Class-wide only.
class VIPManagerHelper {
public:
  static constexpr float SmallBufferTime = 0.3f;

  static void OpenExplanationDialog();
  static void ExplanationDialogClosed() { explanationDialogOpen_ = false; }
  static void OpenVIPTierIncreaseDialog();
  static void TierIncreaseDialogClosed() { tierIncreaseDialogOpen_ = false; }
  static void OpenSaveDataExplanationDialog();

  // Each waits, then calls done once.
  static engine::Routine WaitForPurchaseToComplete(std::function<void()> done);
  static engine::Routine WaitForPurchaseCompleteScreenToOpen(std::function<void()> done);
  static engine::Routine WaitForAnimationToStart(std::function<void()> done);
  static engine::Routine WaitForAnimationToComplete(std::function<void()> done);
  static engine::Routine WaitTierIncreaseDialogToClose(std::function<void()> done);

  static bool TierIncreaseDialogOpen() { return tierIncreaseDialogOpen_; }
  static bool ExplanationDialogOpen() { return explanationDialogOpen_; }
  static void ResetForTests();

private:
  static engine::Routine TierIncreaseSequence();
  static engine::Routine SaveDataSequence();
  static inline bool tierIncreaseDialogOpen_ = false;
  static inline bool explanationDialogOpen_ = false;
};

// The animated progress bar towards the next VIP tier.
class VIPTierFillBarDisplay : public engine::Component {
public:
  static inline bool IsAnyInstanceAnimating = false;
  static engine::Event<>& OnVisualTierChange();
  // Seconds the balance counts up beside a bar animation.
  static float AnimationDuration();
  static std::int32_t GetTierDifference(std::int32_t tierID, std::int32_t points);
  static float GetPointsAsBarValue(std::int64_t total, std::int32_t tierID);
  // For a 1-based tier number.
  static std::string TierText(std::int32_t tierNumber);
  static std::string PointsText(std::int64_t points, std::int64_t next, bool maxTier);
  static void ResetForTests();

  engine::Text* tierText = nullptr;
  engine::Text* pointsText = nullptr;
  engine::Image* fill = nullptr;
  engine::Button* button = nullptr;

  bool IsThisInstanceAnimating = false;
  std::int32_t tierIDCache = 0;
  std::int32_t pointsForNextTierCache = 0;
  std::deque<VIPManager::ValueChangeInformation> additionQueue;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Initialise();
  void OnPointsChanged(VIPManager::ValueChangeInformation info);
  void StartPointGainVisualisation(VIPManager::ValueChangeInformation info);
  void StopPointGainVisualisation();
  bool MaxTierVisualised() const;
  float FillAmount() const;

private:
  engine::Routine GainPointAnimation(VIPManager::ValueChangeInformation info);
  engine::Routine HandleDelayedAdditions();
  void VisuallyIncreaseTier(VIPManager::ValueChangeInformation info);
  void WritePoints(std::int64_t points);
  void SetFill(float value);

  static inline float animationDuration_ = 1.0f;
  engine::RoutineHandle animation_{};
  engine::Subscription pointsChanged_, saveLoaded_, loginChanged_, click_;
};

// Tells what the VIP programme gives.
class VIPExplanationDialog : public Dialog {
public:
  void OnBeforeClose() override;
};

// Congratulates on a new tier.
class VIPTierIncreaseDialog : public Dialog {
public:
  engine::Text* tierDisplay = nullptr;
  engine::Text* descriptionDisplay = nullptr;
  engine::Image* tierIconDisplay = nullptr;
  void Start() override;
  void OnBeforeClose() override;
  static std::string TierText(const VIPManager::Tier& tier);
  static std::string DescriptionText(const VIPManager::Tier& tier);
};

// Warns a guest that VIP progress lives on this device only.
class VIPSaveDataExplanationDialog : public Dialog {
public:
  engine::Button* logInButton = nullptr;
  void OnCreated() override;

private:
  engine::Subscription logIn_;
};

// The player's tier name in capitals ("PLATINUM"); empty at the first tier.
class VIPTierEffectsDisplay : public engine::Component {
public:
  engine::Text* text = nullptr;
  engine::Button* button = nullptr;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void SetInformation();
  static std::string TextFor(std::int32_t tierID);

private:
  engine::Subscription tierChange_, click_;
};

// The player's tier picture.
class VIPTierIconDisplay : public engine::Component {
public:
  engine::Image* image = nullptr;
  engine::SceneObject* vipIcon = nullptr;
  engine::SceneObject* tierIcon = nullptr;
  bool isProfileIcon = false;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void CheckIfVipTierIconEnabled();
  void SetImage();
  void OnVisualTierChange();
  // Alpha of the icon: hidden for a profile icon at the first tier.
  float Alpha() const { return alpha_; }

private:
  float alpha_ = 1.0f;
  engine::Subscription visualChange_, login_, tierChange_;
};

// One tier's column of the VIP table.
class VIPTableColumn : public engine::Component {
public:
  static constexpr engine::Color NormalColor{0, 0, 0, 1};
  static constexpr engine::Color HighlightedColor{0.5f, 0.5f, 0.5f, 1};

  engine::Text* nameText = nullptr;
  engine::Text* pointsText = nullptr;
  engine::Text* currentText = nullptr;
  engine::Text* wheelText = nullptr;
  engine::Text* purchaseText = nullptr;
  engine::Text* tierText = nullptr;
  engine::Image* tierIcon = nullptr;
  std::vector<engine::Image*> highlights;
  std::vector<engine::SceneObject*> sparkles;
  engine::SceneObject* locked = nullptr;
  bool CurrentTier = false;
  std::int32_t columnTier = 0;

  void Initialise(const std::string& name, std::int32_t tier, std::int32_t points, std::int32_t purchasePercent,
                  std::int32_t wheelPercent, const std::string& picture, bool current);
  void SetActive(bool state);
  static std::string PointsLabel(std::int32_t points);
};

// The table of tiers 1 to 7.
class VIPTable : public engine::Component {
public:
  std::function<VIPTableColumn&(engine::SceneObject& parent)> columnTemplate;
  std::vector<VIPTableColumn*> columns = std::vector<VIPTableColumn*>(8, nullptr);
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTierChanged(std::int32_t oldTier, std::int32_t newTier);

private:
  engine::Subscription tierChange_;
};

// Opens the VIP explanation.
class OpenVIPDialog : public OpenDialogButton {
public:
  void OpenDialogOfType() override { VIPManagerHelper::OpenExplanationDialog(); }
};

// Gives the button it sits on the explanation, then removes itself.
class VIPOpenExplanationDialogButton : public engine::Component {
public:
  void Start() override;

private:
  engine::Subscription click_;
};

// A developer control with no effect in the app: it removes its own object.
class VIPResetButton : public engine::Component {
public:
  void Start() override;
};

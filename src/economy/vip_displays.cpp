#include "economy/vip_displays.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "economy/purchase_complete_dialog.h"
#include "engine/button.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/text.h"
#include "engine/time.h"
#include "lobby/profile_dialogs.h"
#include "services/web/federated_user_system.h"
#include "shell/dialog_system.h"

namespace {

constexpr std::int32_t kTierCount = 8;

std::int32_t PointsToProgress(std::int32_t tier) {
  const auto& tiers = VIPManager::Tiers();
  return tiers[static_cast<std::size_t>(std::clamp(tier, 0, kTierCount - 1))].PointsToProgress;
}

// The sequences outlive the dialogs: they run on the VIP manager, or on the engine without one.
void Run(engine::Routine routine) {
  if (VIPManager* host = VIPManager::Instance())
    host->StartRoutine(std::move(routine));
  else
    engine::Engine::Instance().StartRoutine(std::move(routine));
}

engine::Routine WaitThen(engine::Until condition, std::function<void()> done, bool bufferAfter = false) {
  co_await engine::Seconds(VIPManagerHelper::SmallBufferTime);
  co_await condition;
  if (bufferAfter) co_await engine::Seconds(VIPManagerHelper::SmallBufferTime);
  if (done) done();
}

}  // namespace

// --- VIPManagerHelper

void VIPManagerHelper::OpenExplanationDialog() {
  if (!VIPManager::Enabled() || explanationDialogOpen_) return;
  explanationDialogOpen_ = true;
  DialogSystem::Push<VIPExplanationDialog>(DialogSystem::OpenMethod::Stack);
}

void VIPManagerHelper::OpenVIPTierIncreaseDialog() {
  if (VIPManager::Enabled()) Run(TierIncreaseSequence());
}

void VIPManagerHelper::OpenSaveDataExplanationDialog() {
  if (VIPManager::Enabled()) Run(SaveDataSequence());
}

engine::Routine VIPManagerHelper::WaitForPurchaseToComplete(std::function<void()> done) {
  return WaitThen(engine::Until([] { return !PurchaseCompleteDialog::PurchaseDialogOpen; }), std::move(done));
}

engine::Routine VIPManagerHelper::WaitForPurchaseCompleteScreenToOpen(std::function<void()> done) {
  return WaitThen(engine::Until([] { return PurchaseCompleteDialog::PurchaseDialogOpen; }), std::move(done), true);
}

engine::Routine VIPManagerHelper::WaitForAnimationToStart(std::function<void()> done) {
  return WaitThen(engine::Until([] { return VIPTierFillBarDisplay::IsAnyInstanceAnimating; }), std::move(done));
}

engine::Routine VIPManagerHelper::WaitForAnimationToComplete(std::function<void()> done) {
  return WaitThen(engine::Until([] { return !VIPTierFillBarDisplay::IsAnyInstanceAnimating; }), std::move(done));
}

engine::Routine VIPManagerHelper::WaitTierIncreaseDialogToClose(std::function<void()> done) {
  return WaitThen(engine::Until([] { return !tierIncreaseDialogOpen_; }), std::move(done));
}

engine::Routine VIPManagerHelper::TierIncreaseSequence() {
  co_await WaitForPurchaseToComplete({});
  co_await WaitForAnimationToComplete({});
  if (tierIncreaseDialogOpen_) co_return;
  tierIncreaseDialogOpen_ = true;
  DialogSystem::Push<VIPTierIncreaseDialog>(DialogSystem::OpenMethod::Stack);
}

engine::Routine VIPManagerHelper::SaveDataSequence() {
  co_await WaitForPurchaseToComplete({});
  co_await WaitForAnimationToComplete({});
  co_await WaitTierIncreaseDialogToClose({});
  DialogSystem::Push<VIPSaveDataExplanationDialog>(DialogSystem::OpenMethod::Stack);
}

void VIPManagerHelper::ResetForTests() {
  tierIncreaseDialogOpen_ = false;
  explanationDialogOpen_ = false;
}

// --- VIPTierFillBarDisplay

engine::Event<>& VIPTierFillBarDisplay::OnVisualTierChange() {
  static engine::Event<> event;
  return event;
}

void VIPTierFillBarDisplay::ResetForTests() {
  IsAnyInstanceAnimating = false;
  animationDuration_ = 1.0f;
}

float VIPTierFillBarDisplay::AnimationDuration() {
  return animationDuration_ * static_cast<float>(GetTierDifference(VIPManager::TierID(), VIPManager::Points()));
}

std::int32_t VIPTierFillBarDisplay::GetTierDifference(std::int32_t tierID, std::int32_t points) {
  if (tierID >= kTierCount) return 1;
  std::int32_t count = 0;
  for (std::int32_t tier = std::max(tierID, 0); tier < kTierCount && PointsToProgress(tier) < points; ++tier) ++count;
  return count == 0 ? 1 : count;
}

float VIPTierFillBarDisplay::GetPointsAsBarValue(std::int64_t total, std::int32_t tierID) {
  if (tierID >= kTierCount - 1) return 1.0f;
  const std::int64_t lower = tierID - 1 < 0 ? 0 : PointsToProgress(tierID - 1);
  const std::int64_t span = PointsToProgress(tierID) - lower;
  if (span <= 0) return 1.0f;
  return 100.0f / static_cast<float>(span) * static_cast<float>(total - lower) / 100.0f;
}

std::string VIPTierFillBarDisplay::TierText(std::int32_t tierNumber) {
  if (tierNumber <= 1) return "";
  return VIPManager::Tiers()[static_cast<std::size_t>(std::min(tierNumber - 1, kTierCount - 1))].Name + " VIP TIER";
}

std::string VIPTierFillBarDisplay::PointsText(std::int64_t points, std::int64_t next, bool maxTier) {
  return std::to_string(points) + "/" + std::to_string(maxTier ? points : next);
}

bool VIPTierFillBarDisplay::MaxTierVisualised() const { return tierIDCache >= kTierCount - 1; }

float VIPTierFillBarDisplay::FillAmount() const { return fill ? fill->FillAmount() : 0.0f; }

void VIPTierFillBarDisplay::Start() {
  if (!VIPManager::Enabled()) {
    Object().Destroy();
    return;
  }
  if (button) click_ = button->onClick.Subscribe([] { VIPManagerHelper::OpenExplanationDialog(); });
  Initialise();
}

void VIPTierFillBarDisplay::OnEnable() {
  if (!VIPManager::Enabled()) return;
  pointsChanged_ = VIPManager::OnPointsChanged().Subscribe([this](VIPManager::ValueChangeInformation info) { OnPointsChanged(info); });
  saveLoaded_ = VIPManager::OnLocalSaveDataLoaded().Subscribe([this] { Initialise(); });
  loginChanged_ = FederatedUserSystem::OnLoginStateChange().Subscribe([this] { Initialise(); });
}

void VIPTierFillBarDisplay::OnDisable() {
  pointsChanged_ = {};
  saveLoaded_ = {};
  loginChanged_ = {};
  if (IsThisInstanceAnimating) StopPointGainVisualisation();
}

void VIPTierFillBarDisplay::Initialise() {
  tierIDCache = VIPManager::TierID();
  pointsForNextTierCache = PointsToProgress(tierIDCache);
  if (tierText) tierText->SetText(TierText(tierIDCache + 1));
  WritePoints(VIPManager::Points());
  SetFill(GetPointsAsBarValue(VIPManager::Points(), tierIDCache));
}

void VIPTierFillBarDisplay::WritePoints(std::int64_t points) {
  if (pointsText) pointsText->SetText(PointsText(points, pointsForNextTierCache, MaxTierVisualised()));
}

void VIPTierFillBarDisplay::SetFill(float value) {
  if (fill) fill->SetFillAmount(value);
}

void VIPTierFillBarDisplay::OnPointsChanged(VIPManager::ValueChangeInformation info) {
  StartRoutine(VIPManagerHelper::WaitForPurchaseCompleteScreenToOpen([this, info] {
    if (IsThisInstanceAnimating)
      additionQueue.push_back(info);
    else
      StartPointGainVisualisation(info);
  }));
}

void VIPTierFillBarDisplay::StartPointGainVisualisation(VIPManager::ValueChangeInformation info) {
  IsAnyInstanceAnimating = true;
  IsThisInstanceAnimating = true;
  animation_ = StartRoutine(GainPointAnimation(info));
}

engine::Routine VIPTierFillBarDisplay::GainPointAnimation(VIPManager::ValueChangeInformation info) {
  const std::int64_t current = info.OldValue;
  const std::int32_t threshold = PointsToProgress(tierIDCache);
  const std::int64_t target = info.NewValue < threshold ? info.NewValue : threshold;
  animationDuration_ = 1.0f / static_cast<float>(GetTierDifference(tierIDCache, static_cast<std::int32_t>(target)));
  const float startFill = FillAmount();
  const float endFill = GetPointsAsBarValue(target, tierIDCache);
  float elapsed = 0.0f;
  while (elapsed < animationDuration_) {
    co_await engine::NextFrame();
    elapsed = std::min(animationDuration_, elapsed + engine::Time::DeltaTime());
    const float part = elapsed / animationDuration_;
    WritePoints(current + static_cast<std::int64_t>(static_cast<float>(target - current) * part));
    SetFill(startFill + (endFill - startFill) * part);
  }
  if (target >= pointsForNextTierCache) {
    VisuallyIncreaseTier(info);
  } else {
    StopPointGainVisualisation();
    StartRoutine(HandleDelayedAdditions());
  }
}

void VIPTierFillBarDisplay::VisuallyIncreaseTier(VIPManager::ValueChangeInformation info) {
  ++tierIDCache;
  if (MaxTierVisualised()) {
    const std::int64_t top = PointsToProgress(tierIDCache - 1);
    if (pointsText) pointsText->SetText(PointsText(top, top, true));
    StopPointGainVisualisation();
    return;
  }
  pointsForNextTierCache = PointsToProgress(tierIDCache);
  if (tierText) tierText->SetText(TierText(tierIDCache + 1));
  SetFill(0.0f);
  VIPManagerHelper::OpenVIPTierIncreaseDialog();
  OnVisualTierChange().Raise();
  StartPointGainVisualisation({PointsToProgress(tierIDCache - 1), info.NewValue});
}

void VIPTierFillBarDisplay::StopPointGainVisualisation() {
  animation_ = {};
  IsAnyInstanceAnimating = false;
  IsThisInstanceAnimating = false;
}

engine::Routine VIPTierFillBarDisplay::HandleDelayedAdditions() {
  co_await VIPManagerHelper::WaitForAnimationToComplete({});
  if (additionQueue.empty()) co_return;
  const VIPManager::ValueChangeInformation next = additionQueue.front();
  additionQueue.pop_front();
  StartPointGainVisualisation(next);
}

// --- Dialogs

void VIPExplanationDialog::OnBeforeClose() {
  Dialog::OnBeforeClose();
  VIPManagerHelper::ExplanationDialogClosed();
}

std::string VIPTierIncreaseDialog::TierText(const VIPManager::Tier& tier) {
  return "Congratulations you are now in the\n" + tier.Name + " VIP tier!";
}

std::string VIPTierIncreaseDialog::DescriptionText(const VIPManager::Tier& tier) {
  return fmt::format("You now receive {0}% extra coins on purchases and {1}% extra coins on your daily wheel spin.",
                     tier.PercentageIncreaseOnPurchases, tier.PercentageIncreaseOnWheelSpin);
}

void VIPTierIncreaseDialog::Start() {
  const VIPManager::Tier tier = VIPManager::CurrentTier();
  if (tierDisplay) tierDisplay->SetText(TierText(tier));
  if (descriptionDisplay) descriptionDisplay->SetText(DescriptionText(tier));
}

void VIPTierIncreaseDialog::OnBeforeClose() {
  Dialog::OnBeforeClose();
  VIPManagerHelper::TierIncreaseDialogClosed();
}

void VIPSaveDataExplanationDialog::OnCreated() {
  Dialog::OnCreated();
  if (!logInButton) return;
  logIn_ = logInButton->onClick.Subscribe([this] {
    DialogSystem::OpenProfileDialog(ProfilePage::Profile);
    Close();
  });
}

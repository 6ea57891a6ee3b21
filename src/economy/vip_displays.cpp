/*
 * Shows the player's VIP standing: a progress bar, tier name, icon, table of tiers and the dialogs
 * around them. A change of points waits for the purchase-complete dialog to open, then the bar
 * animates one tier at a time, raising a shared event as it passes from one tier to the next.
 * Dialog sequences run beside it and wait on static flags for the purchase dialog, a moving bar
 * and an open tier dialog, so whoever sets a flag must also clear it. The bar keeps its own tier,
 * which can lag behind the VIP manager while it catches up.
 */
#include "economy/vip_displays.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "economy/purchase_complete_dialog.h"
#include "engine/button.h"
#include "engine/engine.h"
#include "engine/formats.h"
#include "engine/image.h"
#include "engine/text.h"
#include "engine/time.h"
#include "services/web/federated_user_system.h"
#include "shell/addressable_utilities.h"
#include "shell/dialog_system.h"

namespace {

// Tiers are indexed 0 to 7. The clamps below guard against this number and not against the real
// size of VIPManager::Tiers(), so that table needs at least eight entries.
constexpr std::int32_t kTierCount = 8;

// Gives the points at which a tier ends and the next begins, so tier n starts at
// PointsToProgress(n - 1). Out-of-range tiers use the nearest end: -1 reads tier 0 and 9 reads
// tier 7.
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

// The first pause gives whatever was just started time to set its flag; without it, a condition
// such as "no bar is moving" could pass before the bar had begun. The arguments are taken by value
// because the coroutine keeps them in its frame after the caller has returned. An empty done is
// allowed, and the sequences below use it to wait without a callback.
engine::Routine WaitThen(engine::Until condition, std::function<void()> done, bool bufferAfter = false) {
  co_await engine::Seconds(VIPManagerHelper::SmallBufferTime);
  co_await condition;
  if (bufferAfter) co_await engine::Seconds(VIPManagerHelper::SmallBufferTime);
  if (done) done();
}

}  // namespace

// --- VIPManagerHelper

void VIPManagerHelper::OpenExplanationDialog() {
  // The flag stops a second tap from stacking another copy. It is cleared when the dialog closes.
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

// Adds a second pause of 0.3 seconds after the dialog has opened, before the callback runs.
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
  // Tested after the waits, not when the sequence starts. A gain that crosses two tiers can start
  // two sequences that both wait for the bar; the first to resume sets the flag and opens the
  // dialog, and the second finds it set and ends.
  if (tierIncreaseDialogOpen_) co_return;
  tierIncreaseDialogOpen_ = true;
  DialogSystem::Push<VIPTierIncreaseDialog>(DialogSystem::OpenMethod::Stack);
}

engine::Routine VIPManagerHelper::SaveDataSequence() {
  co_await WaitForPurchaseToComplete({});
  co_await WaitForAnimationToComplete({});
  // Keeps this dialog behind the congratulation. The pause at the start of this wait lets a tier
  // sequence released by the same end of animation set its flag before it is tested.
  co_await WaitTierIncreaseDialogToClose({});
  DialogSystem::Push<VIPSaveDataExplanationDialog>(DialogSystem::OpenMethod::Stack);
}

void VIPManagerHelper::ResetForTests() {
  tierIncreaseDialogOpen_ = false;
  explanationDialogOpen_ = false;
}

// --- VIPTierFillBarDisplay

engine::Event<>& VIPTierFillBarDisplay::OnVisualTierChange() {
  // Created on first use and shared by all bars, so listeners can subscribe whatever the order of
  // static initialisation.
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

// Counts the tier ends lying strictly below points, starting at tierID, and returns at least 1
// because callers divide by the result. With ends at 100, 300 and 600, 400 points from tier 0 give
// 2, while exactly 300 give 1.
std::int32_t VIPTierFillBarDisplay::GetTierDifference(std::int32_t tierID, std::int32_t points) {
  if (tierID >= kTierCount) return 1;
  std::int32_t count = 0;
  for (std::int32_t tier = std::max(tierID, 0); tier < kTierCount && PointsToProgress(tier) < points; ++tier) ++count;
  return count == 0 ? 1 : count;
}

// Measures the total within its own tier, where 0 is the previous tier's end and 1 is this tier's
// end. With ends at 100 and 300, a total of 150 gives 50 of 200, or 0.25. The last tier and an
// empty span give a full bar, which also avoids dividing by zero. The result is not clamped, so a
// total outside the tier falls outside 0 to 1.
float VIPTierFillBarDisplay::GetPointsAsBarValue(std::int64_t total, std::int32_t tierID) {
  if (tierID >= kTierCount - 1) return 1.0f;
  const std::int64_t lower = tierID - 1 < 0 ? 0 : PointsToProgress(tierID - 1);
  const std::int64_t span = PointsToProgress(tierID) - lower;
  if (span <= 0) return 1.0f;
  return 100.0f / static_cast<float>(span) * static_cast<float>(total - lower) / 100.0f;
}

// Takes tier index plus one, so 3 names Tiers()[2]. The first tier has no text, and numbers past
// the end use the last name.
std::string VIPTierFillBarDisplay::TierText(std::int32_t tierNumber) {
  if (tierNumber <= 1) return "";
  return VIPManager::Tiers()[static_cast<std::size_t>(std::min(tierNumber - 1, kTierCount - 1))].Name + " VIP TIER";
}

std::string VIPTierFillBarDisplay::PointsText(std::int64_t points, std::int64_t next, bool maxTier) {
  return std::to_string(points) + "/" + std::to_string(maxTier ? points : next);
}

// Goes by the tier the bar shows, not the manager's, so it turns true when the animation gets
// there.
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

// The handlers capture this, so their subscriptions are held just while the bar is enabled and
// dropped in OnDisable.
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
  // The shared flag may belong to another bar, so an idle bar must leave it alone. A moving bar
  // has to clear it on the way out, because the dialog sequences wait for it.
  if (IsThisInstanceAnimating) StopPointGainVisualisation();
}

void VIPTierFillBarDisplay::Initialise() {
  // The two caches come first, since WritePoints takes both the next threshold and the
  // maximum-tier test from them.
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
  // The change is captured by value because the callback runs after this method has returned.
  // Whether to queue is decided at that moment, so of two changes waiting together the first
  // starts the bar and the second joins the queue.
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

// Animates one segment, which stops at the end of the shown tier even if the gain goes further.
// With ends at 100 and 300, a gain from 50 to 350 runs 50 to 100, then 100 to 300, then 300 to
// 350, with VisuallyIncreaseTier starting each following segment.
engine::Routine VIPTierFillBarDisplay::GainPointAnimation(VIPManager::ValueChangeInformation info) {
  const std::int64_t current = info.OldValue;
  const std::int32_t threshold = PointsToProgress(tierIDCache);
  const std::int64_t target = info.NewValue < threshold ? info.NewValue : threshold;
  animationDuration_ = 1.0f / static_cast<float>(GetTierDifference(tierIDCache, static_cast<std::int32_t>(target)));
  // Starts from the fill now on screen and not from the old points, so the bar moves on without a
  // jump.
  const float startFill = FillAmount();
  const float endFill = GetPointsAsBarValue(target, tierIDCache);
  float elapsed = 0.0f;
  while (elapsed < animationDuration_) {
    co_await engine::NextFrame();
    // Capping the elapsed time makes the last part exactly 1, so a long frame cannot carry the bar
    // past its target.
    elapsed = std::min(animationDuration_, elapsed + engine::Time::DeltaTime());
    const float part = elapsed / animationDuration_;
    WritePoints(current + static_cast<std::int64_t>(static_cast<float>(target - current) * part));
    SetFill(startFill + (endFill - startFill) * part);
  }
  // Landing exactly on the threshold also raises the tier. The next segment then runs from the
  // threshold to itself and leaves the points unchanged.
  if (target >= pointsForNextTierCache) {
    VisuallyIncreaseTier(info);
  } else {
    // The stop must come first: the delayed additions wait for the shared flag to fall, and this
    // is what lowers it.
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
  // The next segment reads the current fill as its start, so the bar must be emptied before that
  // segment begins.
  SetFill(0.0f);
  VIPManagerHelper::OpenVIPTierIncreaseDialog();
  OnVisualTierChange().Raise();
  // The rest of the gain starts at the threshold just passed and keeps the final value. The shared
  // flag stays up between segments, which holds the tier dialog back until the whole gain has been
  // shown.
  StartPointGainVisualisation({PointsToProgress(tierIDCache - 1), info.NewValue});
}

void VIPTierFillBarDisplay::StopPointGainVisualisation() {
  animation_ = {};
  IsAnyInstanceAnimating = false;
  IsThisInstanceAnimating = false;
}

// Takes one queued change after waiting for every bar to rest. A segment that ends below its
// threshold starts this routine again, so the queue empties one change at a time.
engine::Routine VIPTierFillBarDisplay::HandleDelayedAdditions() {
  co_await VIPManagerHelper::WaitForAnimationToComplete({});
  if (additionQueue.empty()) co_return;
  // Copied before the pop, which would otherwise leave a reference to a removed element.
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
  // A copy, because the picture arrives later. The texts are set in the same callback, so they
  // appear together with the picture, and they are still written when no sprite comes back.
  const VIPManager::Tier tier = VIPManager::CurrentTier();
  StartRoutine(AddressableUtilities::LoadAssetReferenceAsync<engine::Sprite>(
      tier.SpriteAssetReferencePath, [this, tier](std::shared_ptr<engine::Sprite> sprite, engine::LoadHandle) {
        if (tierDisplay) tierDisplay->SetText(TierText(tier));
        if (tierIconDisplay && sprite) tierIconDisplay->sprite = sprite;
        if (descriptionDisplay) descriptionDisplay->SetText(DescriptionText(tier));
      }));
}

void VIPTierIncreaseDialog::OnBeforeClose() {
  Dialog::OnBeforeClose();
  // Releases the save-data sequence waiting for this dialog and lets a later tier gain open it
  // again.
  VIPManagerHelper::TierIncreaseDialogClosed();
}

void VIPSaveDataExplanationDialog::OnCreated() {
  Dialog::OnCreated();
  if (!logInButton) return;
  logIn_ = logInButton->onClick.Subscribe([this] {
    DialogSystem::OpenProfileDialog();
    Close();
  });
}

// --- Tier effects, icon and table

namespace {

std::string Upper(std::string text) {
  // The cast to unsigned char is needed because std::toupper is undefined for negative values,
  // which a plain char can hold for non-ASCII bytes.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

// Takes the zero-based tier index, unlike the bar's TierText, which takes the index plus one.
std::string VIPTierEffectsDisplay::TextFor(std::int32_t tierID) {
  if (tierID <= 0) return "";
  return Upper(VIPManager::Tiers()[static_cast<std::size_t>(std::min(tierID, kTierCount - 1))].Name);
}

void VIPTierEffectsDisplay::Start() {
  if (!VIPManager::Enabled()) {
    Object().Destroy();
    return;
  }
  if (button) click_ = button->onClick.Subscribe([] { VIPManagerHelper::OpenExplanationDialog(); });
  SetInformation();
}

void VIPTierEffectsDisplay::OnEnable() {
  // The bar's event gives the moment to refresh, but the name comes from the manager, so it can
  // already be the final tier while the bar has steps left.
  tierChange_ = VIPTierFillBarDisplay::OnVisualTierChange().Subscribe([this] { SetInformation(); });
}

void VIPTierEffectsDisplay::OnDisable() { tierChange_ = {}; }

void VIPTierEffectsDisplay::SetInformation() {
  if (text) text->SetText(TextFor(VIPManager::TierID()));
}

void VIPTierIconDisplay::Start() {
  if (!VIPManager::Enabled()) {
    Object().Destroy();
    return;
  }
  CheckIfVipTierIconEnabled();
}

void VIPTierIconDisplay::OnEnable() {
  visualChange_ = VIPTierFillBarDisplay::OnVisualTierChange().Subscribe([this] { OnVisualTierChange(); });
  login_ = FederatedUserSystem::OnLoginStateChange().Subscribe([this] { CheckIfVipTierIconEnabled(); });
  tierChange_ = VIPManager::OnTierChanged().Subscribe([this](VIPManager::ValueChangeInformation) { CheckIfVipTierIconEnabled(); });
}

void VIPTierIconDisplay::OnDisable() {
  visualChange_ = {};
  login_ = {};
  tierChange_ = {};
}

void VIPTierIconDisplay::CheckIfVipTierIconEnabled() {
  // Only a profile icon at tier 0 is hidden. The value is kept even without an image, so Alpha()
  // still answers.
  alpha_ = VIPManager::TierID() == 0 && isProfileIcon ? 0.0f : 1.0f;
  if (image) image->color.a = alpha_;
  SetImage();
}

void VIPTierIconDisplay::SetImage() {
  const bool firstTier = VIPManager::TierID() == 0;
  // Exactly one of the two objects is meant to show. The first tier uses the plain icon and
  // returns before any picture is loaded.
  if (vipIcon) vipIcon->SetActive(firstTier);
  if (tierIcon) tierIcon->SetActive(!firstTier);
  if (firstTier) return;
  StartRoutine(AddressableUtilities::LoadAssetReferenceAsync<engine::Sprite>(
      VIPManager::CurrentTier().SpriteAssetReferencePath, [this](std::shared_ptr<engine::Sprite> sprite, engine::LoadHandle) {
        if (image && sprite) image->sprite = sprite;
      }));
}

void VIPTierIconDisplay::OnVisualTierChange() {
  SetImage();
  // The picture is requested at once, while this step to full opacity waits until no bar is
  // moving.
  StartRoutine(VIPManagerHelper::WaitForAnimationToComplete([this] {
    alpha_ = 1.0f;
    if (image) image->color.a = 1.0f;
  }));
}

std::string VIPTableColumn::PointsLabel(std::int32_t points) {
  return engine::Format::Number(static_cast<std::int64_t>(points)) + "\nVIP PTS";
}

void VIPTableColumn::Initialise(const std::string& name, std::int32_t tier, std::int32_t points,
                                std::int32_t purchasePercent, std::int32_t wheelPercent, const std::string& picture,
                                bool current) {
  // The fields are filled when the picture load calls back, so the strings are captured by value;
  // the references passed in may be gone by then.
  StartRoutine(AddressableUtilities::LoadAssetReferenceAsync<engine::Sprite>(
      picture, [=, this](std::shared_ptr<engine::Sprite> sprite, engine::LoadHandle) {
        // Must be set before SetActive below, which compares it with the player's tier.
        columnTier = tier;
        if (tierIcon && sprite) tierIcon->sprite = sprite;
        if (nameText) nameText->SetText(name);
        if (pointsText) pointsText->SetText(PointsLabel(points));
        if (currentText) currentText->SetText("");
        if (wheelText) wheelText->SetText("+" + std::to_string(wheelPercent) + "%");
        if (purchaseText) purchaseText->SetText("+" + std::to_string(purchasePercent) + "%");
        if (tierText) tierText->SetText("TIER " + std::to_string(tier));
        SetActive(current);
      }));
}

// Being current and being reached are separate. For a player at tier 3, column 3 is highlighted,
// column 2 is unlocked but plain, and column 5 shows its lock and a half-transparent icon. Entries
// in highlights and sparkles are used without a null check, so they must be valid.
void VIPTableColumn::SetActive(bool state) {
  const bool reached = VIPManager::TierID() >= columnTier;
  CurrentTier = state;
  if (currentText) currentText->SetText(state ? "(CURRENT)" : "");
  for (engine::Image* highlight : highlights) highlight->color = state ? HighlightedColor : NormalColor;
  for (engine::SceneObject* sparkle : sparkles) sparkle->SetActive(state);
  if (locked) locked->SetActive(!reached);
  if (tierIcon) tierIcon->color.a = reached ? 1.0f : 0.5f;
}

void VIPTable::Start() {
  if (!VIPManager::Enabled()) {
    Object().Destroy();
    return;
  }
  if (!columnTemplate) return;
  // Tier 0 gets no column, so slot 0 stays null and the slot number equals the tier. The points
  // shown are the end of the tier before, which is where tier n begins.
  for (std::int32_t n = 1; n <= 7; ++n) {
    const VIPManager::Tier& tier = VIPManager::Tiers()[static_cast<std::size_t>(n)];
    VIPTableColumn& column = columnTemplate(Object());
    column.Initialise(Upper(tier.Name), n, PointsToProgress(n - 1), tier.PercentageIncreaseOnPurchases,
                      tier.PercentageIncreaseOnWheelSpin, tier.SpriteAssetReferencePath, n == VIPManager::TierID());
    columns[static_cast<std::size_t>(n)] = &column;
  }
}

void VIPTable::OnEnable() {
  tierChange_ = VIPManager::OnTierChanged().Subscribe(
      [this](VIPManager::ValueChangeInformation info) { OnTierChanged(info.OldValue, info.NewValue); });
}

void VIPTable::OnDisable() { tierChange_ = {}; }

void VIPTable::OnTierChanged(std::int32_t oldTier, std::int32_t newTier) {
  // Gives null for tier 0, for numbers past the table and for columns not built, so a move from
  // tier 0 to 1 touches just column 1.
  const auto column = [this](std::int32_t tier) -> VIPTableColumn* {
    return tier >= 1 && tier < static_cast<std::int32_t>(columns.size()) ? columns[static_cast<std::size_t>(tier)] : nullptr;
  };
  // The old column is switched off first, so if both numbers are the same the column ends up
  // marked.
  if (VIPTableColumn* old = column(oldTier)) old->SetActive(false);
  if (VIPTableColumn* current = column(newTier)) current->SetActive(true);
}

void VIPOpenExplanationDialogButton::Start() {
  if (!VIPManager::Enabled()) {
    Object().Destroy();
    return;
  }
  // Stays on to hold the button's action: an event keeps a handler only while its subscription lives.
  if (auto* button = GetComponent<engine::Button>())
    click_ = button->onClick.Subscribe([] { VIPManagerHelper::OpenExplanationDialog(); });
}

// Removes the object whether or not the VIP programme is enabled.
void VIPResetButton::Start() { Object().Destroy(); }

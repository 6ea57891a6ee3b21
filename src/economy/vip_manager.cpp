/*
 * Keeps the player's VIP tier and points, and carries them between memory, the guest's file and
 * the signed-in account. Bought points enter a pending list and are stored at once, while the
 * shown points follow when a routine's wait ends or the host goes away. Stored values are
 * therefore shown points plus pending ones, and a pending entry must leave the list in the same
 * step that adds it to the shown points. Loading or a login change replaces the shown values and
 * empties the list, because the stored record already includes it. Displays learn of changes
 * through the three events.
 */
#include "economy/vip_manager.h"

#include <algorithm>
#include <limits>

#include "engine/paths.h"
#include "engine/time.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/web/federated_user_system.h"
#include "shell/app_constants.h"
#include "shell/log_manager.h"

namespace {
constexpr float BufferSeconds = 0.3f;
}

// A default record is a snapshot of the current tier and points, not zeros.
VIPManager::VIPSaveData::VIPSaveData() : tierID(VIPManager::TierID()), points(VIPManager::Points()) {}

void to_json(nlohmann::json& json, const VIPManager::VIPSaveData& data) {
  json = nlohmann::json{{"tierID", data.tierID}, {"points", data.points}};
}

void from_json(const nlohmann::json& json, VIPManager::VIPSaveData& data) {
  // at() throws when a key is absent; a silent default would keep the values the constructor
  // copied from memory.
  data.tierID = json.at("tierID").get<std::int32_t>();
  data.points = json.at("points").get<std::int32_t>();
}

// PointsToProgress is the total at which a tier is left, so Gold begins at Silver's 500 and ends
// at 2500. The 0 of the last tier is no limit: the lookups treat that tier separately.
const std::array<VIPManager::Tier, 8>& VIPManager::Tiers() {
  static const std::string prefix(AssetReferenceFilePathPrefix);
  static const std::array<Tier, 8> tiers = {{
      {"Silver", 500, 0, 0, prefix + "Gold.png"},
      {"Gold", 2500, 25, 10, prefix + "Gold.png"},
      {"Platinum", 10000, 50, 20, prefix + "Platinum.png"},
      {"Sapphire", 50000, 100, 30, prefix + "Sapphire.png"},
      {"Emerald", 250000, 175, 40, prefix + "Emerald.png"},
      {"Ruby", 750000, 250, 50, prefix + "Ruby.png"},
      {"Diamond", 2500000, 325, 75, prefix + "Diamond.png"},
      {"Black Diamond", 0, 400, 100, prefix + "BlackDiamond.png"},
  }};
  return tiers;
}

std::string VIPManager::VIPLocalSaveSystem::FilePath() {
  static const std::string path = (engine::Paths::UserData() / "VIPSaveData").string();
  return path;
}

namespace {

// In field order, as the file has always held it.
std::string LocalText(const VIPManager::VIPSaveData& data) {
  // Plain nlohmann::json sorts its keys, which would put "points" before "tierID"; ordered_json
  // keeps the order written here.
  return nlohmann::ordered_json{{"tierID", data.tierID}, {"points", data.points}}.dump();
}

}  // namespace

void VIPManager::VIPLocalSaveSystem::SaveLocally() { WriteString(FilePath(), LocalText(StoredRecord())); }

void VIPManager::VIPLocalSaveSystem::StageLocally() { StageString(FilePath(), LocalText(StoredRecord())); }

bool VIPManager::VIPLocalSaveSystem::LoadLocally() {
  const auto data = LoadClass<VIPSaveData>(FilePath());
  if (!data) return false;
  LocalSaveDataLoaded(*data);
  return true;
}

void VIPManager::VIPLocalSaveSystem::DeleteLocally() { Delete(FilePath()); }

engine::Event<VIPManager::ValueChangeInformation>& VIPManager::OnPointsChanged() {
  static engine::Event<ValueChangeInformation> event;
  return event;
}

engine::Event<VIPManager::ValueChangeInformation>& VIPManager::OnTierChanged() {
  static engine::Event<ValueChangeInformation> event;
  return event;
}

engine::Event<>& VIPManager::OnLocalSaveDataLoaded() {
  static engine::Event<> event;
  return event;
}

bool VIPManager::Enabled() {
  return AppConstants::FeatureEnabled::VIP() && RemoteConfigManager::GetFeatureEnabled("vip_system", false);
}

void VIPManager::TierID(std::int32_t value) {
  const std::int32_t old = tierID_;
  const std::int32_t last = static_cast<std::int32_t>(Tiers().size()) - 1;
  // A damaged file may hold a tier below the table.
  tierID_ = std::clamp(value, 0, last);
  // Raised after the assignment, so a handler that reads TierID() sees the new tier.
  OnTierChanged().Raise(ValueChangeInformation(old, tierID_));
}

void VIPManager::Points(std::int32_t value) {
  const std::int32_t old = points_;
  points_ = value;
  OnPointsChanged().Raise(ValueChangeInformation(old, value));
}

bool VIPManager::isSignedIn() { return FederatedUserSystem::IsSignedIn(); }

void VIPManager::IncreasePoints(std::int32_t points) {
  if (MaxTierAchieved()) return;
  const std::uint64_t id = nextPendingId_++;
  pending_.push_back({id, points});
  // Stored now, inside the purchase's transaction; only the shown points wait for the dialog.
  SaveOwed();
  // Without an active host no routine can run, so the points are added immediately.
  if (!instance_ || !instance_->IsActiveAndEnabled()) return AddPending(id);
  instance_->StartRoutine(instance_->WaitThenAdd(id));
}

// Takes the id rather than the amount: if a load or login empties the list during the wait,
// AddPending finds nothing and the points are not counted twice.
engine::Routine VIPManager::WaitThenAdd(std::uint64_t id) {
  co_await engine::Seconds(BufferSeconds);
  float waited = 0;
  // The two fixed waits are part of the maximum: 0.3 + 4.4 + 0.3 = 5 s.
  const float limit = MaxPurchaseWaitSeconds - 2 * BufferSeconds;
  while (waited < limit && !(purchaseCompleteOpen_ && purchaseCompleteOpen_())) {
    co_await engine::NextFrame();
    waited += engine::Time::DeltaTime();
  }
  co_await engine::Seconds(BufferSeconds);
  AddPending(id);
}

void VIPManager::AddPending(std::uint64_t id) {
  const auto found = std::find_if(pending_.begin(), pending_.end(), [id](const Pending& p) { return p.id == id; });
  if (found == pending_.end()) return;
  const std::int32_t points = found->points;
  // Erased before SetPoints, whose Save adds up what is still pending. With 600 and 100 owed,
  // adding the 600 stores 600 + 100 = 700; left in the list, the 600 would be stored twice.
  pending_.erase(found);
  // Summed in 64 bits and then clamped, so a huge total stops at the 32-bit limit instead of
  // overflowing.
  const std::int64_t total = static_cast<std::int64_t>(points) + points_;
  SetPoints(static_cast<std::int32_t>(std::clamp<std::int64_t>(total, std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max())));
}

void VIPManager::AddAllPending() {
  while (!pending_.empty()) AddPending(pending_.front().id);
}

// Saving comes last so that the record holds the tier just reached. Listeners get the points
// change first, then one tier change for each step.
void VIPManager::SetPoints(std::int32_t total) {
  Points(total);
  DetermineTierIncrease(total);
  Save();
}

// Climbs one tier per pass and stops at the first limit not reached. From tier 0 with 3000 points:
// 500 is passed (tier 1), 2500 is passed (tier 2), 10000 is not. A lower total leaves the tier as
// it is.
void VIPManager::DetermineTierIncrease(std::int32_t totalPoints) {
  if (MaxTierAchieved()) return;
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(Tiers().size()); ++i) {
    if (i < tierID_) continue;
    if (totalPoints < Tiers()[static_cast<std::size_t>(i)].PointsToProgress) return;
    IncreaseTier(1);
  }
}

void VIPManager::IncreaseTier(std::int32_t amount) {
  if (MaxTierAchieved()) return;
  TierID(tierID_ + amount);
}

// Sets the tier as given, without deriving it from the points, and raises the tier event before
// the points event.
void VIPManager::ChangeTierAndPoints(std::int32_t tierID, std::int32_t points) {
  TierID(tierID);
  Points(points);
}

void VIPManager::ResetPoints() {
  ChangeTierAndPoints(0, 0);
  Save();
}

std::int32_t VIPManager::StoredPoints() {
  std::int64_t total = points_;
  for (const Pending& owed : pending_) total += owed.points;
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(total, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

VIPManager::VIPSaveData VIPManager::StoredRecord() {
  if (pending_.empty()) return VIPSaveData();
  const std::int32_t total = StoredPoints();
  // The file must show the tier the owed points will lead to, though the shown tier has not moved
  // yet: tier 0 with 600 owed is stored as tier 1. max keeps a tier that is already higher.
  return VIPSaveData(MaxTierAchieved() ? tierID_ : std::max(tierID_, GetTierIndexFromPoints(total)), total);
}

void VIPManager::Save() {
  if (isSignedIn()) {
    // The account receives points alone; its tier is worked out again from them at login.
    FederatedUserSystem::GetUser().SetVIP(StoredPoints());
    return;
  }
  VIPLocalSaveSystem::SaveLocally();
}

// A guest's file is written after the caller's transaction commits (at the next Save); until
// then its reads answer the staged record.
void VIPManager::SaveOwed() {
  if (isSignedIn()) {
    FederatedUserSystem::GetUser().SetVIP(StoredPoints());
    return;
  }
  VIPLocalSaveSystem::StageLocally();
}

void VIPManager::Load() {
  // For a signed-in player the account record counts, and reading the guest's file would overwrite
  // it.
  if (isSignedIn()) return;
  // A guest without a file starts afresh: what is in memory may be the last account's.
  if (!VIPLocalSaveSystem::LoadLocally()) {
    pending_.clear();
    ChangeTierAndPoints(0, 0);
    OnLocalSaveDataLoaded().Raise();
  }
}

void VIPManager::LocalSaveDataLoaded(const VIPSaveData& data) {
  if (isSignedIn()) return;
  // What is stored already holds the points still owed.
  pending_.clear();
  ChangeTierAndPoints(data.tierID, data.points);
  OnLocalSaveDataLoaded().Raise();
}

// Limits are exclusive: 499 gives tier 0 and 500 gives tier 1. Negative points fall into tier 0.
std::int32_t VIPManager::GetTierIndexFromPoints(std::int32_t points) {
  const auto& tiers = Tiers();
  for (std::size_t i = 0; i < tiers.size(); ++i) {
    const std::int32_t limit =
        i + 1 == tiers.size() ? std::numeric_limits<std::int32_t>::max() : tiers[i].PointsToProgress;
    if (points < limit) return static_cast<std::int32_t>(i);
  }
  LogManager::LogError("Could not find tier from amount of points (" + std::to_string(points) +
                       "), returning first tier index (0).");
  return 0;
}

// Returns the extra alone, not base plus extra: 250000 at 400 percent gives 1000000.
double VIPManager::GetIncreasedPurchaseAmount(double base) {
  return base / 100.0 * GetPercentageIncreaseOnCoinsPurchased();
}

double VIPManager::GetIncreasedDailyBonusAmount(double base) {
  return base / 100.0 * GetPercentageIncreaseOnWheelSpin();
}

void VIPManager::OnLoginStateChange() {
  if (!isSignedIn()) return Load();
  // Taken before the list is emptied and the account's values replace the shown ones, so a guest's
  // owed points can move along too.
  const std::int32_t previous = StoredPoints();
  // Stored with the account or the guest's file already.
  pending_.clear();
  const std::int32_t server = FederatedUserSystem::GetUser().vip;
  ChangeTierAndPoints(GetTierIndexFromPoints(server), server);
  // A guest's points move only into an account that has none; otherwise his file stays for when he
  // signs out.
  if (previous > 0 && server == 0) {
    // Deleting the file keeps the same points from being moved again into a second account.
    VIPLocalSaveSystem::DeleteLocally();
    // Starts from the tier 0 set above, climbs to the right tier and saves to the account, since
    // the player is now signed in.
    SetPoints(previous);
  }
  OnLocalSaveDataLoaded().Raise();
}

void VIPManager::SetPurchaseCompleteOpenCheck(std::function<bool()> check) { purchaseCompleteOpen_ = std::move(check); }

void VIPManager::Awake() { instance_ = this; }

// The sign-in system raises no change of its own when it initialises yet, so a guest's file
// would never be read.
void VIPManager::Start() {
  FederatedUserSystem::CallWhenInitialised([] { OnLoginStateChange(); });
}

void VIPManager::OnEnable() {
  loginState_ = FederatedUserSystem::OnLoginStateChange().Subscribe([] { OnLoginStateChange(); });
}

void VIPManager::OnDisable() {
  loginState_.Reset();
  // Its waits stop with it; the points they held still count.
  AddAllPending();
}

void VIPManager::OnDestroy() {
  AddAllPending();
  // A newer host may have taken over in Awake; its registration must stay.
  if (instance_ == this) instance_ = nullptr;
}

void VIPManager::ResetForTests() {
  instance_ = nullptr;
  tierID_ = 0;
  points_ = 0;
  pending_.clear();
  nextPendingId_ = 1;
  purchaseCompleteOpen_ = nullptr;
}

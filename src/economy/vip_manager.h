#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/component.h"
#include "engine/event.h"
#include "shell/save_system.h"

// The VIP programme: eight tiers reached by points. Tier and points are class-wide; the component
// the scene holds only hosts the waits. A signed-in player's points live in the account record, a
// guest's in the local file "VIPSaveData". Main thread only.
class VIPManager : public engine::Component {
public:
  struct Tier {
    std::string Name;
    std::int32_t PointsToProgress = 0;
    std::int32_t PercentageIncreaseOnPurchases = 0;
    std::int32_t PercentageIncreaseOnWheelSpin = 0;
    std::string SpriteAssetReferencePath;
  };

  struct ValueChangeInformation {
    ValueChangeInformation(std::int32_t oldValue, std::int32_t newValue) : OldValue(oldValue), NewValue(newValue) {}
    std::int32_t OldValue;
    std::int32_t NewValue;
  };

  struct VIPSaveData {
    VIPSaveData();
    VIPSaveData(std::int32_t tier, std::int32_t pointsValue) : tierID(tier), points(pointsValue) {}
    std::int32_t tierID = 0;
    std::int32_t points = 0;
  };

  class VIPLocalSaveSystem : public SaveSystem {
  public:
    static std::string FilePath();
    static void SaveLocally();
    // The record into the stored settings, for the file's next write (SaveSystem::StageClass).
    static void StageLocally();
    // False when there is no readable file.
    static bool LoadLocally();
    static void DeleteLocally();
  };

  static constexpr std::string_view AssetReferenceFilePathPrefix = "Assets/zel-poker-shared/VIP/Images/";
  static const std::array<Tier, 8>& Tiers();

  static VIPManager* Instance() { return instance_; }
  static engine::Event<ValueChangeInformation>& OnPointsChanged();
  static engine::Event<ValueChangeInformation>& OnTierChanged();
  static engine::Event<>& OnLocalSaveDataLoaded();

  static bool Enabled();
  static std::int32_t TierID() { return tierID_; }
  // Clamped to the table; raises OnTierChanged even when unchanged.
  static void TierID(std::int32_t value);
  static std::int32_t Points() { return points_; }
  static void Points(std::int32_t value);
  static const Tier& CurrentTier() { return Tiers()[static_cast<std::size_t>(tierID_)]; }
  static bool isSignedIn();
  static bool MaxTierAchieved() { return tierID_ >= static_cast<std::int32_t>(Tiers().size()) - 1; }
  static bool IsTierOne() { return tierID_ == 0; }

  // Bought points: stored at once, in the caller's transaction; Points shows them once the
  // purchase-complete dialog has opened, after 5 s at most, or at once when the host component
  // goes away first.
  static void IncreasePoints(std::int32_t points);
  static void SetPoints(std::int32_t total);
  static void DetermineTierIncrease(std::int32_t totalPoints);
  static void IncreaseTier(std::int32_t amount);
  // Nothing is saved.
  static void ChangeTierAndPoints(std::int32_t tierID, std::int32_t points);
  void ResetPoints();
  static void Save();
  static void Load();
  static void LocalSaveDataLoaded(const VIPSaveData& data);
  static void TriggerBalanceCheck() { OnLocalSaveDataLoaded().Raise(); }
  static std::int32_t GetTierIndexFromPoints(std::int32_t points);
  static std::int32_t GetPercentageIncreaseOnCoinsPurchased() { return CurrentTier().PercentageIncreaseOnPurchases; }
  static double GetIncreasedPurchaseAmount(double base);
  static std::int32_t GetPercentageIncreaseOnWheelSpin() { return CurrentTier().PercentageIncreaseOnWheelSpin; }
  static double GetIncreasedDailyBonusAmount(double base);
  static void OnLoginStateChange();

  // Whether the purchase-complete dialog is open; the store sets it. Closed when unset.
  static void SetPurchaseCompleteOpenCheck(std::function<bool()> check);
  static constexpr float MaxPurchaseWaitSeconds = 5.0f;

  void Awake() override;
  // Reads the stored tier and points once sign-in has initialised.
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  static void ResetForTests();

private:
  struct Pending {
    std::uint64_t id;
    std::int32_t points;
  };
  engine::Routine WaitThenAdd(std::uint64_t id);
  static void AddPending(std::uint64_t id);
  static void AddAllPending();
  // Points and tier with the points still owed to Points.
  static std::int32_t StoredPoints();
  static VIPSaveData StoredRecord();
  static void SaveOwed();

  static inline VIPManager* instance_ = nullptr;
  static inline std::int32_t tierID_ = 0;
  static inline std::int32_t points_ = 0;
  static inline std::vector<Pending> pending_;
  static inline std::uint64_t nextPendingId_ = 1;
  static inline std::function<bool()> purchaseCompleteOpen_;
  engine::Subscription loginState_;
};

void to_json(nlohmann::json& json, const VIPManager::VIPSaveData& data);
void from_json(const nlohmann::json& json, VIPManager::VIPSaveData& data);

#pragma once

#include <cstdint>
#include <string>

#include "services/telemetry/velkrin_types.h"

namespace Tolvane {

// The analytics layer's own record of this install, in stored settings under "velkrin_*".
// Creating it counts one session, so it is made once per process. Main thread.
class VelkrinUser {
public:
  static constexpr const char* UserIdentifierKey = "velkrin_user_identifier";
  static constexpr const char* InstallDateTicksKey = "velkrin_install_date_ticks";
  static constexpr const char* SessionKey = "velkrin_session";
  static constexpr const char* PlayerLevelKey = "velkrin_player_level";

  static VelkrinUser& Instance();
  std::int32_t GetSession() const;
  // Whole local days since the first creation, cut toward zero.
  std::int32_t GetDaysSinceInstall() const;
  std::int32_t GetPlayerLevel() const;
  void LevelUpPlayer(std::int32_t newLevel);

  // A new version-4 identifier from the crypto library's random bytes, lower-case 8-4-4-4-12.
  static std::string NewIdentifier();
  static void ResetForTests();

private:
  VelkrinUser();
};

// The running count and total of purchases on this device.
class PurchaseAnalytics {
public:
  static constexpr const char* CountKey = "velkrin_purchase_count";
  static constexpr const char* TotalKey = "velkrin_purchase_total";

  void AddPurchase(float amount);
  std::int32_t GetPurchaseCount() const;
  float GetPurchaseTotal() const;
};

// The tutorial events' step counter and whole-second clocks (real seconds since start, halves
// to even).
class TutorialAnalytics {
public:
  TutorialAnalytics() { ResetTutorial(); }
  void ResetTutorial();
  void ResetTimers();
  void IncrementCurrentStep();
  std::int32_t GetStepTime() const { return Now() - lastStepSeconds; }
  std::int32_t GetTotalTime() const { return Now() - startSeconds; }
  std::int32_t GetCurrentStep() const { return currentStep; }

  static std::int32_t Now();

private:
  std::int32_t currentStep = 0;
  std::int32_t startSeconds = 0;
  std::int32_t lastStepSeconds = 0;
  std::int32_t currentStepSeconds = 0;
};

// The description text of an enumeration member: its name for every member here.
struct EnumEx {
  static std::string GetEnumDescription(UserLoginMethod method);
};

}  // namespace Tolvane

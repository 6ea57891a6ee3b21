/*
 * Gives testers one method per button, each changing a stored setting or the player's record, or
 * opening another screen. The buttons write stored keys directly, while the session text is read
 * through UserData, so methods that change a shown value call RefreshTexts afterwards. Deleting a
 * key is how a value is reset: the next read falls back to its default. The whole file is compiled
 * only with the development tools switched on.
 */
#include "lobby/admin_dialog.h"

#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS

#include "economy/credit_manager.h"
#include "economy/purchase_complete_dialog.h"
#include "economy/purchase_failure_dialog.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "lobby/level_up_dialog.h"
#include "lobby/welcome_dialog.h"
#include "services/web/federated_user_system.h"
#include "services/web/user_data.h"
#include "shell/dialog_system.h"
#include "shell/loading.h"
#include "shell/utility.h"

using engine::StoredSettings;

void AdminDialog::ShowPurchaseSuccess() {
  // Stacked with an amount of 0, so the screen can be seen without a purchase.
  DialogSystem::Push<PurchaseCompleteDialog>(DialogSystem::OpenMethod::Stack,
                                             [](PurchaseCompleteDialog& dialog) { dialog.Initialise(0); });
}

void AdminDialog::ShowPurchaseFailure() { DialogSystem::Push<PurchaseFailureDialog>(DialogSystem::OpenMethod::Stack); }

void AdminDialog::ShowLevelUp() { DialogSystem::Push<LevelUpDialog>(DialogSystem::OpenMethod::Stack); }

// Experience and level are reset before the welcome dialog is pushed, so it opens on a beginner's
// record.
void AdminDialog::OnPlayTutorial() {
  UserData& user = FederatedUserSystem::GetUser();
  user.SetXP(0);
  user.SetLevel(1);
  DialogSystem::Push<WelcomeDialog>(DialogSystem::OpenMethod::Stack);
}

void AdminDialog::ResetRating() { StoredSettings::DeleteKey(AppRatingKey); }

void AdminDialog::ResetSessions() {
  StoredSettings::DeleteKey(SessionKey);
  RefreshTexts();
}

void AdminDialog::Add5Sessions() {
  // A missing key counts as session 1, so the first press stores 6 and the second 11.
  StoredSettings::SetInt(SessionKey, StoredSettings::GetInt(SessionKey, 1) + 5);
  RefreshTexts();
}

void AdminDialog::ResetHourlyBonus() { StoredSettings::DeleteKey(HourlyBonusTimeKey); }

void AdminDialog::DoDailyBonus() {
  Loading::ForceLoadDailyBonus();
  Close();
}

void AdminDialog::IncrementDailyBonusStreak() {
  // Here a missing key counts as 0, the same default that RefreshTexts uses, so the first press
  // shows 1.
  StoredSettings::SetInt(DailyBonusStreakKey, StoredSettings::GetInt(DailyBonusStreakKey, 0) + 1);
  RefreshTexts();
}

void AdminDialog::OnAddCoins() { CreditManager::AddCoins(AddedCoins); }

// Replaces the balance, whereas OnAddCoins adds to it.
void AdminDialog::OnSetLowCredits() { CreditManager::SetCoins(LowCredits); }

void AdminDialog::RateInStore() { Utility::OpenRatePage(); }

void AdminDialog::RefreshTexts() {
  if (sessionCount) sessionCount->text = "Session: " + std::to_string(UserData::GetSessionCount());
  if (daysSinceInstall) daysSinceInstall->text = "Days Since Install " + std::to_string(UserData::GetDaysSinceInstall());
  if (dailyBonusStreak)
    dailyBonusStreak->text = "Daily Bonus Streak: " + std::to_string(StoredSettings::GetInt(DailyBonusStreakKey, 0));
}

#endif

#pragma once

#include <cstdint>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"

class CreditCounter;

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
}  // namespace engine

// The lobby's top bar: the coin balance, the profile and menu buttons and the drop-down they
// open. It is kept across scene loads and shows only while the game menu is open. Once per run, half a second after the app is
// initialised, it opens the first session's dialogs. Main thread only.
class MastheadController : public engine::Component {
public:
  // Scene data, not owned; each may be none.
  engine::Button* menuBtn = nullptr;
  engine::Button* storeBtn = nullptr;
  engine::Button* profileBtn = nullptr;
  CreditCounter* creditCounter = nullptr;
  // The counter the daily wheel rolls its award into; the coin stream flies to it.
  CreditCounter* wheelCreditCounter = nullptr;
  // The bar; its height is Height. Without one, the component's own rectangle.
  engine::RectTransform* masthead = nullptr;
  engine::CanvasGroup* backgroundGrp = nullptr;
  // Taken from the component's own object when it has one.
  engine::CanvasGroup* canvasGrp = nullptr;

  // Null when the screen has no top bar.
  static MastheadController* Instance() { return instance_; }
  static void ResetInstance();

  // 0 without a rectangle.
  float Height() const;

  void Awake() override;
  // Once per run: the first session's dialogs, or the terms dialog when the terms changed.
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  static void TryOpenFirstSessionDialogs();

  void GameMenuOpened(bool open);
  void Show();
  void Hide();
  void OnCreditsChange(std::int64_t credits);
  // After the daily bonus: the counter catches up with what the bonus paid.
  void UpdateCredits();
  void UpdateCreditsWithoutRollup();
  void UpdateUser();

  void MenuPressed();
  void SetDropdownMenuActive(bool active);
  void CloseDropdownMenu() { SetDropdownMenuActive(false); }

  // Each pushes its dialog over the open ones; those of the drop-down close it first.
  void ProfilePressed();
  void VIPPressed();
  void AchievementsPressed();
  void SettingsPressed();
  void HelpPressed();
  void AboutPressed();
#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS
  void AdminPressed();
#endif
  void RatePressed();
  void HourlyBonusPressed();
  void BuyPressed();

  // The first session's welcome sequence: the notification-permission dialog first where asked.
  void OpenWelcome();
  // The terms dialog, unless this app's terms version is the accepted one.
  void OpenTos();

  static void ResetForTests();

private:
  engine::Routine OpenFirstSessionDialogsWhenInitialised();
  void SetShown(bool shown);

  static inline MastheadController* instance_ = nullptr;
  static inline bool firstSessionDialogsTried_ = false;
  engine::Subscription profileClick_, menuClick_;
  engine::Subscription creditsChanged_, menuChanged_, bonusComplete_, loginChanged_;
};

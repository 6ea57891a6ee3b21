/*
 * Drives the lobby's contest screens, from the button that opens the contest dialog to the
 * claiming of a prize. A press on the lobby button must pass the connection, maintenance and
 * loading checks before it pushes the contest dialog, which redraws itself when playing becomes
 * possible or impossible. The menu dialog loads the contest's game with the chosen pay-table
 * family, and the result dialog leads back to the contest dialog as it closes.
 * ConnectContestDialogs hands the contest controller the callbacks that show results and prizes.
 * Widget pointers may be null and are tested before use.
 */
#include "lobby/contest_dialogs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "economy/credit_manager.h"
#include "engine/audio_source.h"
#include "engine/button.h"
#include "engine/formats.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "lobby/contest_widgets.h"
#include "lobby/game_management.h"
#include "lobby/leaderboard_display.h"
#include "lobby/poker_game_menu.h"
#include "poker/core/paytable.h"
#include "services/gameserver/contest_controller.h"
#include "services/gameserver/contest_entries.h"
#include "services/gameserver/contest_widgets_controls.h"
#include "services/telemetry/deep_link_manager.h"
#include "services/web/connection.h"
#include "services/web/federated_user_system.h"
#include "services/web/server_ping.h"
#include "shell/app_audio.h"
#include "shell/audio_controller.h"
#include "shell/credit_counter.h"
#include "shell/dialog_system.h"
#include "shell/game_logo.h"
#include "shell/loading.h"
#include "shell/ordinal_suffix.h"

namespace {

// Asks for the current controls on each call, so no reference to them is kept between uses.
ContestControls& Controls() { return ContestControls::Current(); }

void SetActive(engine::SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}

void OpenContestMenuParentMenu() {
  if (PokerGameMenu* menu = PokerGameMenu::Instance()) menu->Open();
}

}  // namespace

// ---- contest dialog

void ContestDialog::OnCreated() {
  Dialog::OnCreated();
  SetActive(Content, true);
  if (StartContestDisplay) StartContestDisplay->Object().SetActive(false);
  SetActive(UnavailableContent, false);
  // The subscription reports later changes; the direct UpdateState call after it draws the first
  // state without waiting for one.
  canPlayChange_ = Controls().OnCanPlayChange.Subscribe([this](bool canPlay) { UpdateState(canPlay); });
  UpdateState(Controls().CanPlay());
}

void ContestDialog::OnDisable() {
  canPlayChange_.Reset();
  // Without this, a ping still in flight could report into a dialog that is no longer enabled.
  connectionHandler.pingRoutine.Stop();
}

// The blocker and the unavailable panel are shown exactly when the start control is not. The
// current standings are requested either way, while prizes and past winners wait for a passed
// connection test.
void ContestDialog::UpdateState(bool canPlay) {
  if (canPlay) {
    connectionHandler.BeginTest(this, [this](bool passed) {
      if (!passed) return;
      if (contestPrizeDisplay) contestPrizeDisplay->SetContestData();
      if (contestLeaderboardPast) contestLeaderboardPast->GetLeaderboard();
    });
  }
  if (contestLeaderboardCurr) contestLeaderboardCurr->GetLeaderboard();
  SetActive(defaultBlockerObject, !canPlay);
  if (StartContestDisplay) StartContestDisplay->Object().SetActive(canPlay);
  SetActive(UnavailableContent, !canPlay);
  LoadContest();
  // Written only while the unavailable panel is shown. A player already signed in gets the plain
  // notice, and one who is not gets the login prompt.
  if (!canPlay && UnavailableText) {
    UnavailableText->text = FederatedUserSystem::IsSignedInto(FederatedUserSystem::SocialLoginProvider::Facebook)
                                ? "Tournaments are currently unavailable"
                                : "Please login with Facebook to play tournaments!";
  }
  if (ContestText) ContestText->SetEnabled(canPlay);
}

// Can run many times in one dialog's life, so it first undoes the previous run: the old waiting
// routine is stopped by name and the old tab subscriptions are dropped. Otherwise one press would
// be handled once per reload. The first tab is selected again each time, so a change of state
// moves the player off any other tab.
void ContestDialog::LoadContest() {
  if (GameText) GameText->text.clear();
  StopRoutine("ShowContestData");
  if (IsActiveAndEnabled()) StartRoutine(WaitForContestDataThenShow(), "ShowContestData");
  tabClicks_.clear();
  for (std::size_t i = 0; i < Tabs.size(); ++i) {
    // Captures the index and reads Tabs when pressed, so the handler survives a reallocation of
    // the vector but relies on Tabs not shrinking or changing order.
    if (Tabs[i].Button) tabClicks_.push_back(Tabs[i].Button->onClick.Subscribe([this, i] { OnTabPressed(Tabs[i]); }));
    SetTabSelected(Tabs[i], i == 0);
  }
}

engine::Routine ContestDialog::WaitForContestDataThenShow() {
  // The contest may not have arrived when the dialog opens. It is read afresh after the wait
  // rather than carried across the suspension.
  co_await engine::Until([] { return ContestController::CurrentContest().has_value(); });
  ShowContestData(ContestController::CurrentContest());
}

// Keeps the contest in currentContestData. When the game has no catalog row its name is empty, and
// the text becomes a space followed by the family name.
void ContestDialog::ShowContestData(const std::optional<ContestData>& data) {
  if (!data) return;
  SetActive(Content, true);
  currentContestData = data;
  if (GameText)
    GameText->text = GetGameTypeText(static_cast<Game>(data->game), data->numHands) + " " +
                     Paytable::GetFamilyTypeString(data->familyType);
}

void ContestDialog::SetTabSelected(const TabData& tab, bool selected) {
  if (tab.Button) {
    if (auto* image = tab.Button->GetComponent<engine::Image>()) image->sprite = selected ? TabSelected : TabNotSelected;
    if (auto* label = tab.Button->Object().GetComponentInChildren<engine::Text>(true))
      label->color = selected ? engine::Color::White() : engine::Color::Black();
  }
  SetActive(tab.Region, selected);
  SetActive(tab.TitleRow, selected);
}

void ContestDialog::OnTabPressed(const TabData& tab) {
  // Sets every tab on each press, so the previous one is deselected without being remembered. Tabs
  // are matched by Region, so each needs its own: two with the same pointer, null included, would
  // be selected together.
  for (const TabData& each : Tabs) SetTabSelected(each, each.Region == tab.Region);
}

std::string ContestDialog::GetGameTypeText(Game game, int /*numHands*/) {
  const GameData* row = GameManagement::GetGameData(game);
  return row ? row->FormattedName : std::string();
}

// ---- contest game menu

void ContestMenuDialog::OnCreated() {
  Dialog::OnCreated();
  PokerGameMenu* menu = PokerGameMenu::Instance();
  const auto& contest = ContestController::CurrentContest();
  // Without a menu or a contest there is nothing to choose from, so the dialog closes before
  // touching its items.
  if (!menu || !contest) {
    Close();
    return;
  }
  const Game game = static_cast<Game>(contest->game);
  const auto& groups = menu->gameGroups;
  const auto group = std::find_if(groups.begin(), groups.end(), [game](const GameMenuGroup& each) { return each.game == game; });
  if (group == groups.end()) {
    engine::Log::Error("No game family config for contest game " + std::string(GameName(game)));
    Close();
    return;
  }
  const auto& families = group->GetFamilies();
  // Only the families offered for the contest's game stay visible: if GetFamilies holds two, items
  // of those two are shown and the rest hidden. The override brings each press to this dialog,
  // which takes the game from the contest and only the family from the item.
  for (PokerGameMenuItem* item : Games) {
    if (!item) continue;
    item->SetActiveGame(false);
    item->Object().SetActive(std::find(families.begin(), families.end(), item->familyType) != families.end());
    item->clickOverride = [this](PokerGameMenuItem& pressed) { ButtonClickOverride(pressed); };
  }
  if (AppAudio* audio = AudioController::Get<AppAudio>()) audio->MuteBackgroundMusic(true);
  if (Logo) Logo->SetGameLogo(game);
}

void ContestMenuDialog::ButtonClickOverride(PokerGameMenuItem& item) {
  const auto& contest = ContestController::CurrentContest();
  // A press during a load is ignored, so two loads cannot overlap. The contest is looked up again
  // because it may have changed since the items were set up.
  if (Loading::IsLoading() || !contest) return;
  const auto info = GameManagement::GetGameLoadInfo(static_cast<Game>(contest->game));
  if (!info) return;
  // The load can finish after this dialog or the item is gone, so the callback holds weak handles.
  // The raw item pointer is used only once its handle still resolves.
  engine::Weak<engine::Component> self = Handle();
  PokerGameMenuItem* pressed = &item;
  engine::Weak<engine::Component> pressedHandle = item.Handle();
  Loading::Load(*info, item.familyType, 0.0f, [self, pressed, pressedHandle] {
    if (PokerGameMenu* menu = PokerGameMenu::Instance(); menu && pressedHandle.Get()) menu->LogGameStart(*pressed);
    if (auto* dialog = static_cast<ContestMenuDialog*>(self.Get())) dialog->Close();
  });
}

// ---- result dialog

void ContestResultDialog::OnCreated() {
  Dialog::OnCreated();
  // This subscription is what closes the dialog after a new session starts; OnPlayAgain has no
  // close call of its own.
  sessionChange_ = ContestController::OnCurrentSessionChange().Subscribe([this](ContestSession* session) { Close(session); });
  if (PlayAgainButton) {
    PlayAgainButton->Object().SetActive(Controls().HasContestEntries());
    playAgain_ = PlayAgainButton->onClick.Subscribe([this] { OnPlayAgain(); });
  }
  if (CloseButton) close_ = CloseButton->onClick.Subscribe([this] { Close(); });
}

void ContestResultDialog::OnDestroy() {
  // Dropped before the base teardown, so a session change can no longer call Close on a dialog
  // being destroyed.
  sessionChange_.Reset();
  Dialog::OnDestroy();
}

// A null response stands for a failed submission: only the error text is set, and the rows and
// position message stay as they were.
void ContestResultDialog::Populate(const ContestSubmitScoreResponse* response) {
  if (!response) {
    if (BestScoreMessage) BestScoreMessage->text = "Error submitting score";
    return;
  }
  if (BestScoreMessage) BestScoreMessage->text = "Your best score is " + Highlight(engine::Format::Number(response->score));
  for (std::size_t i = 0; i < ContestResults.size(); ++i) {
    ContestResultDisplay* row = ContestResults[i];
    if (!row) continue;
    // With five rows and three leaderboard entries, rows 0 to 2 are filled and rows 3 and 4
    // hidden. Entries beyond the last row are not shown.
    const bool shown = i < response->leaderboard.size();
    row->Object().SetActive(shown);
    if (shown) row->Populate(&response->leaderboard[i]);
  }
  if (PositionMessage) {
    PositionMessage->Object().SetActive(true);
    PositionMessage->text = "You are currently in " + Highlight(OrdinalSuffix::GetAppended(response->rank)) + " place!";
  }
}

std::string ContestResultDialog::Highlight(const std::string& text) const {
  // Clamping to 0..1 keeps each channel at two hex digits, so six digits and the terminator fit
  // the buffer. The default colour 1.0, 0.85, 0.2 becomes 255, 217, 51, written as FFD933.
  const auto channel = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); };
  char hex[8];
  std::snprintf(hex, sizeof hex, "%02X%02X%02X", channel(HighlightColor.r), channel(HighlightColor.g),
                channel(HighlightColor.b));
  return "<color=#" + std::string(hex) + ">" + text + "</color>";
}

void ContestResultDialog::OnPlayAgain() {
  if (!Controls().CanPlay()) return;
  // An entry is bought only when there is neither a session nor an entry left; with either in
  // hand, the start goes ahead without a purchase.
  if (!ContestController::CurrentSession() && !Controls().HasContestEntries()) {
    if (!ContestEntryController::CanBuyEntries()) {
      DialogSystem::OpenOutOfCoinsDialog();
      return;
    }
    ContestEntryController::BuyContestEntry();
  }
  Controls().StartContestSession();
}

void ContestResultDialog::Close(ContestSession*) {
  // The guard keeps a session change that arrives during closing from starting a second close.
  if (!IsClosing()) Close();
}

void ContestResultDialog::OnBeforeClose() {
  OpenContestMenuParentMenu();
  DialogSystem::CloseInstance<ContestMenuDialog>();
  DialogSystem::Push<ContestDialog>(DialogSystem::OpenMethod::Stack);
}

// ---- reward dialog

void ContestRewardDialog::Show(engine::Text* text, bool shown) {
  if (text) text->Object().SetActive(shown);
}

void ContestRewardDialog::Show(engine::Button* button, bool shown) {
  if (button) button->Object().SetActive(shown);
}

void ContestRewardDialog::OnCreated() {
  Dialog::OnCreated();
  const auto& prize = Controls().AwardedPrizeData();
  // Returns before isOpen_ is set, so a dialog without a prize does not count as an open reward.
  if (!prize) {
    Close();
    return;
  }
  // Closing is withheld until the claim has been answered; OnRewardClaimed brings the button back.
  if (closeButton) closeButton->Object().SetActive(false);
  isOpen_ = true;
  // Taken before the claim, so that Rollup can measure how far the balance has grown.
  startingCredits = CreditManager::Credits();
  if (ClaimButton) claim_ = ClaimButton->onClick.Subscribe([this] { ClaimReward(); });
  if (RankMessage)
    RankMessage->text = "You finished in <color=\"yellow\">" + std::to_string(prize->rank) +
                        OrdinalSuffix::Get(prize->rank) + "</color> place!";
  if (WinCounter) WinCounter->SetValue(prize->win);
  Show(Congratulations, false);
  Show(PrizeAwardedText, true);
  if (RollupCounter) {
    RollupCounter->SetValue(startingCredits);
    RollupCounter->Object().SetActive(false);
  }
  if (SkipRollUpArea) {
    skip_ = SkipRollUpArea->onClick.Subscribe([this] {
      // Both counters run for the same time, so they are skipped together.
      if (WinCounter) WinCounter->SkipTween(true);
      if (RollupCounter) RollupCounter->SkipTween(true);
    });
  }
  Show(SkipRollUpArea, false);
}

// Claim and tween callbacks hold their own share of alive_, so they can still read the flag after
// this object is gone and leave its members alone.
void ContestRewardDialog::OnDestroy() {
  isOpen_ = false;
  *alive_ = false;
  Dialog::OnDestroy();
}

void ContestRewardDialog::ClaimReward() {
  if (waitingForAPI) return;
  if (ErrorMessage) ErrorMessage->text.clear();
  // Set before the request: a callback made during the call clears it, and setting it afterwards
  // would then block every later claim.
  waitingForAPI = true;
  Controls().ClaimReward([this, alive = alive_](std::optional<ContestAwardedPrizeData> prize) {
    if (*alive) OnRewardClaimed(prize);
  });
}

// Success hides the claim button through Rollup and returns the close button when the count ends.
// Failure leaves the claim button in place, so the player may close or try again.
void ContestRewardDialog::OnRewardClaimed(const std::optional<ContestAwardedPrizeData>& prize) {
  if (prize) {
    if (RollupCounter) RollupCounter->Object().SetActive(true);
    Rollup([this, alive = alive_] {
      if (*alive && closeButton) closeButton->Object().SetActive(true);
    });
  } else {
    if (closeButton) closeButton->Object().SetActive(true);
    if (ErrorMessage) ErrorMessage->text = "Error claiming contest reward";
  }
  waitingForAPI = false;
}

void ContestRewardDialog::Rollup(std::function<void()> completion) {
  Show(ClaimButton, false);
  Show(PrizeAwardedText, false);
  Show(Congratulations, true);
  Show(SkipRollUpArea, true);
  // The length follows the gain since the dialog opened and is held between 0 and 15 seconds: a
  // computed 22 runs for 15, and a negative one becomes 0.
  const float seconds =
      std::clamp(CreditManager::GetRollupLength(CreditManager::Credits() - startingCredits), 0.0f, MaxRollupSeconds);
  if (RollupAudio) RollupAudio->Play();
  if (WinCounter) {
    WinCounter->TweenToValue(0, seconds, [this, alive = alive_] {
      if (!*alive) return;
      if (RollupAudio) RollupAudio->Stop();
      if (RollupEndAudio) RollupEndAudio->Play();
      if (WinCounter) WinCounter->Object().SetActive(false);
      Show(Congratulations, true);
      Show(SkipRollUpArea, false);
    });
  }
  // The completion belongs to the balance counter. With no such counter it runs at once, as the
  // close button would otherwise stay hidden after a successful claim.
  if (RollupCounter) {
    RollupCounter->SetValue(startingCredits);
    RollupCounter->TweenToValue(CreditManager::Credits(), seconds, std::move(completion));
  } else if (completion) {
    completion();
  }
}

// ---- lobby button

void OpenContestDialogButton::OpenDialogOfType() {
  // Each failed check returns, so the player sees one message at a time: an offline device is
  // reported as a connection problem even when the controls are not ready either.
  if (!Connection::IsConnected() || ServerPing::IsHighLatency()) {
    DialogSystem::OpenGenericDialog("Connectivity",
                                    "Please make sure you have a stable\ninternet connection to access\nthis feature.");
    return;
  }
  if (ServerPing::UnderMaintenance()) {
    DialogSystem::OpenGenericDialog("Maintenance", "The server is currently undergoing\nmaintenance, please check back later.");
    return;
  }
  if (!Controls().IsInitialised()) {
    DialogSystem::OpenGenericDialog("Unavailable", "This feature is still loading, please\nwait a few moments and try again.");
    return;
  }
  DialogSystem::Push<ContestDialog>(DialogSystem::OpenMethod::Stack,
                                    [this](ContestDialog& dialog) { SetPlacementOverride(dialog); });
}

void ConnectContestDialogs() {
  ContestController::Dialogs dialogs;
  // The opener keeps its own copy of the response, as the caller's reference may be gone when the
  // dialog is created; Populate gets the address of that copy. The shown callback runs last, once
  // the results are filled in.
  dialogs.showResult = [](const ContestSubmitScoreResponse& response, std::function<void()> shown) {
    DialogSystem::Push<ContestResultDialog>(
        DialogSystem::OpenMethod::Stack, [response, shown = std::move(shown)](ContestResultDialog& dialog) {
          dialog.Populate(&response);
          if (shown) shown();
        });
  };
  dialogs.showReward = [] { DialogSystem::Push<ContestRewardDialog>(); };
  dialogs.isRewardOpen = [] { return ContestRewardDialog::IsOpen(); };
  dialogs.closeContestDialog = [] { DialogSystem::CloseInstance<ContestDialog>(); };
  ContestController::SetDialogs(std::move(dialogs));
  DeepLinkManager::SetContestDialogOpener([] { DialogSystem::Push<ContestDialog>(); });
}

/*
 * Draws the contest widgets from shared contest, entry, session and coin state, and turns button
 * presses into purchases, session starts and pauses. The start and buy buttons pay for an entry
 * before they ask the controls to start a session. Subscriptions are kept as members, since their
 * handlers capture the widget itself, and those taken on enabling are dropped on disabling.
 * Several widgets also read the current value when enabled, because an announcement made while
 * they were off never reached them.
 */
#include "lobby/contest_widgets.h"

#include <algorithm>

#include "economy/credit_manager.h"
#include "engine/button.h"
#include "engine/clock.h"
#include "engine/formats.h"
#include "engine/image.h"
#include "engine/prefab.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "lobby/poker_game_menu.h"
#include "services/gameserver/contest_controller.h"
#include "services/gameserver/contest_entries.h"
#include "services/gameserver/contest_session.h"
#include "services/gameserver/contest_widgets_controls.h"
#include "shell/app_audio.h"
#include "shell/audio_controller.h"
#include "shell/dialog_system.h"
#include "shell/ordinal_suffix.h"

namespace {

ContestControls& Controls() { return ContestControls::Current(); }

bool HasStoredSession() { return ContestControls::Current().HasStoredSession(); }

// Text fields are optional on these widgets, so a missing one is skipped instead of being checked
// by each caller.
void SetText(engine::Text* text, std::string value) {
  if (text) text->text = std::move(value);
}

}  // namespace

// ---- start and buy

void StartContestButton::Awake() {
  _btn = GetComponent<engine::Button>();
  _txt = Object().GetComponentInChildren<engine::Text>(true);
  for (engine::Image* image : Object().GetComponentsInChildren<engine::Image>(true)) {
    // The button's own face is not the badge.
    if (&image->Object() != &Object()) {
      _img = image;
      break;
    }
  }
  if (_btn) click_ = _btn->onClick.Subscribe([this] { OnClick(); });
  UpdateState();
}

// Needs both label and badge, else it draws nothing. A stored session is tested first, so RESUME
// wins whether or not entries are left. With no entries, or no entries record yet, the label
// carries the price: a price of 500 reads "500 - START ROUND".
void StartContestButton::UpdateState() {
  if (!_txt || !_img) return;
  const auto& contest = ContestController::CurrentContest();
  if (!contest) {
    _txt->text.clear();
    _img->Object().SetActive(false);
    return;
  }
  _img->Object().SetActive(true);
  const auto entries = ContestEntries::GetCurrent();
  if (HasStoredSession())
    _txt->text = "RESUME";
  else if (entries && entries->NumEntries > 0)
    _txt->text = "START ROUND";
  else
    _txt->text = std::to_string(contest->contestEntryPrice) + " - START ROUND";
}

// A current session or a remaining entry goes straight to the start; otherwise one entry is bought
// first. With 600 coins and a price of 500 the press leaves 100 coins and starts. With 100 coins
// and no entry it opens the out-of-coins dialog and returns before anything starts.
void StartContestButton::OnClick() {
  if (!Controls().CanPlay()) return;
  if (!ContestController::CurrentSession() && !Controls().HasContestEntries()) {
    if (!ContestEntryController::CanBuyEntries()) {
      DialogSystem::OpenOutOfCoinsDialog();
      return;
    }
    ContestEntryController::BuyContestEntry();
  }
  Controls().StartContestSession();
}

void StartContestDisplay::OnEnable() {
  // Old subscriptions are dropped first, so enabling twice cannot leave two handlers for one
  // event. The UpdateState at the end catches up with whatever changed while nothing was
  // subscribed.
  follows_.clear();
  follows_.push_back(ContestController::OnContestDataChange().Subscribe([this](const ContestData&) { UpdateState(); }));
  follows_.push_back(ContestEntries::OnCurrentEntriesChanged().Subscribe([this](const ContestEntries&) { UpdateState(); }));
  follows_.push_back(CreditManager::onCreditsChange.Subscribe([this](std::int64_t) { UpdateState(); }));
  UpdateState();
}

void StartContestDisplay::OnDisable() { follows_.clear(); }

void StartContestDisplay::UpdateState() {
  if (StartButton) {
    StartButton->Object().SetActive(Controls().CanPlay());
    StartButton->UpdateState();
  }
  const auto& contest = ContestController::CurrentContest();
  if (!contest) {
    SetText(Message, "There's not currently a tournament, check back later.");
    return;
  }
  // Cleared first, so that a contest without an entries record shows no leftover message.
  SetText(Message, "");
  const auto entries = ContestEntries::GetCurrent();
  if (!entries) return;
  // The order matches the button's label: stored session, then entries left, then the price. The
  // price label covers both of the last two messages, which differ by the CanBuyEntries answer.
  if (HasStoredSession()) {
    SetText(Message, "Tournament in progress, click to resume.");
  } else if (entries->NumEntries > 0) {
    SetText(Message, "You have " + std::to_string(entries->NumEntries) +
                         " tournament entries remaining today. Click to start!");
  } else if (ContestEntryController::CanBuyEntries()) {
    SetText(Message, "No tournament entries remaining. Click to buy tournament entry for " +
                         std::to_string(contest->contestEntryPrice) + " coins. You have: " +
                         CreditManager::GetCoinStringOf(CreditManager::Credits()));
  } else {
    SetText(Message, "No tournament entries remaining. Click to purchase more coins to get more entries.");
  }
}

void BuyContestEntriesButton::Awake() {
  _btn = GetComponent<engine::Button>();
  _txt = Object().GetComponentInChildren<engine::Text>(true);
  if (_btn) click_ = _btn->onClick.Subscribe([this] { OnClick(); });
  UpdateState();
}

void BuyContestEntriesButton::OnEnable() {
  follows_.clear();
  follows_.push_back(CreditManager::onCreditsChange.Subscribe([this](std::int64_t) { UpdateState(); }));
  follows_.push_back(ContestController::OnContestDataChange().Subscribe([this](const ContestData&) { UpdateState(); }));
  follows_.push_back(ContestEntries::OnCurrentEntriesChanged().Subscribe([this](const ContestEntries&) { UpdateState(); }));
}

void BuyContestEntriesButton::OnDisable() { follows_.clear(); }

void BuyContestEntriesButton::UpdateState() {
  // The answer is stored because OnClick reads it instead of asking again: a press takes the
  // branch the label last showed.
  _canBuyEntries = ContestEntryController::CanBuyEntries();
  SetText(_txt, _canBuyEntries ? "BUY ENTRY" : "STORE");
}

void BuyContestEntriesButton::OnClick() {
  if (_canBuyEntries) {
    ContestEntryController::BuyContestEntry();
    Controls().StartContestSession();
    return;
  }
  // Without a popup manager or a store prefab the press does nothing.
  if (Morrowick::KxUIManager* popups = Morrowick::KxUIManager::Instance(); popups && PurchaseDialog.prefab)
    popups->OpenDialog(PurchaseDialog);
}

// ---- prizes

void ContestPrizeEntry::SetVisible(bool visible) {
  // Just the two texts are switched; the row's object stays active under its parent.
  if (LimitText) LimitText->SetEnabled(visible);
  if (AwardText) AwardText->SetEnabled(visible);
}

// Both ends are inclusive. Equal ends collapse to one rank, so 1 to 1 reads "1st" while 2 to 5
// reads "2nd - 5th".
void ContestPrizeEntry::SetAward(std::int32_t from, std::int32_t to, std::int64_t award) {
  std::string limit = OrdinalSuffix::GetAppended(from);
  if (from != to) limit += " - " + OrdinalSuffix::GetAppended(to);
  SetText(LimitText, std::move(limit));
  SetText(AwardText, CreditManager::GetCoinStringOf(award));
}

void ContestPrizeDisplay::OnEnable() {
  // With gatherOnEnable off, the rows keep what they show until the next announcement or a direct
  // SetContestData call.
  if (gatherOnEnable) SetContestData();
  follow_ = ContestController::OnContestDataChange().Subscribe(
      [this](const ContestData& data) { SetContestData(std::optional<ContestData>(data)); });
}

void ContestPrizeDisplay::OnDisable() { follow_.Reset(); }

void ContestPrizeDisplay::SetContestData() { SetContestData(ContestController::CurrentContest()); }

// A prize row stores just the last rank it pays, so the first is the previous limit plus one:
// limits 1, 5 and 20 give 1st, 2nd - 5th and 6th - 20th. The rows must therefore come in rising
// order of limit. With no data or no prizes, existing rows are hidden and nothing is written.
void ContestPrizeDisplay::SetContestData(const std::optional<ContestData>& data) {
  const std::size_t rows = data ? data->prizes.size() : 0;
  for (std::size_t i = 0; i < PrizeEntries.size(); ++i)
    if (PrizeEntries[i]) PrizeEntries[i]->SetVisible(i < rows);
  if (rows == 0) return;
  std::int32_t previousLimit = 0;
  for (std::size_t i = 0; i < rows; ++i) {
    // Rows are added one per pass, so the new entry lands at index i. Copies stay in PrizeEntries
    // and are reused or hidden by later calls. Without a template, or a first entry whose parent
    // can hold the copy, the table ends at the rows it already has.
    if (i >= PrizeEntries.size()) {
      if (!entryTemplate || PrizeEntries.empty() || !PrizeEntries.front() || !PrizeEntries.front()->Object().Parent()) return;
      engine::SceneObject& copy = entryTemplate->Instantiate(*PrizeEntries.front()->Object().Parent());
      PrizeEntries.push_back(copy.GetComponent<ContestPrizeEntry>());
    }
    ContestPrizeEntry* entry = PrizeEntries[i];
    if (!entry) continue;
    const ContestPrizeData& row = data->prizes[i];
    entry->SetVisible(true);
    entry->SetAward(previousLimit + 1, row.limit, row.coins);
    previousLimit = row.limit;
  }
}

// ---- result row

void ContestResultDisplay::Populate(const ContestSubmitScoreLeaderboardData* standing) {
  // A null standing leaves the texts from the previous call in place.
  if (!standing) return;
  // Get gives the suffix alone, so the rank goes in front of it: 22 becomes "22nd".
  SetText(RankText, std::to_string(standing->rank) + OrdinalSuffix::Get(standing->rank));
  if (NameText) {
    // Another player's name is shown as typed, never read as markup.
    NameText->supportRichText = false;
    NameText->text = standing->metadata.displayName;
  }
  SetText(ScoreText, std::to_string(standing->score));
}

// ---- session counters

void ContestSessionDisplay::SetSession(ContestSession* session) {
  // The old subscription goes before the null check, so passing null also stops following the
  // earlier session; the counters then keep their last values. A new session is drawn at once
  // instead of waiting for its first change.
  sessionChange_.Reset();
  _session = session;
  if (!session) return;
  sessionChange_ = session->OnChange.Subscribe([this](ContestSession& changed) { OnSessionChange(changed); });
  OnSessionChange(*session);
}

void ContestSessionDisplay::OnSessionChange(const ContestSession& session) {
  SetText(HandsPlayedText, std::to_string(session.HandsPlayed()));
  SetText(HandsRemainingText, std::to_string(session.HandsRemaining()));
  SetText(TotalWinText, std::to_string(session.TotalWin()));
}

void ContestSessionDisplay::DisableHook() {
  sessionChange_.Reset();
  _session = nullptr;
}

void CurrentContestSessionDisplay::EnableHook() {
  ContestSessionDisplay::EnableHook();
  // Subscribing covers later switches of session; the direct SetSession call covers one that is
  // already current. OnEnable is final in the base class, so this hook is the place for such work.
  currentChange_ = ContestController::OnCurrentSessionChange().Subscribe([this](ContestSession* session) { SetSession(session); });
  SetSession(ContestController::CurrentSession());
}

void CurrentContestSessionDisplay::DisableHook() {
  ContestSessionDisplay::DisableHook();
  currentChange_.Reset();
}

// ---- time left and score

void ContestTimeRemainingText::OnEnable() {
  _txt = GetComponent<engine::Text>();
  // A new contest just replaces the stored copy; the routine's next pass, about half a second
  // later at most, puts it on screen.
  follow_ = ContestController::OnContestDataChange().Subscribe([this](const ContestData& data) { _contestData = data; });
  _contestData = ContestController::CurrentContest();
  StartRoutine(UpdateText());
}

void ContestTimeRemainingText::OnDisable() {
  follow_.Reset();
  // UpdateText loops without an end, so it has to be stopped here; OnEnable starts a fresh one.
  StopAllRoutines();
}

std::string ContestTimeRemainingText::TextFor(const std::optional<ContestData>& data, const std::string& prefix) {
  if (!data) return "Loading, please wait...";
  // The end is a UTC moment; so is now.
  const engine::DateTime now = engine::DateTime::UtcNow();
  const engine::TimeSpan remaining = data->endTime - now;
  if (remaining.ticks <= 0) return "Contest has ended";
  // Smaller units take the remainder of the larger one, and integer division drops the rest: 25
  // hours gives 1 day, 1 hour and 0 minutes, and 59 seconds still reads 0d 0h 0m rather than
  // ended.
  const std::int64_t days = remaining.ticks / engine::TimeSpan::TicksPerDay;
  const std::int64_t hours = remaining.ticks % engine::TimeSpan::TicksPerDay / engine::TimeSpan::TicksPerHour;
  const std::int64_t minutes = remaining.ticks % engine::TimeSpan::TicksPerHour / engine::TimeSpan::TicksPerMinute;
  return prefix + (prefix.empty() ? "" : " ") + std::to_string(days) + "d " + std::to_string(hours) + "h " +
         std::to_string(minutes) + "m";
}

engine::Routine ContestTimeRemainingText::UpdateText() {
  while (true) {
    SetText(_txt, TextFor(_contestData, Prefix));
    co_await engine::Seconds(0.5f);
  }
}

void PlayerScoreText::Start() {
  _text = GetComponent<engine::Text>();
  // Has to exist before the first Ask: the callback captures a copy of this pointer and reads
  // through it.
  alive_ = std::make_shared<bool>(true);
  canPlayChange_ = Controls().OnCanPlayChange.Subscribe([this](bool) { Ask(); });
  Ask();
}

void PlayerScoreText::OnDestroy() {
  canPlayChange_.Reset();
  // Callbacks still pending share this flag, so clearing it turns them into no-ops.
  if (alive_) *alive_ = false;
}

void PlayerScoreText::Ask() {
  // The answer may come after the text is gone.
  Controls().GetCurrentScore([this, alive = alive_](std::int64_t score) {
    // The flag is tested first because _text belongs to the widget and cannot be read once that is
    // gone; the captured copy keeps the flag itself alive. A score of zero or less counts as none.
    if (!*alive || !_text) return;
    _text->text = score <= 0 ? NoScoreText : std::to_string(score);
  });
}

// ---- visibility markers

void DisableIfContestDisabled::Awake() {
  if (!Controls().ContestEnabled()) Object().SetActive(false);
}

void DisableIfInContest::Awake() {
  Object().SetActive(ContestController::CurrentSession() == nullptr);
  // Followed from creation to destruction, not from enable to disable: the handler has to run
  // while the object is inactive, or nothing here would show it again when the session ends.
  currentChange_ = ContestController::OnCurrentSessionChange().Subscribe(
      [this](ContestSession* session) { Object().SetActive(session == nullptr); });
}

void DisableIfInContest::OnDestroy() { currentChange_.Reset(); }

void ContestCloseDialog::OnClick() {
  KxButtonCloseDialog::OnClick();
  // The base handler runs in any case. The pause also needs the click trigger, a running contest
  // and a poker menu whose container is active.
  if (trigger != Trigger::OnClick || !ContestController::InContest()) return;
  PokerGameMenu* menu = PokerGameMenu::Instance();
  if (!menu || !menu->container || !menu->container->ActiveInHierarchy()) return;
  Controls().PauseSession();
  if (AppAudio* audio = AudioController::Get<AppAudio>()) audio->MuteBackgroundMusic(false);
}

/*
 * Tallies the wins of a round on pages of counters, one counter for each pay category. ShowWin
 * either raises the count of a counter already mapped to the category or claims a free one,
 * cloning the template page when the existing pages are full. A counter's enabled flag marks it as
 * taken, and the pager's page index decides which page is visible. Bet changes and the start of a
 * deal clear the tally, while the paging routine turns the pages on a timer.
 */
#include "poker/games/reels/drumvane_pay_cat_pager.h"

#include <fmt/format.h>

#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "poker/core/eval_labels.h"
#include "poker/core/paytable.h"
#include "poker/core/paytable_controller.h"
#include "poker/games/reels/line_bet_manager.h"
#include "poker/round/bet_manager.h"
#include "poker/round/deal.h"
#include "poker/round/state_manager.h"
#include "poker/round/win_amount_helper.h"
#include "shell/log_manager.h"

// --- counter -------------------------------------------------------------------------------

void DrumvanePayCatCounter::Awake() {
  _bg = Object().GetComponent<engine::Image>();
  // Remembers the one-line height before SetPayCat can change it, so that a reused counter can
  // shrink back after a two-line name.
  if (const engine::RectTransform* rect = Object().Rect()) _baseHeight = rect->SizeDelta().y;
  UpdateNumHits();
}

void DrumvanePayCatCounter::UpdateNumHits() {
  if (NumHitsText) NumHitsText->SetText(std::to_string(_numHits));
}

// Fills in background, amount and name for one category. The amount is worked out for the bet per
// line, or for a bet of 1 when there is no line bet manager, and it is not multiplied by the
// number of hits.
void DrumvanePayCatCounter::SetPayCat(EvalType eval) {
  if (_bg) _bg->sprite = DrumvanePayCatCounterBgProvider::Get(eval);
  const LineBetManager* bets = LineBetManager::_instance();
  if (WinAmountText) WinAmountText->SetText(std::to_string(WinAmountHelper::GetWinFor(bets ? bets->BetPerLine() : 1, eval)));
  const std::string name = EvalLabels::GetMultiLineHandLabel(eval, false);
  if (PayCatNameText) PayCatNameText->SetText(name);
  if (engine::RectTransform* rect = Object().Rect())
    rect->SetSizeDelta({rect->SizeDelta().x, name.find('\n') != std::string::npos ? TwoLineHeight : _baseHeight});
}

// The enabled state doubles as the allocation mark that GetNextCounter reads, so taking or freeing
// a counter must go through here. The background is made fully transparent instead of being
// disabled.
void DrumvanePayCatCounter::SetInUse(bool active) {
  SetEnabled(active);
  if (_bg) _bg->color = active ? engine::Color::White() : engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
  for (engine::Text* text : {WinAmountText, NumHitsText, PayCatNameText})
    if (text) text->SetEnabled(active);
}

void DrumvanePayCatCounter::IncrementNumHits() {
  ++_numHits;
  UpdateNumHits();
}

void DrumvanePayCatCounter::ResetNumHits() {
  // Starts at one, not zero, because ShowWin calls this for the win that claims the counter. Three
  // wins of one category therefore read 1, 2, 3.
  _numHits = 1;
  UpdateNumHits();
}

// --- backgrounds ---------------------------------------------------------------------------

void DrumvanePayCatCounterBgProvider::Awake() {
  instance_ = this;
  // If a category is listed twice, the later entry wins.
  for (const Mapping& mapping : EvalSpriteMap) Map[mapping.Eval] = mapping.Bg;
}

void DrumvanePayCatCounterBgProvider::OnDestroy() {
  // Clears the pointer only if it still refers to this object, so a provider that has since taken
  // over stays registered.
  if (instance_ == this) instance_ = nullptr;
}

// Returns null, after logging, both when no provider is awake and when the category has no entry;
// SetPayCat then assigns that null sprite.
std::shared_ptr<const engine::Sprite> DrumvanePayCatCounterBgProvider::Get(EvalType eval) {
  if (!instance_) {
    LogManager::Log("DrumvanePageWinIndicatorBgProvider instance does not exist");
    return nullptr;
  }
  if (const auto found = instance_->Map.find(eval); found != instance_->Map.end()) return found->second;
  LogManager::Log(fmt::format("Cannot get BG sprite for {0}", EvalTypeName(eval)));
  return nullptr;
}

// --- pager ---------------------------------------------------------------------------------

void DrumvanePayCatPager::Start() {
  betChanged_ = BetManager::onBetChanged.Subscribe([this] { ResetWins(); });
  stateBegins_ = StateManager::stateBegins.Subscribe([this](State* state) { ResetIfDeal(state); });
  // The template is itself the first page, so it is registered before the reset that frees its
  // counters and hides it.
  if (Page) AddPage(*Page);
  ResetWins();
}

void DrumvanePayCatPager::OnDestroy() {
  betChanged_.Reset();
  stateBegins_.Reset();
}

// Pushes to both vectors together, since a page and its counters are found by the same index.
// Freeing the counters matters for a clone, which is made while the template's counters are taken.
void DrumvanePayCatPager::AddPage(engine::SceneObject& page) {
  _pages.push_back(&page);
  std::vector<DrumvanePayCatCounter*> counters = page.GetComponentsInChildren<DrumvanePayCatCounter>(true);
  for (DrumvanePayCatCounter* counter : counters) counter->SetInUse(false);
  _pageCounters.push_back(std::move(counters));
}

void DrumvanePayCatPager::CreateNewPage() {
  if (!Page) return;
  AddPage(engine::Instantiate(*Page, Page->Parent()));
}

void DrumvanePayCatPager::ResetWins() {
  // Paging stops first, or its next tick would move the index on from -1 and show page 0 again.
  StopPaging();
  _map.clear();
  for (const auto& counters : _pageCounters)
    for (DrumvanePayCatCounter* counter : counters) counter->SetInUse(false);
  // No page has index -1, so the update below hides them all. Pages created earlier are kept for
  // reuse.
  _showingPage = -1;
  UpdateShowingPage();
}

void DrumvanePayCatPager::ResetIfDeal(State* state) {
  if (dynamic_cast<States::Deal*>(state)) ResetWins();
}

// Keeps one counter per category: a repeated win only raises its count, without switching the
// visible page. A win that finds no counter is dropped and stays out of the map.
void DrumvanePayCatPager::ShowWin(EvalType eval) {
  if (const auto found = _map.find(eval); found != _map.end()) {
    found->second->IncrementNumHits();
    return;
  }
  DrumvanePayCatCounter* counter = GetNextCounter();
  if (!counter) return;
  counter->ResetNumHits();
  counter->SetPayCat(eval);
  _map[eval] = counter;
}

const DrumvanePayCatCounter* DrumvanePayCatPager::CounterFor(EvalType eval) const {
  const auto found = _map.find(eval);
  return found == _map.end() ? nullptr : found->second;
}

// Takes the first free counter in page order and brings its page into view. When all are taken it
// adds a page and searches again, so the new page's first counter is the one returned.
DrumvanePayCatCounter* DrumvanePayCatPager::GetNextCounter() {
  for (;;) {
    for (std::size_t page = 0; page < _pageCounters.size(); ++page)
      for (DrumvanePayCatCounter* counter : _pageCounters[page])
        if (!counter->Enabled()) {
          counter->SetInUse(true);
          _showingPage = static_cast<int>(page);
          UpdateShowingPage();
          return counter;
        }
    const std::size_t before = _pages.size();
    CreateNewPage();
    // A page without counters would never free one.
    if (_pages.size() == before || _pageCounters.back().empty()) {
      LogManager::LogError("The pay-category page has no counters");
      return nullptr;
    }
  }
}

void DrumvanePayCatPager::UpdateShowingPage() {
  for (std::size_t i = 0; i < _pages.size(); ++i) _pages[i]->SetActive(static_cast<int>(i) == _showingPage);
}

bool DrumvanePayCatPager::PageHasActiveCounter(int page) const {
  // The range check lets PagingRoutine ask about the index just past the last page.
  if (page < 0 || static_cast<std::size_t>(page) >= _pageCounters.size()) return false;
  for (const DrumvanePayCatCounter* counter : _pageCounters[static_cast<std::size_t>(page)])
    if (counter->Object().ActiveSelf()) return true;
  return false;
}

void DrumvanePayCatPager::StartPaging() { paging_ = StartRoutine(PagingRoutine(), "PagingRoutine"); }

void DrumvanePayCatPager::StopPaging() { StopRoutine("PagingRoutine"); }

engine::Routine DrumvanePayCatPager::PagingRoutine() {
  for (;;) {
    co_await engine::Seconds(PagingTime);
    // Advances before testing. With two pages the index goes from 0 to 1, then to 2, which is out
    // of range and wraps to 0.
    if (!PageHasActiveCounter(++_showingPage)) _showingPage = 0;
    UpdateShowingPage();
  }
}

#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS
engine::Routine DrumvanePayCatPager::TestPager() {
  // Waits for an active paytable, because the loop below dereferences it.
  co_await engine::Until([] { return PaytableController::Active() != nullptr; });
  for (const auto& item : PaytableController::Active()->paytableItems) {
    ShowWin(item.eval);
    co_await engine::Seconds(0.5f);
  }
  // Paging begins after the last win, since claiming a counter also sets the visible page.
  StartPaging();
}
#endif

/*
 * Runs the tabs, hand-count buttons and family buttons of the poker menu, and starts the game the
 * player picks. Selecting a tab sets activeGameTab and activeHands, and from these two follow the
 * families on offer and the scene to load. A pressed family button becomes ActiveGameItem and
 * either swaps the paytable in place or loads another screen. Listeners such as the logo image
 * follow tab changes through a static event, so they need no pointer to the menu. Highlighting
 * starts once GamePressed is set.
 */
#include "lobby/poker_game_menu.h"

#include <algorithm>

#include "economy/xp_level_data.h"
#include "economy/xp_manager.h"
#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "lobby/bingo_displays.h"
#include "lobby/default_game_handler.h"
#include "lobby/game_management.h"
#include "poker/core/paytable_controller.h"
#include "poker/round/dealer.h"
#include "services/telemetry/track.h"
#include "shell/app_audio.h"
#include "shell/audio_controller.h"
#include "shell/game_config.h"
#include "shell/loading.h"
#include "shell/screen_safe_area.h"

namespace {

bool Lists(const std::vector<Paytable::FamilyType>& families, Paytable::FamilyType family) {
  return std::find(families.begin(), families.end(), family) != families.end();
}

void PlayClick() {
  if (AppAudio* audio = AudioController::Get<AppAudio>()) audio->PlayClick();
}

}  // namespace

std::vector<Paytable::FamilyType> GameMenuGroup::GetFamilies(int hands) const {
  // An empty catalog list counts as no list, so the tab's own families are used then too.
  if (const GameFamilies* catalog = GameFamilyData::GetGameFamilies(game))
    if (const auto* listed = catalog->GetFamilies(hands); listed && !listed->empty()) return *listed;
  if (!families.empty()) return families;
  engine::Log::Error("Game " + std::string(GameName(game)) + " missing new families config");
  return {};
}

std::vector<Paytable::FamilyType> GameMenuGroup::GetFamilies() const {
  // ActiveHands gives at least 1, so the 0 that stands for a tab with one count has to be passed
  // explicitly.
  return GetFamilies(MultipleHandCountsAvailable() ? PokerGameMenu::ActiveHands() : 0);
}

void GameMenuGroup::Enable(bool selected) const {
  if (button) button->interactable = !selected;
  if (tabImage) tabImage->color = selected ? engine::Color{1, 1, 1, 1} : engine::Color{0.5f, 0.5f, 0.5f, 1};
}

void SortOrderGameMenuGroup::Update() {
  const engine::SceneObject* parent = Object().Parent();
  if (!parent) return;
  for (int i = 0; i < parent->ChildCount(); ++i) {
    const engine::SceneObject& child = parent->Child(i);
    auto* canvas = child.GetComponent<engine::Canvas>();
    const auto* button = child.GetComponent<engine::Button>();
    // The button state set by GameMenuGroup::Enable is the only sign of selection read here, so
    // anything else that makes a tab's button unpressable also raises that tab.
    if (canvas && button) canvas->sortingOrder = button->interactable ? kSortingOrder : kSelectedSortingOrder;
  }
}

void GameMenuGroupLogoImage::Awake() {
  if (!img) img = Object().GetComponent<engine::Image>();
  if (img) img->SetEnabled(false);
}

void GameMenuGroupLogoImage::OnEnable() {
  // The subscription lasts while the component is enabled; tab changes made while it is disabled
  // are not caught up on later.
  groupChanged_ = PokerGameMenu::OnGameGroupChanged().Subscribe([this](const GameMenuGroup& group) { ShowLogoOf(group.game); });
}

void GameMenuGroupLogoImage::OnDisable() { groupChanged_.Reset(); }

void GameMenuGroupLogoImage::ShowLogoOf(Game game) const {
  if (!img) return;
  const auto pair = std::find_if(gameGroups.begin(), gameGroups.end(),
                                 [game](const GameMenuGroupLogoPair& each) { return each.game == game; });
  if (pair == gameGroups.end()) {
    img->SetEnabled(false);
    return;
  }
  img->sprite = pair->logo;
  img->SetEnabled(true);
}

void PokerGameMenuItem::OnPress() {
  if (clickOverride) {
    clickOverride(*this);
    return;
  }
  if (Loading::IsLoading()) return;
  PlayClick();
  if (PokerGameMenu* menu = PokerGameMenu::Instance()) menu->GameMenuItemPressed(*this);
}

PokerGameMenu::GameGroupChangedHandler& PokerGameMenu::OnGameGroupChanged() {
  static GameGroupChangedHandler event;
  return event;
}

int PokerGameMenu::ActiveHands() {
  const PokerGameMenu* menu = Instance();
  // Turns the 0 kept for a tab with one count into 1, so callers get a usable number of hands.
  return menu && menu->activeHands > 0 ? menu->activeHands : 1;
}

void PokerGameMenu::Start() {
  SetGameGroupOrder();
  if (tabletGames && !ScreenSafeArea::IsWidescreen()) games = *tabletGames;
  if (!gameGroups.empty()) {
    const int group = GetGameGroupForGame(DefaultGameHandler::DefaultGame());
    if (group >= 0) {
      // The tab is activated first because that sets activeHands, which the family lookup on the
      // next line reads.
      GameGroupActivated(group);
      SetAvailableGameFamiliesForGameGroup(group);
      SetCustomElements(group);
    }
  }
  GameMenu::Start();
}

void PokerGameMenu::SetGameGroupOrder() {
  const auto& order = DefaultGameHandler::GameOrder();
  if (!order) return;
  // Walks the order backwards because each move puts a tab in front of those moved before it: for
  // A, B, C the moves are C, B, A, which leaves A, B, C. Only the scene objects move; gameGroups
  // keeps its order, so indexes into it stay valid.
  for (auto game = order->rbegin(); game != order->rend(); ++game) {
    const int group = GetGameGroupForGame(*game);
    if (group >= 0 && gameGroups[static_cast<std::size_t>(group)].tab)
      gameGroups[static_cast<std::size_t>(group)].tab->SetAsFirstSibling();
  }
}

int PokerGameMenu::GetGameGroupForGame(Game game) const {
  for (std::size_t i = 0; i < gameGroups.size(); ++i)
    if (gameGroups[i].game == game) return static_cast<int>(i);
  return -1;
}

// The index is used unchecked, so callers must pass a valid one: Start tests for -1 and
// GameGroupButtonPressed tests the range.
void PokerGameMenu::GameGroupActivated(int group) {
  activeGameTab = group;
  const GameMenuGroup& tab = gameGroups[static_cast<std::size_t>(group)];
  ShowHandButtons(tab);
  for (std::size_t i = 0; i < gameGroups.size(); ++i) gameGroups[i].Enable(static_cast<int>(i) == group);
  if (GamePressed) UpdateHighlightedGameMenuItem();
}

void PokerGameMenu::ShowHandButtons(const GameMenuGroup& tab) {
  for (const GameMenuHandButton& hand : handButtons)
    if (hand.btn) hand.btn->Object().SetActive(false);
  // Cleared so that the first count with a button becomes the default below. With counts 3, 5 and
  // 10 and no button for 3, the error is logged, 5 is selected and its button made unpressable,
  // and 10 stays pressable.
  activeHands = 0;
  if (!tab.MultipleHandCountsAvailable()) return;
  for (int hands : tab.availableHandCounts) {
    const auto button = std::find_if(handButtons.begin(), handButtons.end(),
                                     [hands](const GameMenuHandButton& each) { return each.hands == hands; });
    if (button == handButtons.end() || !button->btn) {
      engine::Log::Error("Hand Button not found");
      continue;
    }
    if (activeHands == 0) activeHands = hands;
    button->btn->Object().SetActive(true);
    button->btn->interactable = hands != activeHands;
  }
}

void PokerGameMenu::SetAvailableGameFamiliesForGameGroup(int group) {
  EnableGameFamilyObjects(gameGroups[static_cast<std::size_t>(group)].GetFamilies());
}

// The hand-count row already follows the tab through GameGroupActivated.
void PokerGameMenu::SetCustomElements(int group) {
  if (Bellquist::BellquistImageEnabler* picture = Bellquist::BellquistImageEnabler::Instance())
    picture->EnableBellquistImage(gameGroups[static_cast<std::size_t>(group)].game);
}

void PokerGameMenu::EnableGameFamilyObjects(const std::vector<Paytable::FamilyType>& families) {
  // Items of families not offered are hidden rather than removed, so another tab or hand count can
  // bring them back.
  for (PokerGameMenuItem* item : games) item->Object().SetActive(Lists(families, item->familyType));
}

void PokerGameMenu::GameGroupButtonPressed(int group) {
  // Refusing presses during a load keeps the selected tab from changing under the game being
  // loaded.
  if (Loading::IsLoading() || group < 0 || group >= static_cast<int>(gameGroups.size())) return;
  PlayClick();
  GameGroupActivated(group);
  SetAvailableGameFamiliesForGameGroup(group);
  OnGameGroupChanged().Raise(gameGroups[static_cast<std::size_t>(group)]);
  if (GamePressed) UpdateHighlightedGameMenuItem();
}

void PokerGameMenu::HandButtonPressed(int hands) {
  if (activeGameTab < 0) return;
  const GameMenuGroup& tab = gameGroups[static_cast<std::size_t>(activeGameTab)];
  // A count the tab does not offer is ignored, so activeHands stays one of the tab's own counts.
  if (!std::count(tab.availableHandCounts.begin(), tab.availableHandCounts.end(), hands)) return;
  PlayClick();
  activeHands = hands;
  for (const GameMenuHandButton& hand : handButtons)
    if (hand.btn) hand.btn->interactable = hand.hands != hands;
  EnableGameFamilyObjects(tab.GetFamilies(hands));
  // Raised after activeHands has changed, so a listener that asks for the families gets those of
  // the new count.
  OnGameGroupChanged().Raise(tab);
  if (GamePressed) UpdateHighlightedGameMenuItem();
}

void PokerGameMenu::HighlightFamily(const PokerGameMenuItem* item) {
  // Items are compared by family, not by address, and a null item clears the highlight everywhere.
  for (PokerGameMenuItem* each : games) each->SetActiveGame(item && each->familyType == item->familyType);
}

void PokerGameMenu::UpdateHighlightedGameMenuItem() {
  // Without a dealer there is no running game to compare with, so the highlight stays as it is.
  if (!Dealer::_instance()) return;
  const bool onCurrent = activeGameTab >= 0 && gameGroups[static_cast<std::size_t>(activeGameTab)].game == CurrentGame();
  // The active item belongs to the game being played, so while another tab is open nothing is
  // highlighted.
  HighlightFamily(onCurrent ? ActiveGameItem : nullptr);
}

void PokerGameMenu::DisableUnavailableGames() {
  for (const GameMenuGroup& group : gameGroups) {
    const auto info = GameManagement::GetGameLoadInfo(group.game);
    // A game without load info is passed on with a null scene name, leaving the decision to
    // GameCanBeOffered.
    const bool offered = GameCanBeOffered(group.game, info ? info->sceneName.c_str() : nullptr);
    if (group.tab) group.tab->SetActive(offered);
  }
}

PokerGameMenuItem* PokerGameMenu::GetGameItem(Paytable::FamilyType family) const {
  for (PokerGameMenuItem* item : games)
    if (item->familyType == family) return item;
  return nullptr;
}

void PokerGameMenu::LoadDefaultPaytable(Paytable::FamilyType family, bool hideMenu) {
  if (!Loading::DefaultGameLoaded()) return;
  // May become null when no item has the family; the paytable is loaded all the same. GamePressed
  // is left alone, as the player did not choose this game.
  ActiveGameItem = GetGameItem(family);
  if (PaytableController* controller = PaytableController::Instance()) controller->LoadGameType(family);
  if (GamePressed) UpdateHighlightedGameMenuItem();
  if (hideMenu) Close();
}

// Marks the item as active, then takes one of three ways: close when that game is already running,
// change the family within the current game, or load another screen. In the last two the menu
// closes from the callback, once the load is through.
void PokerGameMenu::GameMenuItemPressed(PokerGameMenuItem& item) {
  if (Loading::IsLoading() || activeGameTab < 0) return;
  const GameMenuGroup& tab = gameGroups[static_cast<std::size_t>(activeGameTab)];
  GamePressed = true;
  const bool severalCounts = tab.MultipleHandCountsAvailable();
  OnLoadGame();
  if (ActiveGameItem) {
    // Pressing the running family again just closes the menu. A tab with several counts skips this
    // shortcut, because the same item may now stand for another number of hands.
    if (GameConfig::Instance() && tab.game == CurrentGame() && ActiveGameItem == &item && !severalCounts) {
      Close();
      item.SetActiveGame(true);
      return;
    }
    ActiveGameItem->SetActiveGame(false);
  }
  ActiveGameItem = &item;
  item.SetActiveGame(true);
  const std::optional<GameLoadInfo> info = severalCounts ? GameManagement::GetGameLoadInfo(tab.game, ActiveHands())
                                                         : GameManagement::GetGameLoadInfo(tab.game);
  // With no load info nothing is loaded and the menu stays open.
  if (!info) return;
  PokerGameMenuItem* pressed = &item;
  const bool sameScene = engine::SceneManager::Instance().ActiveScene().Name() == info->sceneName;
  // For a tab with several counts the game alone does not decide: the scene for the chosen count
  // must also be the active one. If it is not, the screen is loaded even though the game stays the
  // same.
  if (Loading::DefaultGameLoaded() && tab.game == CurrentGame() && (!severalCounts || sameScene)) {
    Loading::LoadGameFamily(*info, [pressed] {
      // The menu is looked up again because the one that started the load may be gone by the time
      // the callback runs.
      PokerGameMenu* menu = Instance();
      if (!menu) return;
      if (menu->GamePressed) menu->UpdateHighlightedGameMenuItem();
      menu->LogGameStart(*pressed);
      if (PaytableController* controller = PaytableController::Instance()) controller->LoadGameType(pressed->familyType);
      menu->Close();
    });
    return;
  }
  Loading::Load(*info, item.familyType, 0.0f, [pressed] {
    PokerGameMenu* menu = Instance();
    if (!menu) return;
    menu->StartRoutine(menu->UpdateAfter());
    menu->LogGameStart(*pressed);
    menu->Close();
  });
}

void PokerGameMenu::LogGameStart(const PokerGameMenuItem& item) {
  // Called from the load callbacks, since both the dealer and CurrentGame must belong to the new
  // game by then. Without level data nothing is tracked.
  if (!Dealer::_instance()) {
    engine::Log::Info("Dealer is null");
    return;
  }
  if (const XPLevelData* level = XPManager::GetCurrentLevelData())
    Track::LogStartGameEvent(level->levelNumber, Paytable::GetFamilyTypeString(item.familyType),
                             std::string(GameName(CurrentGame())));
}

std::string PokerGameMenu::GetLastPlayedLog() const {
  if (!GamePressed || activeGameTab < 0) return "No Game Found";
  const GameData* row = GameManagement::GetGameData(gameGroups[static_cast<std::size_t>(activeGameTab)].game);
  return row ? row->FormattedName : "No Game Found";
}

int PokerGameMenu::GetMaximumNumberOfActiveGameButtons() const {
  std::size_t most = 0;
  for (const GameMenuGroup& group : gameGroups) {
    if (!group.MultipleHandCountsAvailable()) {
      most = std::max(most, group.GetFamilies(0).size());
      continue;
    }
    // Counts are compared, not added up: a tab with 8 families at one count and 10 at another
    // contributes 10.
    for (int hands : group.availableHandCounts) most = std::max(most, group.GetFamilies(hands).size());
  }
  return static_cast<int>(most);
}

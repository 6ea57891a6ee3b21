/*
 * Turns a link into an action in the app. Register waits for start-up, subscribes to arriving
 * links and feeds the launch link through the same OnDeepLinkReceived. That method parses the
 * link, marks the session as started by a deep link, routes the pieces and reports the click, in
 * that order, so a link that fails to parse leaves no trace in the session or analytics. Routes
 * that press menu entries or open a dialog run as coroutines that wait out loading, so they finish
 * after the call returns. Subscriptions and the contest opener live in one function-local state.
 */
#include "lobby/deep_link_manager.h"

#include <algorithm>

#include "economy/bonus_reward_manager.h"
#include "economy/email_campaign_manager.h"
#include "engine/event.h"
#include "lobby/keno_game_menu.h"
#include "lobby/poker_game_menu.h"
#include "platform/launch_link.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/telemetry/velkrin.h"
#include "shell/app_constants.h"
#include "shell/coroutiner.h"
#include "shell/engine_config.h"
#include "shell/loading.h"
#include "shell/log_manager.h"

namespace {

constexpr const char* kDefaultPokerFamily = "DoubleDoubleBonus";
constexpr const char* kSchemeSeparator = "://";

struct State {
  bool registered = false;
  engine::Subscription links;
  engine::Subscription configFetched;
  std::function<void()> contestDialog;
};

State& Current() {
  static State state;
  return state;
}

bool Contains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

bool IsPrintableAscii(const std::string& text) {
  // Bytes above 0x7E fail whether char is signed or not: as negative values they miss the lower
  // bound, as positive ones the upper. Control characters such as a newline fail too.
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

bool SameScheme(std::string_view a, std::string_view b) {
  // Sizes are compared first because this form of std::equal reads as many characters from b as a
  // has. The casts are needed since std::tolower is undefined for negative values.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Keeps empty pieces so that the caller can reject them: "a//b" gives "a", "", "b", and an empty
// path gives one empty piece. The result therefore has at least one element.
std::vector<std::string> Split(const std::string& path) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (;;) {
    const std::size_t slash = path.find('/', start);
    // For the last piece slash is npos; the count is then at least what remains, and substr cuts
    // it to the end of the text.
    pieces.push_back(path.substr(start, slash - start));
    if (slash == std::string::npos) return pieces;
    start = slash + 1;
  }
}

engine::Routine WaitWhileLoading() {
  engine::While loading([] { return Loading::IsLoading(); });
  co_await loading;
}

// Menu entries are looked up again after each wait: a load may have changed the menu.
PokerGameMenuItem* FamilyItem(PokerGameMenu& menu, const std::string& family) {
  for (PokerGameMenuItem* item : menu.games)
    if (item->Object().ActiveSelf() && Paytable::FamilyTypeName(item->familyType) == family) return item;
  return nullptr;
}

// Takes its strings by value because the routine outlives the pieces they were copied from. An
// unknown game ends it before any wait, with nothing pressed.
engine::Routine OpenPokerGame(std::string game, std::string family) {
  PokerGameMenu* menu = PokerGameMenu::Instance();
  if (!menu) co_return;
  const auto& groups = menu->gameGroups;
  const auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const GameMenuGroup& tab) { return GameName(tab.game) == game; });
  if (group == groups.end()) co_return;
  // Only the index is carried over the wait: group and groups refer into the menu, which may have
  // been replaced by then.
  const int index = static_cast<int>(group - groups.begin());
  co_await WaitWhileLoading();
  if (!(menu = PokerGameMenu::Instance())) co_return;
  menu->GameGroupButtonPressed(index);
  // Asked after the tab is pressed, since only active buttons match. A family this tab does not
  // offer ends here with the tab still changed.
  if (!FamilyItem(*menu, family)) co_return;
  co_await WaitWhileLoading();
  if (!(menu = PokerGameMenu::Instance())) co_return;
  if (PokerGameMenuItem* item = FamilyItem(*menu, family)) menu->GameMenuItemPressed(*item);
}

KenoGameMenuItem* KenoItem(KenoGameMenu& menu, const std::string& game) {
  for (KenoGameMenuItem* item : menu.games)
    if (GameName(item->game) == game) return item;
  return nullptr;
}

engine::Routine OpenKenoGame(std::string game) {
  KenoGameMenu* menu = KenoGameMenu::Instance();
  // A game the menu lacks is dropped at once; one it has is looked up again after the load.
  if (!menu || !KenoItem(*menu, game)) co_return;
  co_await WaitWhileLoading();
  if (!(menu = KenoGameMenu::Instance())) co_return;
  if (KenoGameMenuItem* item = KenoItem(*menu, game)) menu->GameMenuItemPressed(*item);
}

engine::Routine OpenContestDialog() {
  co_await WaitWhileLoading();
  // Read after the wait, so an opener set while loading still serves the link.
  if (Current().contestDialog) Current().contestDialog();
}

// Needs at least one piece, which ParseLink guarantees. Types match by substring and the first
// rule wins: "pokerbonus/early" is a bonus link. With a single piece only a contest can match, and
// "coincontest" is excluded by its "coin".
void Route(const std::vector<std::string>& pieces) {
  const std::string& type = pieces[0];
  if (pieces.size() == 1) {
    if (!Contains(type, "coin") && Contains(type, "contest")) Coroutiner::StartCoroutine(OpenContestDialog());
    return;
  }
  const std::string& id = pieces[1];
  LogManager::Log("DeepLink: ID " + id);
  if (Contains(type, "bonus")) {
    BonusRewardManager::Verify(id);
  } else if (Contains(type, "poker")) {
    Coroutiner::StartCoroutine(OpenPokerGame(id, pieces.size() > 2 ? pieces[2] : kDefaultPokerFamily));
  } else if (Contains(type, "keno")) {
    Coroutiner::StartCoroutine(OpenKenoGame(id));
  } else if (Contains(type, "emailCampaign")) {
    if (pieces.size() > 2)
      EmailCampaignManager::ProcessEmailCampaign(pieces[2]);
    else
      LogManager::LogError("No email campaign id provided");
  }
}

}  // namespace

engine::Routine DeepLinkManager::Register() {
  engine::Until ready([] { return Loading::IsAppInitialised() && RemoteConfigManager::IsInitialised(); });
  co_await ready;
  State& state = Current();
  state.registered = true;
  state.links = platform::LaunchLink::OnLinkActivated().Subscribe([](const std::string& link) { OnDeepLinkReceived(link); });
  if (const std::string& launch = platform::LaunchLink::LaunchUrl(); !launch.empty()) {
    // An exception from the launch link stops here, so the fetch subscription below is still made.
    try {
      OnDeepLinkReceived(launch);
    } catch (const std::exception& error) {
      LogManager::LogException(error, "while handling the launch link");
    }
  }
  // Ids that configuration did not know when their link came are tried again after each later
  // fetch.
  state.configFetched = RemoteConfigManager::OnConfigFetched().Subscribe([] { BonusRewardManager::OnUpdatedRemoteConfigFetched(); });
}

bool DeepLinkManager::IsRegistered() { return Current().registered; }

std::optional<std::vector<std::string>> DeepLinkManager::ParseLink(const std::string& link) {
  // The limit counts bytes of the whole link, scheme included, and is tested before any of it is
  // split or copied.
  if (link.size() > MaxLinkLength || !IsPrintableAscii(link)) {
    LogManager::LogError("DeepLink: ignored a link that is too long or not printable ASCII");
    return std::nullopt;
  }
  const std::size_t separator = link.find(kSchemeSeparator);
  if (separator == std::string::npos) {
    LogManager::LogError("DeepLink: ignored a link without \"://\"");
    return std::nullopt;
  }
  if (!SameScheme(std::string_view(link).substr(0, separator), AppConstants::Config().deepLinkScheme)) {
    LogManager::LogError("DeepLink: ignored a link of another scheme");
    return std::nullopt;
  }
  std::string path = link.substr(separator + std::char_traits<char>::length(kSchemeSeparator));
  while (!path.empty() && path.back() == '/') path.pop_back();
  std::vector<std::string> pieces = Split(path);
  if (std::any_of(pieces.begin(), pieces.end(), [](const std::string& piece) { return piece.empty(); }))
    return std::nullopt;
  return pieces;
}

std::string DeepLinkManager::ReportedLink(const std::string& link, const std::vector<std::string>& pieces) {
  if (pieces.size() < 3 || !Contains(pieces[0], "emailCampaign")) return link;
  std::string reported = link.substr(0, link.find(kSchemeSeparator)) + kSchemeSeparator;
  for (std::size_t i = 0; i < pieces.size(); ++i) reported += (i ? "/" : "") + (i == 2 ? std::string("redacted") : pieces[i]);
  return reported;
}

void DeepLinkManager::OnDeepLinkReceived(const std::string& link) {
  const std::optional<std::vector<std::string>> pieces = ParseLink(link);
  if (!pieces) return;
  // Made before the first log line, because the log and analytics must both get this form and not
  // the raw link.
  const std::string reported = ReportedLink(link, *pieces);
  EngineConfig::SetSessionOrigin(EngineConfig::SessionOriginType::DeepLink);
  LogManager::Log("DeepLink: Received " + reported);
  LogManager::Log("DeepLinkL Link Type " + (*pieces)[0]);
  Route(*pieces);
  Velkrin::LogDeepLinkClick(reported);
}

void DeepLinkManager::SetContestDialogOpener(std::function<void()> opener) { Current().contestDialog = std::move(opener); }

void DeepLinkManager::ResetForTests() {
  State& state = Current();
  state.links.Reset();
  state.configFetched.Reset();
  state.registered = false;
  state.contestDialog = nullptr;
}

#include "script_mode.h"


#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/clock.h"
#include "engine/clock_environment.h"
#include "engine/engine.h"
#include "engine/parse_number.h"
#include "engine/script_runner.h"
#include "engine/sdl/frame_profile.h"
#include "engine/stored_settings.h"
#include "shell/app_config.h"
#include "shell/app_constants.h"
#include "platform/ad_service.h"
#include "platform/facebook_kit.h"
#include "platform/launch_link.h"
#include "platform/purchase_service.h"
#include "platform/permission_service.h"
#include "platform/remote_config_service.h"
#include "platform/scripted_sign_in.h"
#include "platform/url_opener.h"
#include "services/gameserver/nakama_leaderboard_service.h"
#include "services/telemetry/remote_config_manager.h"
#include "economy/credit_manager.h"
#include "services/gameserver/contest_controller.h"
#include "services/gameserver/contest_entries.h"
#include "shell/dialog_system.h"
#include "shell/loading.h"
#include "services/web/connection.h"
#include "services/web/federated_user_system.h"
#include "services/web/network_request.h"
#include "lobby/dialog_addressable_preloader.h"
#include "lobby/faq_dialog.h"
#include "lobby/game_info_dialog.h"
#include "lobby/profile_dialogs.h"
#include "lobby/profile_picture_selector.h"
#include "lobby/review_pre_prompt_dialog.h"
#include "lobby/survey_dialog.h"
#include "tutorials/screen_tutorial.h"

namespace {

// One frame of the engine at 60 per second, in step with real time, for waits on the network.
void StepOneRealTimeFrame() {
  constexpr float kFrameSeconds = 1.0f / 60.0f;
  engine::Engine::Instance().Step(kFrameSeconds);
  std::this_thread::sleep_for(std::chrono::duration<float>(kFrameSeconds));
}

// Runs frames until done() holds; false when it still does not after 15 s of real time.
bool StepUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{15};
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline || engine::Engine::Instance().QuitRequested()) return false;
    StepOneRealTimeFrame();
  }
  return true;
}

// Without a window nothing draws: each frame's CPU time is taken where a window would present it.
class HeadlessProfile {
public:
  HeadlessProfile() {
    engine::Engine::Instance().SetPresentPass([this] {
      const double thread = engine::sdl::FrameProfile::ThreadCpuMilliseconds();
      const double process = engine::sdl::FrameProfile::ProcessCpuMilliseconds();
      mainThread_.Add(thread - lastThread_);
      process_.Add(process - lastProcess_);
      lastThread_ = thread;
      lastProcess_ = process;
    });
  }
  HeadlessProfile(const HeadlessProfile&) = delete;
  HeadlessProfile& operator=(const HeadlessProfile&) = delete;
  ~HeadlessProfile() { engine::Engine::Instance().SetPresentPass(nullptr); }

  void Print() const {
    std::printf("profile: main thread %s\n", mainThread_.Summary().c_str());
    std::printf("profile: whole process %s\n", process_.Summary().c_str());
  }

private:
  engine::sdl::FrameProfile mainThread_;
  engine::sdl::FrameProfile process_;
  double lastThread_ = engine::sdl::FrameProfile::ThreadCpuMilliseconds();
  double lastProcess_ = engine::sdl::FrameProfile::ProcessCpuMilliseconds();
};

}  // namespace

int RunScript(const std::vector<std::string>& args, bool profile) {
  if (args.empty()) {
    std::fputs("tresmonte: --script wants one FILE (or - for standard input)\n", stderr);
    return 2;
  }
  // What is left after the script's own flags is not for this mode.
  if (args.size() > 1) {
    std::fprintf(stderr, "tresmonte: unknown argument '%s' with --script\n", args[1].c_str());
    return 2;
  }
  const std::string& name = args.front();
  const auto refuse = [&name](const std::string& why) {
    std::fprintf(stderr, "tresmonte: cannot read script '%s': %s\n", name.c_str(), why.c_str());
    return 2;
  };
  std::ifstream file;
  std::istream* in = &std::cin;
  if (name != "-") {
    // A pipe is read as it comes; devices and folders are not scripts.
    std::error_code error;
    const auto type = std::filesystem::status(name, error).type();
    if (type == std::filesystem::file_type::directory) return refuse("it is a folder");
    if (!error && type != std::filesystem::file_type::regular && type != std::filesystem::file_type::fifo)
      return refuse("not a regular file");
    file.open(name);
    if (!file) return refuse(error ? error.message() : "it cannot be opened");
    in = &file;
  }
  // setting KEY INT: a stored player setting, for the scripts of optional features.
  // setting KEY text VALUE: a stored text.
  engine::ScriptRunner::RegisterCommand("setting", [](const std::vector<std::string>& words, std::string& error) {
    if (words.size() == 4 && words[2] == "text" && !words[1].empty()) {
      engine::StoredSettings::SetString(words[1], words[3]);
      return true;
    }
    const auto value = words.size() == 3 ? engine::ParseNumber<int>(words[2]) : std::nullopt;
    if (!value) {
      error = "setting wants KEY INT (a whole number)";
      return false;
    }
    if (words[1].empty()) {
      error = "setting wants a KEY that is not empty";
      return false;
    }
    engine::StoredSettings::SetInt(words[1], *value);
    return true;
  });
  // stored KEY INT: fails unless the stored player setting KEY holds INT (the launch count).
  // stored KEY text VALUE: the same for a stored text; stored KEY none: fails while KEY is stored.
  engine::ScriptRunner::RegisterCommand("stored", [](const std::vector<std::string>& words, std::string& error) {
    if (words.size() == 3 && words[2] == "none") {
      if (!engine::StoredSettings::HasKey(words[1])) return true;
      error = words[1] + " is stored";
      return false;
    }
    if (words.size() == 4 && words[2] == "text") {
      if (!engine::StoredSettings::HasKey(words[1])) {
        error = "no stored setting " + words[1];
        return false;
      }
      const std::string actual = engine::StoredSettings::GetString(words[1]);
      if (actual == words[3]) return true;
      error = words[1] + " is \"" + actual + "\", not \"" + words[3] + "\"";
      return false;
    }
    const auto expected = words.size() == 3 ? engine::ParseNumber<int>(words[2]) : std::nullopt;
    if (!expected) {
      error = "stored wants KEY INT (a whole number)";
      return false;
    }
    if (!engine::StoredSettings::HasKey(words[1])) {
      error = "no stored setting " + words[1];
      return false;
    }
    const int actual = engine::StoredSettings::GetInt(words[1], 0);
    if (actual == *expected) return true;
    error = words[1] + " is " + std::to_string(actual) + ", not " + words[2];
    return false;
  });
  // tutorial: starts the shown screen's first-play tutorial.
  engine::ScriptRunner::RegisterCommand("tutorial", [](const std::vector<std::string>& words, std::string& error) {
    if (words.size() != 1) {
      error = "tutorial takes no arguments";
      return false;
    }
    return ScreenTutorial::Start(error);
  });
  // clock UTC-TIME: the game's clock stands at that moment until moved.
  engine::ScriptRunner::RegisterCommand("clock", [](const std::vector<std::string>& words, std::string& error) {
    const auto moment = words.size() == 2 ? engine::ParseUtcMoment(words[1]) : std::nullopt;
    if (!moment) {
      error = "clock wants one UTC-TIME like 2026-03-04T15:00:00Z";
      return false;
    }
    engine::Clock::SetFixed(*moment);
    return true;
  });
  // advance SECONDS: moves the game's clock on (back when negative).
  engine::ScriptRunner::RegisterCommand("advance", [](const std::vector<std::string>& words, std::string& error) {
    const auto seconds = words.size() == 2 ? engine::ParseNumber<long long>(words[1]) : std::nullopt;
    if (!seconds) {
      error = "advance wants SECONDS (a whole number)";
      return false;
    }
    engine::Clock::Advance(std::chrono::seconds{*seconds});
    return true;
  });
  // web idle: runs frames until the sign-in coordinator's first connection test has ended, no web
  // request is in flight and no connection test runs for ten frames in a row (a reply may start the next request a frame
  // later), for at most 60 s of real time: a loaded machine runs fewer frames a second, and a
  // sign-in's repeats wait out their pauses frame by frame. Frames follow real time here, so a wait
  // measured in game time (the ping's time-out) lasts as long as it would in play.
  engine::ScriptRunner::RegisterCommand("web", [](const std::vector<std::string>& words, std::string& error) {
    if (words.size() != 2 || words[1] != "idle") {
      error = "web wants idle";
      return false;
    }
    // The sign-in coordinator may wait in real time before its first connection test (the social
    // kit's set-up), so it counts as busy until that test has ended.
    const auto busy = [] {
      return (NetworkRequest::Instance() && NetworkRequest::Instance()->InFlight() > 0) ||
             Connection::IsTestingConnection() ||
             (FederatedUserSystem::Instance() && !Connection::InitialConnectionComplete());
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{60};
    constexpr int kQuietFrames = 10;
    for (int quiet = 0; quiet < kQuietFrames && !engine::Engine::Instance().QuitRequested();) {
      quiet = busy() ? 0 : quiet + 1;
      if (quiet == kQuietFrames) break;
      if (std::chrono::steady_clock::now() > deadline) {
        error = "web requests still in flight after 60 s";
        return false;
      }
      StepOneRealTimeFrame();
    }
    return true;
  });
  // wait SECONDS: runs frames in step with real time for SECONDS, for waits the app measures in
  // real time (the connection check before a network dialog).
  engine::ScriptRunner::RegisterCommand("wait", [](const std::vector<std::string>& words, std::string& error) {
    const auto seconds = words.size() == 2 ? engine::ParseNumber<double>(words[1]) : std::nullopt;
    if (!seconds || !(*seconds >= 0 && *seconds <= 60)) {
      error = "wait wants SECONDS (0 to 60)";
      return false;
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(*seconds);
    while (std::chrono::steady_clock::now() < end && !engine::Engine::Instance().QuitRequested()) StepOneRealTimeFrame();
    return true;
  });
  // purchase OUTCOME: how the stand-in store ends the player's next purchase.
  engine::ScriptRunner::RegisterCommand("purchase", [](const std::vector<std::string>& words, std::string& error) {
    const auto next = words.size() == 2 ? platform::StandInPurchaseService::ParseOutcome(words[1]) : std::nullopt;
    if (!next) {
      error = "purchase wants one OUTCOME: complete, deferred, lost, unavailable, pending, product, signature, "
              "cancel, declined, duplicate or unknown";
      return false;
    }
    platform::StandInPurchaseService::SetNextPurchase(*next);
    return true;
  });
  // signin PROVIDER OUTCOME: how the desktop stand-in of PROVIDER ends the player's next sign-in.
  engine::ScriptRunner::RegisterCommand("signin", [](const std::vector<std::string>& words, std::string& error) {
    if (words.size() != 3) {
      error = "signin wants PROVIDER OUTCOME";
      return false;
    }
    return platform::ScriptedSignIn::SetNext(words[1], words[2], error);
  });
  // advert OUTCOME: how the stand-in's next rewarded video ends (reward, late-reward, skip, fail).
  engine::ScriptRunner::RegisterCommand("advert", [](const std::vector<std::string>& words, std::string& error) {
    const auto outcome = words.size() == 2 ? platform::AdServiceStandIn::ParseOutcome(words[1]) : std::nullopt;
    auto* standIn = dynamic_cast<platform::AdServiceStandIn*>(&platform::AdService::Current());
    if (!outcome || !standIn) {
      error = standIn ? "advert wants one OUTCOME: reward, late-reward, skip or fail"
                      : "advert needs the stand-in advert service";
      return false;
    }
    standIn->nextOutcome = *outcome;
    return true;
  });
  // remote KEY TEXT: sets KEY in this run's remote document, then fetches and activates it (the
  // next frames raise the fetched event).
  engine::ScriptRunner::RegisterCommand("remote", [](const std::vector<std::string>& words, std::string& error) {
    auto* service = dynamic_cast<platform::RemoteConfigServiceBase*>(&platform::RemoteConfigService::Current());
    if (words.size() != 3 || words[1].empty() || !service) {
      error = service ? "remote wants KEY TEXT (quote a TEXT with spaces)" : "remote needs the app's remote configuration";
      return false;
    }
    service->SetRunValue(words[1], words[2]);
    RemoteConfigManager::FetchRemote(false);
    return true;
  });
  // setting-text KEY TEXT: a stored text setting (one word: a seeded record is compact JSON).
  engine::ScriptRunner::RegisterCommand("setting-text", [](const std::vector<std::string>& words, std::string& error) {
    if (words.size() != 3 || words[1].empty()) {
      error = "setting-text wants KEY TEXT (one word)";
      return false;
    }
    engine::StoredSettings::SetString(words[1], words[2]);
    return true;
  });
  // appflag FLAG true|false: switches one of the app configuration's feature flags for the run.
  engine::ScriptRunner::RegisterCommand("appflag", [](const std::vector<std::string>& words, std::string& error) {
    AppConfig config = AppConstants::Config();
    const std::map<std::string, bool*> flags{{"tosUpdatedPopupEnabled", &config.tosUpdatedPopupEnabled},
                                             {"googleLoginEnabled", &config.googleLoginEnabled},
                                             {"vipEnabled", &config.vipEnabled}};
    const auto flag = words.size() == 3 ? flags.find(words[1]) : flags.end();
    if (flag == flags.end() || (words[2] != "true" && words[2] != "false")) {
      error = "appflag wants tosUpdatedPopupEnabled|googleLoginEnabled|vipEnabled true|false";
      return false;
    }
    *flag->second = words[2] == "true";
    AppConstants::Configure(config);
    return true;
  });
  // opened TEXT: fails unless an address handed to the opener (browser or mail composer) holds TEXT.
  engine::ScriptRunner::RegisterCommand("opened", [](const std::vector<std::string>& words, std::string& error) {
    if (words.size() != 2) {
      error = "opened wants TEXT";
      return false;
    }
    const std::vector<std::string>& handed = platform::UrlOpener::Current().Handed();
    for (const std::string& address : handed)
      if (address.find(words[1]) != std::string::npos) return true;
    error = "no opened address holds \"" + words[1] + "\" (" + std::to_string(handed.size()) + " opened)";
    return false;
  });
  // requested MESSAGE [ID...]: fails unless the social kit was handed a request with MESSAGE to
  // exactly these friends, in this order (none: to the friends the kit's chooser picks).
  engine::ScriptRunner::RegisterCommand("requested", [](const std::vector<std::string>& words, std::string& error) {
    auto* kit = dynamic_cast<platform::DesktopFacebookKit*>(&platform::SocialNetworkSdk::Current());
    if (words.size() < 2 || !kit) {
      error = kit ? "requested wants MESSAGE [ID...]" : "requested needs the desktop social kit";
      return false;
    }
    const std::vector<std::string> to(words.begin() + 2, words.end());
    for (std::size_t i = 0; i < kit->appRequestMessages.size(); ++i)
      if (kit->appRequestMessages[i] == words[1] && kit->appRequestRecipients[i] == to) return true;
    error = "no request \"" + words[1] + "\" to those friends (" + std::to_string(kit->appRequestMessages.size()) +
            " handed to the kit)";
    return false;
  });
  // preloader hold|release: hold marks the finished tab-picture preload as still running, so a
  // profile opened meanwhile waits for its tabs as on a slow start; release ends it again.
  engine::ScriptRunner::RegisterCommand("preloader", [](const std::vector<std::string>& words, std::string& error) {
    DialogAddressablePreloader* preloader = DialogAddressablePreloader::Instance();
    const bool hold = words.size() == 2 && words[1] == "hold";
    if (!hold && (words.size() != 2 || words[1] != "release")) {
      error = "preloader wants hold or release";
      return false;
    }
    if (!preloader || preloader->PreloadProfileSpriteComplete != hold) {
      error = !preloader ? "no tab-picture preloader" : hold ? "the tab pictures are still loading" : "nothing is held";
      return false;
    }
    preloader->PreloadProfileSpriteComplete = !hold;
    return true;
  });
  // dialog NAME: pushes a dialog by its class; Friends opens the friends view of the profile
  // version in force.
  engine::ScriptRunner::RegisterCommand("dialog", [](const std::vector<std::string>& words, std::string& error) {
    const std::map<std::string, std::function<void()>> pushes{
        {"FAQDialog", [] { DialogSystem::Push<FAQDialog>(DialogSystem::OpenMethod::Stack); }},
        {"GameInfoDialog", [] { DialogSystem::Push<GameInfoDialog>(DialogSystem::OpenMethod::Stack); }},
        {"SurveyDialog", [] { DialogSystem::Push<SurveyDialog>(DialogSystem::OpenMethod::Stack); }},
        {"ReviewPrePromptDialog", [] { DialogSystem::Push<ReviewPrePromptDialog>(DialogSystem::OpenMethod::Stack); }},
        {"Friends", [] { DialogSystem::OpenFriendsDialog(); }},
        {"FriendsDialog", [] { DialogSystem::Push<FriendsDialog>(DialogSystem::OpenMethod::Stack); }},
        {"ProfilePictureSelector", [] { DialogSystem::Push<ProfilePictureSelector>(DialogSystem::OpenMethod::Stack); }}};
    // Once the templates have loaded, so that the dialog opens within the next frames.
    if (!StepUntil([] { return DialogSystem::dialogsInitialised.load(); })) {
      error = "the dialog templates did not load within 15 s";
      return false;
    }
    const auto push = words.size() == 2 ? pushes.find(words[1]) : pushes.end();
    if (push != pushes.end()) {
      push->second();
      return true;
    }
    // Any other dialog by its class, as its template designed it.
    if (words.size() == 2 && DialogSystem::PushNamed(words[1])) return true;
    error = "dialog wants Friends or the class of a loaded dialog template (FAQDialog, SettingsDialog, ...)";
    return false;
  });
  // leaderboard royal-flush COUNT: reads the royal-flush board back from the game server, fails
  // unless it holds COUNT records, and prints each one's score, subscore and metadata.
  engine::ScriptRunner::RegisterCommand("leaderboard", [](const std::vector<std::string>& words, std::string& error) {
    const auto count = words.size() == 3 ? engine::ParseNumber<int>(words[2]) : std::nullopt;
    if (!count || words[1] != "royal-flush") {
      error = "leaderboard wants royal-flush COUNT";
      return false;
    }
    bool answered = false;
    std::optional<LeaderboardResponse<RoyalFlushLeaderboardUserData>> page;
    NakamaLeaderboardService::GetLeaderboard<RoyalFlushLeaderboardUserData>(
        Data::Leaderboards::RoyalFlush, [&](std::optional<LeaderboardResponse<RoyalFlushLeaderboardUserData>> read) {
          page = std::move(read);
          answered = true;
        });
    if (!StepUntil([&answered] { return answered; })) {
      error = "the royal-flush board was not read within 15 s";
      return false;
    }
    if (!page) {
      error = "the royal-flush board could not be read";
      return false;
    }
    for (const auto& entry : page->Entries) {
      std::cout << "royal-flush record: score " << entry.record.value("score", "") << " subscore "
                << entry.record.value("subscore", "") << " metadata " << entry.record.value("metadata", "") << "\n";
    }
    if (static_cast<int>(page->Entries.size()) != *count) {
      error = "the royal-flush board holds " + std::to_string(page->Entries.size()) + " records";
      return false;
    }
    return true;
  });
  // link URL: a link of the app's own scheme arrives while the app runs.
  engine::ScriptRunner::RegisterCommand("link", [](const std::vector<std::string>& words, std::string& error) {
    if (words.size() != 2) {
      error = "link wants one URL";
      return false;
    }
    if (!platform::LaunchLink::Activate(words[1])) {
      error = "the app takes no links yet (it has not finished starting)";
      return false;
    }
    return true;
  });
  // contest start|pause|cashout|claim: what the contest screens ask of the contest controller.
  // contest hand WIN: a dealt contest hand that won WIN, as the poker screen reports it.
  // contest wait data|award|playing|idle: real-time frames (at most 15 s) until contest data is
  // known, an award is offered, a session plays on its loaded screen, or no submission or claim is
  // on its way.
  // contest show: prints "contest current R P T stored R P T entries N award RANK WIN coins C"
  // (hands remaining, played, total; "none" for what is missing).
  engine::ScriptRunner::RegisterCommand("contest", [](const std::vector<std::string>& words, std::string& error) {
    static bool claiming = false;
    const std::string verb = words.size() >= 2 ? words[1] : "";
    if (words.size() == 2 && verb == "start") {
      ContestController::StartContestSession();
    } else if (words.size() == 2 && verb == "pause") {
      ContestController::PauseSession();
    } else if (words.size() == 2 && verb == "cashout") {
      ContestController::CashOut();
    } else if (words.size() == 2 && verb == "claim") {
      claiming = true;
      ContestController::ClaimReward([](std::optional<ContestAwardedPrizeData>) { claiming = false; });
    } else if (words.size() == 3 && verb == "hand") {
      // What the round engine tells the session of one dealt and paid hand.
      const auto win = engine::ParseNumber<std::int32_t>(words[2]);
      ContestSession* session = ContestController::CurrentSession();
      if (!win || !session) {
        error = session ? "contest hand wants WIN (a whole number)" : "contest hand needs a session in play";
        return false;
      }
      session->DecrementHandsPlayed();
      session->AddGameWin(*win);
    } else if (words.size() == 3 && verb == "wait") {
      std::function<bool()> done;
      if (words[2] == "data") done = [] { return ContestController::CurrentContest().has_value(); };
      if (words[2] == "playing") done = [] { return ContestController::InContest() && !Loading::IsLoading(); };
      if (words[2] == "award") done = [] { return ContestController::AwardedPrizeData().has_value(); };
      if (words[2] == "idle") done = [] { return !ContestController::IsSubmitting() && !claiming; };
      if (!done) {
        error = "contest wait wants data, award, playing or idle";
        return false;
      }
      if (!StepUntil(done)) {
        error = "contest wait " + words[2] + " did not happen within 15 s";
        return false;
      }
    } else if (words.size() == 2 && verb == "show") {
      const auto session = [](const ContestSession* s) {
        return s ? std::to_string(s->HandsRemaining()) + " " + std::to_string(s->HandsPlayed()) + " " +
                       std::to_string(s->TotalWin())
                 : std::string("none");
      };
      const auto entries = ContestEntries::GetCurrent();
      const auto& award = ContestController::AwardedPrizeData();
      std::cout << "contest current " << session(ContestController::CurrentSession()) << " stored "
                << session(ContestController::StoredSession()) << " entries "
                << (entries ? std::to_string(entries->NumEntries) : "none") << " award "
                << (award ? std::to_string(award->rank) + " " + std::to_string(award->win) : "none") << " coins "
                << CreditManager::Credits() << std::endl;
    } else {
      error = "contest wants start, pause, cashout, claim, hand WIN, wait data|award|playing|idle or show";
      return false;
    }
    return true;
  });
  // permission grant|deny: how the stand-in system request answers the next permission request.
  engine::ScriptRunner::RegisterCommand("permission", [](const std::vector<std::string>& words, std::string& error) {
    auto* standIn = dynamic_cast<platform::StandInPermissionService*>(&platform::PermissionService::Current());
    if (words.size() != 2 || (words[1] != "grant" && words[1] != "deny") || !standIn) {
      error = standIn ? "permission wants grant or deny" : "permission needs the stand-in permission service";
      return false;
    }
    standIn->QueueAnswer(words[1] == "grant");
    return true;
  });
  engine::ScriptRunner runner(std::cout, std::cerr);
  std::optional<HeadlessProfile> frames;
  if (profile) frames.emplace();
  const engine::ScriptRunner::Result result = runner.Run(*in);
  if (frames) frames->Print();
  if (result.unreadable) return refuse(result.message);
  if (!result.ok) {
    std::fprintf(stderr, "tresmonte: script failed at %s\n", result.message.c_str());
    return 1;
  }
  return 0;
}

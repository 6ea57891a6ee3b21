/*
 * Reads the command line, prepares what the modes share and hands control to one of them. Help,
 * the clock environment and the app configuration come first, then the shell and service hooks.
 * The three autoplay modes branch off there, before main opens the player's store. For the other
 * modes each step takes its own arguments out of the list, so that whatever is left at the end can
 * be refused as unknown. Once the store is open, StoreCloser closes it on each return from main,
 * after AfterClosingScreens has torn down the screens of a script or window run.
 */
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "autoplay.h"
#include "economy/round_stake.h"
#include "engine/clock_environment.h"
#include "engine/content.h"
#include "engine/engine.h"
#include "engine/parse_number.h"
#include "engine/paths.h"
#include "engine/random.h"
#include "engine/scene_manager.h"
#include "engine/screen.h"
#include "engine/script_runner.h"
#include "engine/stored_settings.h"
#include "engine/time.h"
#include "keno_autoplay.h"
#include "keno_title_autoplay.h"
#include "lobby/service_hooks.h"
#include "platform/analytics_journal.h"
#include "platform/apple_sign_in.h"
#include "platform/crash_reporter.h"
#include "platform/facebook_kit.h"
#include "platform/google_sign_in.h"
#include "platform/hang_watchdog.h"
#include "platform/launch_link.h"
#include "platform/local_notifications_desktop.h"
#include "platform/secure_store.h"
#include "platform/share_sheet.h"
#include "platform/url_opener.h"
#include "poker/round/double_up_manager.h"
#include "scenes/register_all.h"
#include "script_mode.h"
#include "services/gameserver/contest_controller.h"
#include "services/telemetry/desktop_remote_config_service.h"
#include "services/telemetry/remote_config_source.h"
#include "services/web/google_login_bridge.h"
#include "services/web/persistence.h"
#include "shell/app_config.h"
#include "shell/app_constants.h"
#include "shell/copy_text_dialog.h"
#include "startup/shell_hooks.h"
#include "tutorials/screen_tutorial.h"
#include "window_mode.h"

namespace {

constexpr int kUsageError = 2;
// A fixed step, whatever the real time taken: 120 headless frames advance the engine by two
// seconds.
constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;

// Frames and seed are optional so that "not given" differs from 0: main refuses --frames 0 without
// --headless, and seeds the random source for --seed 0 but not for a missing --seed.
struct Options {
  bool headless = false;
  std::optional<std::int64_t> frames;
  std::optional<std::uint64_t> seed;
};

// Goes to stderr after a refused argument, and to stdout ahead of kHelp when help was asked for.
constexpr const char* kUsage =
    "usage: tresmonte [--size WxH | --tablet] [--game NAME [--tutorial]] [--profile] [--seed S]\n"
    "       tresmonte --headless [--frames N] [--seed S]\n"
    "       tresmonte --script FILE [--size WxH | --tablet] [--profile] [--seed S]\n"
    "       tresmonte --headless --script FILE [--tablet] [--profile] [--seed S]\n"
    "       tresmonte --autoplay FAMILY [--hands N] [--games G] [--seed S]\n"
    "       tresmonte --keno-autoplay TABLE [--spots K] [--games G] [--seed S]\n"
    "       tresmonte --keno-title-autoplay SCREEN --spots K [--games G] [--seed S]\n"
    "       tresmonte --help\n";

// The limits in this text are written by hand. The one for --frames is checked against
// ScriptRunner::kMaxFrames, so a change there needs a change here.
constexpr const char* kHelp =
    "\n"
    "  (no mode)        open the window and start the app: the start-up steps behind the loading\n"
    "                   screen, then the default game with the games menu over it\n"
    "  --game NAME      open that screen directly instead; an unknown name lists the screens\n"
    "  --tutorial       with --game, start that screen's first-play tutorial\n"
    "  --size WxH       window shape in pixels (64 to 8192 each); default 720x1280, a phone\n"
    "  --tablet         a tablet's shape, 1536x2048\n"
    "                   a shape larger than the display opens shrunk to fit it, the same shape,\n"
    "                   and the size it opened at is printed\n"
    "  --profile        on exit, print CPU milliseconds per frame (main thread, whole process)\n"
    "  --seed S         seed the random source, so a run repeats\n"
    "  --headless       no window: run N frames (--frames, 0 to 216000, default 0) of an empty\n"
    "                   scene\n"
    "  --script FILE    play a script of commands (- reads standard input), in the window or\n"
    "                   with --headless; exits 1 at the first failing line\n"
    "  --autoplay       play G games (default 1) of N hands (1 to 100, default 1) of the pay\n"
    "                   schedule FAMILY (e.g. F0SF0) with the hold advisor's holds, one coin a\n"
    "                   hand, and print the report; needs no display\n"
    "  --keno-autoplay  play G single-card keno games on spots 1 to K at bet 1 on the keno\n"
    "                   paytable TABLE (KenoTable00 to KenoTable33) and print the report\n"
    "  --keno-title-autoplay  play G games (default 1) of the keno screen SCREEN (e.g. VLKeno)\n"
    "                   through its own buttons at the fastest draw, K spots quick-picked on\n"
    "                   every card it bets at its opening bets, and print the return per coin bet\n"
    "                   with its standard error; needs no display\n"
    "  --app-config NAME  run as the app of assets/app_config/NAME.json, in any mode\n"
  "  --remote-config FILE  read the remote configuration from this JSON file, in any mode\n"
    "  --deep-link URL  start as if the player opened this link of the app's own scheme\n"
    "  --open-notification ID  start as if the player opened the app from notification ID, one\n"
    "                   that has been shown (its id is in the log line that showed it)\n"
    "\n"
    "A window that cannot open (no display) ends the run with exit code 2, as wrong arguments do.\n";

void PrintUsage() { std::fputs(kUsage, stderr); }

// The names --app-config takes: the assets' app configuration files, in order.
std::string AppConfigNames() {
  std::vector<std::string> names;
  std::error_code error;
  // With the error_code a folder that cannot be opened gives an empty loop instead of an
  // exception, and the answer becomes "none".
  for (const auto& entry : std::filesystem::directory_iterator(AppConfigPath("").parent_path(), error))
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  // A directory is listed in no particular order, so the names are sorted to make the message the
  // same each time.
  std::sort(names.begin(), names.end());
  std::string joined;
  // The separator goes before each name but the first: "a" and "b" become "a, b".
  for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
  return joined.empty() ? "none" : joined;
}


// Answers the options, or nullopt after printing what was wrong.
std::optional<Options> ParseOptions(const std::vector<std::string>& args) {
  // main has already taken the launch arguments out, and the window's too unless --headless was
  // given. With --headless and no script, --tablet or --profile therefore ends up here and is
  // refused as unknown.
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool takesValue = arg == "--frames" || arg == "--seed";
    // Checked before the branches, which step onto the value with ++i and would otherwise read
    // past the end.
    if (takesValue && i + 1 >= args.size()) {
      std::fprintf(stderr, "tresmonte: %s needs a value\n", arg.c_str());
      return std::nullopt;
    }
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--frames") {
      // The increment moves i onto the value, so args[i] in the message below is the refused text
      // and the loop goes on with the next flag.
      const auto frames = engine::ParseNumber<std::int64_t>(args[++i]);
      if (!frames || *frames < 0 || *frames > engine::ScriptRunner::kMaxFrames) {
        std::fprintf(stderr, "tresmonte: --frames wants a whole number from 0 to %d, not '%s'\n",
                     engine::ScriptRunner::kMaxFrames, args[i].c_str());
        return std::nullopt;
      }
      options.frames = *frames;
    } else if (arg == "--seed") {
      const auto seed = engine::ParseNumber<std::uint64_t>(args[++i]);
      if (!seed) {
        std::fprintf(stderr, "tresmonte: --seed wants a whole number of 0 or more, not '%s'\n",
                     args[i].c_str());
        return std::nullopt;
      }
      options.seed = *seed;
    } else {
      std::fprintf(stderr, "tresmonte: unknown argument '%s'\n", arg.c_str());
      return std::nullopt;
    }
  }
  return options;
}

int RunHeadless(const Options& options) {
  engine::Engine& engine = engine::Engine::Instance();
  engine::SceneManager& scenes = engine.Scenes();
  // The builder adds nothing, so the frames step the engine over an empty scene. Without --frames
  // the scene is loaded and no frame is run.
  scenes.RegisterBuilder("Boot", [](engine::Scene&) {});
  scenes.Load("Boot");
  for (std::int64_t frame = 0; frame < options.frames.value_or(0); ++frame) engine.Step(kHeadlessFrameSeconds);
  return 0;
}

// The arguments without "--headless" and without the mode flag, the flag's value first.
std::vector<std::string> ModeArguments(const std::vector<std::string>& args, std::size_t flagAt) {
  // The modes' parsers expect the value at index 0, wherever the flag stood. For example "--seed 5
  // --autoplay F0SF0 --hands 3" with flagAt 2 becomes "F0SF0 --seed 5 --hands 3". When the flag is
  // the last argument no value is put first, and a flag standing alone gives an empty list, which
  // the parsers report as a missing name.
  std::vector<std::string> rest;
  if (flagAt + 1 < args.size()) rest.push_back(args[flagAt + 1]);
  for (std::size_t i = 0; i < args.size(); ++i)
    if (i != flagAt && i != flagAt + 1 && args[i] != "--headless") rest.push_back(args[i]);
  return rest;
}

// Answers the index of the first argument equal to the whole flag, so "--seed=5" does not match
// "--seed". Callers that erase arguments must search again, as the later indexes shift.
std::optional<std::size_t> FindFlag(const std::vector<std::string>& args, std::string_view flag) {
  for (std::size_t i = 0; i < args.size(); ++i)
    if (args[i] == flag) return i;
  return std::nullopt;
}

// The player's record and settings live in the user folder (TRESMONTE_DATA_DIR keeps runs apart).
// Secrets (login tokens, account credentials) go to the secure store beside it.
void OpenStore() {
  // The store has to be open before main goes on to the refunds, the screens and the tutorials, so
  // this runs ahead of them.
  engine::StoredSettings::OpenAt(engine::Paths::UserData() / "settings.db");
  Persistence::SetSecureStorage(std::make_shared<platform::FileSecureStore>(engine::Paths::UserData() / "secure_store.json"));
  // What the analytics services would have received, crashes and hangs, all for the next run.
  const auto data = engine::Paths::UserData();
  platform::AnalyticsJournal::SetFolder(data / "analytics");
  platform::DesktopCrashReporter::InstallFatalSignalHandler(data / "crash_reports");
  platform::CrashReporter::Install(std::make_shared<platform::DesktopCrashReporter>(data / "crash_reports"));
  // The frame count is read from the watchdog's own thread, which is why the lambda uses the
  // accessor meant for any thread.
  auto watchdog = std::make_unique<platform::FrameHangWatchdog>(data / "hang_report.txt",
                                                                 [] { return engine::Time::FrameCountFromAnyThread(); });
  // Started before it is handed over: the move gives the watchdog to HangWatchdog and leaves this
  // pointer null.
  watchdog->Start();
  platform::HangWatchdog::Set(std::move(watchdog));
  // The sign-in kit keeps its own session beside the app's secrets, as the phone's kit does.
  platform::DesktopFacebookKit::Install(std::make_shared<platform::FileSecureStore>(data / "facebook_kit.json"));
}

// Links go to the desktop's opener, or to the program TRESMONTE_URL_OPENER names (the tests' opens
// nothing); a link that nothing opens, and a text to share, are shown to the player to copy.
void InstallLinkHandlers() {
  // An unset variable gives null and a blank one an empty string; both fall back to xdg-open.
  const char* program = std::getenv("TRESMONTE_URL_OPENER");
  platform::UrlOpener::Install(
      std::make_shared<platform::DesktopUrlOpener>(program && *program ? program : "xdg-open"));
  platform::UrlOpener::SetUnopenedHandler(CopyTextDialog::ForUnopenedLink);
  platform::ShareSheet::Install(std::make_shared<CopyTextShareSheet>());
}

// Folds the store's log into its file when the app ends, whichever mode ran.
struct StoreCloser {
  // Copying is deleted so that one object does the closing once. Declaring a copy constructor
  // removes the implicit default one, so that has to be spelled out.
  StoreCloser() = default;
  StoreCloser(const StoreCloser&) = delete;
  StoreCloser& operator=(const StoreCloser&) = delete;
  ~StoreCloser() {
    // Comes before the close, so the watchdog's thread is gone by the time the store shuts.
    platform::HangWatchdog::Set(nullptr);  // stops its thread
    engine::StoredSettings::Close();
  }
};

// Takes "--seed S" out of a mode's arguments and seeds the engine's random source with it.
bool TakeSeed(std::vector<std::string>& args) {
  // A missing flag is no error: the arguments and the random source stay as they are.
  const auto at = FindFlag(args, "--seed");
  if (!at) return true;
  // The bounds check comes first, so a flag without a value and a value that is no number both end
  // as nullopt and share one message.
  const auto seed = *at + 1 < args.size() ? engine::ParseNumber<std::uint64_t>(args[*at + 1]) : std::nullopt;
  if (!seed) {
    std::fputs("tresmonte: --seed wants a whole number of 0 or more\n", stderr);
    return false;
  }
  engine::Random::InitState(*seed);
  // Removes the flag and its value, the range from at up to but not including at + 2. "run.txt
  // --seed 7 --tablet" has at = 1 and leaves "run.txt --tablet".
  args.erase(args.begin() + static_cast<std::ptrdiff_t>(*at), args.begin() + static_cast<std::ptrdiff_t>(*at) + 2);
  return true;
}

// Takes "--remote-config FILE" out of the arguments; false after printing what was wrong.
bool TakeRemoteConfigFile(std::vector<std::string>& args, std::optional<std::filesystem::path>& file) {
  // Without the flag, file stays empty and InstallRemoteConfig is later told that no file was
  // named.
  const auto at = FindFlag(args, "--remote-config");
  if (!at) return true;
  if (*at + 1 >= args.size() || args[*at + 1].empty()) {
    std::fputs("tresmonte: --remote-config needs a FILE\n", stderr);
    return false;
  }
  // Copied into file before the erase below, which removes the string it is read from.
  file = args[*at + 1];
  args.erase(args.begin() + static_cast<std::ptrdiff_t>(*at), args.begin() + static_cast<std::ptrdiff_t>(*at) + 2);
  return true;
}

// Takes "--deep-link URL" out of the arguments: the link the app is started from.
bool TakeDeepLink(std::vector<std::string>& args) {
  const auto at = FindFlag(args, "--deep-link");
  if (!at) return true;
  if (*at + 1 >= args.size() || args[*at + 1].empty()) {
    std::fputs("tresmonte: --deep-link needs a URL\n", stderr);
    return false;
  }
  // The link is recorded while the arguments are still being read, so it is in place before the
  // store, the services and the screens are set up.
  platform::LaunchLink::SetLaunchUrl(args[*at + 1]);
  args.erase(args.begin() + static_cast<std::ptrdiff_t>(*at), args.begin() + static_cast<std::ptrdiff_t>(*at) + 2);
  return true;
}

// The remote configuration comes from the build's file or URL, or the command line's file.
void InstallRemoteConfig(const std::optional<std::filesystem::path>& file) {
  // Reads AppConstants::Config() and the user folder, so it must run after main has configured the
  // constants. The service is owned by RemoteConfigService from here on.
  platform::RemoteConfigService::SetCurrent(std::make_unique<platform::DesktopRemoteConfigService>(
      RemoteConfigSourceFor(AppConstants::Config(), file, engine::Content::AssetDirectory(), engine::Paths::UserData())));
}

// Takes "--open-notification ID" out of the arguments; false after printing what was wrong.
bool TakeOpenNotification(std::vector<std::string>& args, std::optional<std::int32_t>& id) {
  const auto at = FindFlag(args, "--open-notification");
  if (!at) return true;
  // A missing value and text that is no number both give nullopt; 0 and negative numbers are
  // refused by the test after it.
  const auto value = *at + 1 < args.size() ? engine::ParseNumber<std::int32_t>(args[*at + 1]) : std::nullopt;
  if (!value || *value <= 0) {
    std::fputs("tresmonte: --open-notification wants a notification ID (a whole number above 0)\n", stderr);
    return false;
  }
  // The ID is only handed back, because the notifications are not installed yet at this point.
  // main passes it to OpenAtLaunch once they are.
  id = *value;
  args.erase(args.begin() + static_cast<std::ptrdiff_t>(*at), args.begin() + static_cast<std::ptrdiff_t>(*at) + 2);
  return true;
}

// Closes the loaded screens, so each keeps what it saves on leaving (the keno picks).
int AfterClosingScreens(int exitCode) {
  // Callers pass the run itself as the argument, so it has finished before the reset. The store is
  // still open then, since StoreCloser acts when main returns, and what the screens save on
  // leaving can reach it.
  engine::Engine::Reset();
  return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // Looked for anywhere in the line and before anything is checked, so help is printed even beside
  // arguments that would be refused.
  if (FindFlag(args, "--help") || FindFlag(args, "-h")) {
    std::fputs(kUsage, stdout);
    std::fputs(kHelp, stdout);
    return 0;
  }
  if (std::string clockError; !engine::ApplyClockEnvironment(clockError)) {
    std::fprintf(stderr, "tresmonte: %s\n", clockError.c_str());
    return kUsageError;
  }
  // Every mode reads the app configuration before anything else: the build's, or the one named.
  std::string appConfigName(BuildAppConfigName());
  if (const auto at = FindFlag(args, "--app-config")) {
    // A name, not a path: only the assets' own configurations can be picked.
    const bool plainName = *at + 1 < args.size() && !args[*at + 1].empty() &&
                           std::all_of(args[*at + 1].begin(), args[*at + 1].end(),
                                       [](unsigned char c) { return std::isalnum(c) != 0; });
    // Letters and digits alone leave no room for a separator or a dot: "demo2" passes, "../demo2"
    // and "demo2.json" do not. The test takes an unsigned char because isalnum is undefined for
    // negative values.
    if (!plainName) {
      std::fputs("tresmonte: --app-config needs the NAME of an assets/app_config file\n", stderr);
      PrintUsage();
      return kUsageError;
    }
    // Copied before the erase, which takes the name out of the list.
    appConfigName = args[*at + 1];
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(*at), args.begin() + static_cast<std::ptrdiff_t>(*at) + 2);
    // Checked apart from the reading below, so a mistyped name is answered with the names that
    // exist.
    if (!std::filesystem::is_regular_file(AppConfigPath(appConfigName))) {
      std::fprintf(stderr, "tresmonte: --app-config: no app configuration named '%s'; the assets have: %s\n",
                   appConfigName.c_str(), AppConfigNames().c_str());
      PrintUsage();
      return kUsageError;
    }
  }
  // The arguments were acceptable by now, so a failure here exits with 1 and not with the usage
  // code.
  if (!AppConstants::ConfigureFromAsset(appConfigName)) {
    std::fputs("tresmonte: the app configuration asset cannot be read\n", stderr);
    return 1;
  }
  // Before any mode runs, so whatever the shell and the service clients open or read reaches the
  // feature behind it.
  ShellHooks::Install();
  ConnectServiceHooks();
  // These modes return before OpenStore, so main opens no store for them. They also get the launch
  // flags untouched, so --remote-config or --deep-link beside one of them is refused by
  // ParseAutoplayFlags as unknown. Of two mode flags the first one tested here wins, and the other
  // is refused the same way.
  if (const auto at = FindFlag(args, "--autoplay")) return RunAutoplay(ModeArguments(args, *at));
  if (const auto at = FindFlag(args, "--keno-autoplay")) return RunKenoAutoplay(ModeArguments(args, *at));
  if (const auto at = FindFlag(args, "--keno-title-autoplay")) return RunKenoTitleAutoplay(ModeArguments(args, *at));
  std::optional<std::filesystem::path> remoteConfigFile;
  // The first failure skips the second call, so a single message comes before the usage.
  if (!TakeRemoteConfigFile(args, remoteConfigFile) || !TakeDeepLink(args)) {
    PrintUsage();
    return kUsageError;
  }
  std::optional<std::int32_t> openedNotification;
  if (!TakeOpenNotification(args, openedNotification)) {
    PrintUsage();
    return kUsageError;
  }
  OpenStore();
  // Stands right after the opening, so each return below, those for wrong arguments included,
  // closes the store. Its destructor runs after the return value has been worked out, which means
  // after the mode has ended.
  const StoreCloser closeStoreAtExit;
  InstallLinkHandlers();
  InstallRemoteConfig(remoteConfigFile);
  platform::DesktopLocalNotifications& notifications = platform::DesktopLocalNotifications::InstallForApp();
  if (openedNotification) notifications.OpenAtLaunch(*openedNotification);
  platform::InstallDesktopAppleSignIn();
  platform::InstallDesktopGoogleSignIn(GoogleSignInBridgeAndroid::BridgeClassName);
  // Both refunds need the open store and come before the screens are registered, so a stake left
  // over from an earlier run is dealt with before a new game can begin.
  DoubleUpManager::RefundStakeInPlay();
  RoundStake::RefundUnsettled();
  scenes::RegisterAll();
  // Before the lobby's contest controller wakes, or contests stay off for the run.
  ContestController::ReInitialise();
  ScreenTutorial::Install();
  if (const auto at = FindFlag(args, "--script")) {
    if (*at + 1 >= args.size()) {
      std::fputs("tresmonte: --script needs a file\n", stderr);
      PrintUsage();
      return kUsageError;
    }
    // Puts the script's file first. The seed and the window or profile flags are then taken out of
    // this copy, and what remains goes to the script runner.
    std::vector<std::string> scriptArgs = ModeArguments(args, *at);
    if (!TakeSeed(scriptArgs)) return kUsageError;
    // Asked of args, because ModeArguments has already dropped --headless from scriptArgs.
    if (!FindFlag(args, "--headless")) {
      const auto window = TakeWindowArguments(scriptArgs);
      return window ? AfterClosingScreens(RunScriptInWindow(*window, scriptArgs)) : kUsageError;
    }
    const auto profileAt = FindFlag(scriptArgs, "--profile");
    // The index is stale after this erase; from here on only whether the flag was present is used.
    // --tablet is searched for afterwards, so its index fits the shortened list.
    if (profileAt) scriptArgs.erase(scriptArgs.begin() + static_cast<std::ptrdiff_t>(*profileAt));
    // Without a window the screen takes a tablet's shape, so scripts can check the tablet layouts.
    if (const auto tabletAt = FindFlag(scriptArgs, "--tablet")) {
      scriptArgs.erase(scriptArgs.begin() + static_cast<std::ptrdiff_t>(*tabletAt));
      // The size is set before the script runs, so the screens it loads are laid out for it.
      engine::Screen::SetSize(kTabletWidth, kTabletHeight);
    }
    return AfterClosingScreens(RunScript(scriptArgs, profileAt.has_value()));
  }

  std::vector<std::string> optionArgs = args;
  std::optional<WindowArguments> window;
  // The window stays empty just when --headless is among the arguments. ParseOptions sets headless
  // from the same flag, or fails if that word was taken as another flag's value, so window holds a
  // value wherever it is dereferenced below.
  if (!FindFlag(args, "--headless")) {
    window = TakeWindowArguments(optionArgs);
    if (!window) return kUsageError;
  }
  const std::optional<Options> options = ParseOptions(optionArgs);
  if (!options) {
    PrintUsage();
    return kUsageError;
  }
  // Tests whether the flag was given and not its value. This has to wait until all options are
  // read, since --headless may follow --frames.
  if (options->frames && !options->headless) {
    std::fputs("tresmonte: --frames goes with --headless\n", stderr);
    PrintUsage();
    return kUsageError;
  }
  // Comes before either mode starts, so the first draw of the run already follows the seed.
  if (options->seed) engine::Random::InitState(*options->seed);
  if (!options->headless) return AfterClosingScreens(RunWindow(*window));
  return RunHeadless(*options);
}

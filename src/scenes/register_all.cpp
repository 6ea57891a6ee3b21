/*
 * Ties scene names to the functions that build them. RegisterAll connects the game dialogs,
 * registers a builder for each poker screen in the shared list, and then adds the keno, shell and
 * sample scenes one by one. It has to run before the first of these scenes is loaded by name.
 */
#include "scenes/register_all.h"

#include "engine/scene_manager.h"
#include "lobby/game_dialog_openers.h"
#include "scenes/ambrel_keno_screen.h"
#include "scenes/keno_screen.h"
#include "scenes/daily_bonus_scene.h"
#include "scenes/gorrow_keno_screen.h"
#include "scenes/kx_popup_sample.h"
#include "scenes/loading_scenes.h"
#include "scenes/multiplier_keno_screens.h"
#include "scenes/poker_screen.h"
#include "scenes/shell_widgets_sample.h"
#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS
#include "scenes/dev_tools_sample.h"
#endif

namespace scenes {

void RegisterAll() {
  ConnectGameDialogs();
  // The lambda copies nothing: it refers to the list's own element, long after this loop has
  // ended. The list behind AllPokerScreens must therefore stay alive, and its elements in place,
  // for as long as a poker scene can be loaded.
  for (const PokerScreen& screen : AllPokerScreens())
    engine::SceneManager::Instance().RegisterBuilder(
        screen.sceneName, [&screen](engine::Scene& scene) { BuildPokerScreen(scene, screen); });
  engine::SceneManager::Instance().RegisterBuilder(kClassicKenoScene, BuildClassicKenoScreen);
  engine::SceneManager::Instance().RegisterBuilder("KxPopupSample", BuildKxPopupSample);
  engine::SceneManager::Instance().RegisterBuilder("Mother", BuildMotherScene);
  engine::SceneManager::Instance().RegisterBuilder("Additive_GameMenu", BuildGameMenuScene);
  engine::SceneManager::Instance().RegisterBuilder("Additive_DailyBonus", BuildDailyBonusScene);
  engine::SceneManager::Instance().RegisterBuilder("MemoryFlush", BuildMemoryFlushScene);
  engine::SceneManager::Instance().RegisterBuilder(kEightCardKenoScene, BuildEightCardKenoScreen);
  engine::SceneManager::Instance().RegisterBuilder(kStarKenoScene, BuildStarKenoScreen);
  engine::SceneManager::Instance().RegisterBuilder(kOndrithKenoScene, BuildOndrithKenoScreen);
  engine::SceneManager::Instance().RegisterBuilder(kMultiCardKenoScene, BuildMultiCardKenoScreen);
  // This builder takes a pay table layout besides the scene, so a lambda fixes CardRows and leaves
  // the one-argument form that is registered.
  engine::SceneManager::Instance().RegisterBuilder(
      kFourCardKenoScene, [](engine::Scene& scene) { BuildFourCardKenoScreen(scene, FourCardPaytable::CardRows); });
  engine::SceneManager::Instance().RegisterBuilder(kAmbrelKenoScene, BuildAmbrelKenoScreen);
  engine::SceneManager::Instance().RegisterBuilder(kGorrowKenoScene, BuildGorrowKenoScreen);
  engine::SceneManager::Instance().RegisterBuilder(kFourCardGorrowScene, BuildFourCardGorrowScreen);
  engine::SceneManager::Instance().RegisterBuilder(kVLKenoScene, BuildVLKenoScreen);
  engine::SceneManager::Instance().RegisterBuilder(kFourCardVLKenoScene, BuildFourCardVLKenoScreen);
  engine::SceneManager::Instance().RegisterBuilder(kFourCardGlintmarkScene, BuildFourCardGlintmarkScreen);
  engine::SceneManager::Instance().RegisterBuilder(kFourCardAmbrelKenoScene, BuildFourCardAmbrelKenoScreen);
  engine::SceneManager::Instance().RegisterBuilder("ShellWidgetsSample", BuildShellWidgetsSample);
#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS
  // Stands under the same condition as its include at the top, and the two must change together. A
  // macro defined as 0 leaves both out.
  engine::SceneManager::Instance().RegisterBuilder("DevToolsSample", BuildDevToolsSample);
#endif
}

}  // namespace scenes

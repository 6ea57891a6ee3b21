/*
 * Puts the components for adverts, cross-promotion and bonus clocks into the persistent scene, and
 * builds the rewarded-video button. EnsureAdvertHost goes through AddAdvertHost first, so both
 * entry points share one set of objects.
 */
#include "scenes/advert_host.h"

#include "economy/ad_manager.h"
#include "economy/app_investigator_bridge.h"
#include "economy/hourly_bonus_system.h"
#include "economy/reward_time_manager.h"
#include "engine/button.h"
#include "engine/engine.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "lobby/cross_play_manager.h"
#include "lobby/dialog_addressable_preloader.h"
#include "lobby/reward_video_button.h"
#include "lobby/support_manager.h"
#include "scenes/screen_widgets.h"
#include "scenes/sibling_apps.h"

namespace scenes {

void AddAdvertHost() {
  // This one check stands for the whole group, as AdManager is made first. The hourly clock has a
  // check of its own below, so one that already exists is kept.
  if (AdManager::Instance()) return;
  engine::Scene& persistent = engine::Engine::Instance().Scenes().PersistentScene();
  persistent.CreateObject("AdManager").AddComponent<AdManager>();
  SupportManager::CheckAwardsOnRemoteSettings();
  persistent.CreateObject("AppInvestigatorBridge").AddComponent<AppInvestigatorBridge>().appData = SiblingAppData();
  persistent.CreateObject("CrossPlayManager").AddComponent<CrossPlayManager>();
  // The profile's tab pictures, for the tab count the features on at start give.
  persistent.CreateObject("DialogAddressablePreloader").AddComponent<DialogAddressablePreloader>();
  persistent.CreateObject("RewardTimeManager").AddComponent<RewardTimeManager>();
  // The store's and the lobby's hourly buttons pay through this clock.
  if (!HourlyBonusSystem::Instance()) persistent.CreateObject("HourlyBonusSystem").AddComponent<HourlyBonusSystem>();
}

void EnsureAdvertHost() {
  AddAdvertHost();
  // Runs after AddAdvertHost, so the manager's object is in place before the networks start.
  if (!AdManager::AdNetworksInitialised()) AdManager::InitAdNetworks();
}

void AddRewardVideoButton(engine::SceneObject& place, bool storeLayout) {
  engine::Button& button = AddTextButton(place, "RewardVideoButton", "");
  engine::Stretch(button.Object());
  auto& video = button.Object().AddComponent<RewardVideoButton>();
  video.btn = &button;
  // AddTextButton returns just the button, so its label, created empty, is looked up among the
  // button's children.
  video.amount = button.Object().GetComponentInChildren<engine::Text>();
  video.alternativeStoreLayoutButton = storeLayout;
}

}  // namespace scenes

#pragma once

#include <functional>
#include <string>

#include "engine/event.h"
#include "engine/routine.h"

struct GameLoadInfo;

// Where the app stands with its scene loads, and the loads every feature may ask for. The loads
// themselves run on the start-up coordinator, which registers here when it wakes: without one a
// load is refused. A load asked for while another runs is dropped and its callback never runs.
// Main thread only.
class Loading {
public:
  using Callback = std::function<void()>;

  // What runs the loads and the checks that name features.
  class Coordinator {
  public:
    virtual void Load(const GameLoadInfo& info) = 0;
    virtual void Load(const GameLoadInfo& info, float delay, Callback callback) = 0;
    virtual void Load(const GameLoadInfo& info, int paytableFamily, float delay, Callback callback) = 0;
    virtual void LoadGameFamily(const GameLoadInfo& info, Callback callback) = 0;
    virtual void ForceLoadDailyBonus() = 0;
    virtual void CheckForMoreGamesPopup() = 0;

  protected:
    ~Coordinator() = default;
  };
  static void SetCoordinator(Coordinator* coordinator);
  static void ClearCoordinator(const Coordinator* coordinator);

  // The first load has completed and no daily bonus is showing.
  static bool IsAppInitialised();
  static bool IsLoading();
  // Raised with the new value before it is stored, so a handler still reads the old IsLoading.
  static engine::Event<bool>& OnLoadStateChange();
  static bool IsShowingDailyBonus();
  static void SetShowingDailyBonus(bool showing);
  static bool ShowingDailyBonus() { return IsShowingDailyBonus(); }
  // The Game member name of the last game a delayed load loaded; "None" before.
  static const std::string& LastLoadedGameString();
  // False only after the first load left the game out for want of memory.
  static bool DefaultGameLoaded();

  // Loads the game's scene behind the loading screen, which hides once sign-in has initialised.
  static void Load(const GameLoadInfo& info);
  // After delay seconds loads the game's scene; callback runs once the game menu and pictures are
  // ready, before the screen hides.
  static void Load(const GameLoadInfo& info, float delay, Callback callback);
  // As the delayed load, then switches the poker menu to the family's paytable (a
  // Paytable::FamilyType).
  static void Load(const GameLoadInfo& info, int paytableFamily, float delay, Callback callback);
  // Shows the loading screen over the current scene, runs callback and hides it again.
  static void LoadGameFamily(const GameLoadInfo& info, Callback callback);
  static void ForceLoadDailyBonus();
  // Offers at most one sibling app that is not installed, as remote configuration lists them.
  static void CheckForMoreGamesPopup();

  // The loading screen's fade-out has ended: the load is over; its callback runs.
  static void LoadScreenComplete();
  // Ends once the scene of the game load in progress is up; at once when no load runs (none
  // began, or it left the game scene out for lack of memory).
  static engine::Routine WaitForGameScene();
  static engine::Routine WaitForInit(Callback action);

  // The coordinator's record of a load's progress.
  static void SetIsLoading(bool loading);
  static bool FirstSceneLoaded();
  static void MarkFirstSceneLoaded();
  static void SetLastLoadedGameString(std::string game);
  static void SetDefaultGameLoaded(bool loaded);
  static void SetGameSceneUp(bool up);
  // Kept until the load ends; the next load's callback replaces it.
  static void SetLoadingCallback(Callback callback);
  static void InvokeLoadingCallback();

  static void ResetForTests();
};

#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/task.h"
#include "shell/component_reference.h"
#include "shell/dialog.h"

namespace engine {
class SceneObject;
}

enum class ProfilePage;

// The one dialog manager. A push names a dialog class; once a start-up set of templates has
// loaded and the template of exactly that class is there, the dialog is made under dialogParent
// in a later frame and shown on top (Stack) or held hidden until no other dialog exists (Queue).
// A second push of a class that is pending or showing is dropped (for a multi-instance class, one
// with the same id). A push whose template is still missing once every set has loaded, or whose
// copy cannot be made, is dropped with a logged error. A full-screen blocker sits beneath the top
// shown dialog. Main thread only, except the three flags, which any thread may read.
class DialogSystem : public engine::Component {
public:
  enum class OpenMethod { Stack = 0, Queue = 1 };

  static constexpr float InDuration = 0.25f;
  static constexpr float OutDuration = 0.15f;

  struct LoadingDialog {
    std::type_index Type;
    std::int32_t Id;
  };

  // The manager; set when it is created.
  static DialogSystem* Instance() { return instance_; }
  static void ResetInstance() { instance_ = nullptr; }

  DialogSystem();
  ~DialogSystem() override;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Scene configuration.
  engine::SceneObject* dialogParent = nullptr;
  engine::SceneObject* raycastBlocker = nullptr;
  std::vector<ComponentReferenceDialog> dialogAssetRefs;
  std::vector<ComponentReferenceDialog> appStartDialogAssetRefs;
  std::vector<ComponentReferenceDialog> firstSessionPreloadedDialogAssetRefs;

  // Raised with each template as it loads.
  engine::Event<Dialog*> OnDialogLoaded;

  static inline std::atomic<bool> firstSessionDialogsInitialised{false};
  static inline std::atomic<bool> appStartDialogsInitialised{false};
  // Every template set has loaded.
  static inline std::atomic<bool> dialogsInitialised{false};

  // Loads the references one after another; the task completes after the last, and onDone has
  // run, also when loads failed.
  engine::Task<void> LoadDialogsAsync(std::vector<ComponentReferenceDialog> references,
                                      std::function<void()> onDone = {});
  // No task (an empty one) outside the first session.
  static engine::Task<void> PreloadFirstSessionDialogs();
  static engine::Task<void> PreloadDialogs();
  // Every other template; sets dialogsInitialised when done.
  static engine::Task<void> LoadAllDialogsAsync();

  template <typename T>
  static void Push(OpenMethod method = OpenMethod::Stack) {
    Push<T>(method, nullptr, 0);
  }
  template <typename T>
  static void Push(std::function<void(T&)> initCallback) {
    Push<T>(OpenMethod::Stack, std::move(initCallback), 0);
  }
  // Returns at once; the dialog shows up in a later frame. initCallback sees the new dialog after
  // its creation hook and before it is laid out and opened.
  template <typename T>
  static void Push(OpenMethod method, std::function<void(T&)> initCallback, std::int32_t optionalID = 0) {
    std::function<void(Dialog&)> init;
    if (initCallback) init = [cb = std::move(initCallback)](Dialog& dialog) { cb(static_cast<T&>(dialog)); };
    PushByType(typeid(T), std::is_base_of_v<MultiInstanceAllowedDialog, T>, method, std::move(init), optionalID);
  }

  // A push of the loaded template whose dialog class is named className ("SettingsDialog", with
  // or without its namespace), as Push does for that class (a multi-instance class with id 1);
  // false when none has loaded.
  // For tools that name dialogs in text (scripts).
  static bool PushNamed(const std::string& className, OpenMethod method = OpenMethod::Stack);

  // Destroys the first existing dialog that is a T (subclasses count), then opens the next queued.
  template <typename T>
  static void CloseInstance() {
    CloseFirst([](Dialog& dialog) { return dynamic_cast<T*>(&dialog) != nullptr; });
  }
  // Destroys every dialog whose exact class differs from the caller's.
  static void CloseOthers(const Dialog& caller);
  static void CloseAll();

  template <typename T>
  static T* Find() {
    for (Dialog* dialog : ActiveDialogs())
      if (auto* found = dynamic_cast<T*>(dialog)) return found;
    return nullptr;
  }

  static void OpenGenericDialog(const std::string& title, const std::string& description,
                                OpenMethod method = OpenMethod::Stack, std::function<void()> closeCallback = {});

  // What the manager asks of the features above the shell: whether this is the player's first
  // session, and the openers of the dialogs those features define. The app's start fills it in;
  // unfilled, the session counts as the first (a player with no record) and an open logs an
  // error and shows nothing.
  struct Features {
    std::function<bool()> isFirstSession;
    std::function<void()> openProfile;
    std::function<void(ProfilePage)> openProfilePage;
    std::function<void()> openAchievements;
    std::function<void()> openFriends;
    std::function<void()> openOutOfCoins;
    std::function<void(const std::string& placementName)> openPurchase;
  };
  static void SetFeatures(Features features);
  static void OpenProfileDialog(ProfilePage page);
  static void OpenProfileDialog();
  static void OpenAchievementsDialog();
  static void OpenFriendsDialog();
  static void OpenOutOfCoinsDialog();
  static void OpenPurchaseDialog(const std::string& placementName);

  // Called by a dialog's own clean-up.
  static void OnDialogClosed(Dialog& dialog);
  // Drops a dialog that is being destroyed from the lists, without destroying or popping.
  static void Forget(Dialog& dialog);
  // A push is pending, queued or showing.
  static bool IsLoadingNextDialog();
  // Every dialog instance that exists, shown or queued, in creation order.
  static std::vector<Dialog*> ActiveDialogs();
  static std::vector<Dialog*> QueuedDialogs();
  static const std::vector<LoadingDialog>& LoadingDialogs();
  static void LogDialogStates();

  static engine::Event<Dialog*>& OnFocusDialogUpdated();

  // A loaded template of a bare T, as if the start-up set holding it had loaded (tests, tools).
  template <typename T>
  static void RegisterDefaultTemplate() {
    AddLoadedTemplate(std::make_shared<engine::Prefab>(typeid(T).name(), [](engine::SceneObject& parent)
                                                           -> engine::SceneObject& {
      engine::SceneObject& object = parent.AddChild(typeid(T).name());
      object.AddComponent<T>();
      return object;
    }));
  }
  // Forgets every template, flag, subscriber and feature (tests).
  static void ResetForTests();

private:
  struct Impl;
  struct Pending;

  static void AddLoadedTemplate(std::shared_ptr<engine::Prefab> prefab);
  static void PushByType(std::type_index type, bool multiInstance, OpenMethod method,
                         std::function<void(Dialog&)> init, std::int32_t id);
  static void CloseFirst(const std::function<bool(Dialog&)>& match);

  engine::Routine LoadDialogs(std::vector<ComponentReferenceDialog> references, std::function<void()> onDone,
                              engine::TaskCompletionSource<void> done);
  engine::Routine LoadDialogFromAddressable(ComponentReferenceDialog reference);
  engine::Routine LoadDialog(std::shared_ptr<Pending> pending);
  bool IsDuplicate(const Pending& pending) const;
  void DropPending(const Pending& pending);
  void OpenDialog(const std::shared_ptr<engine::Prefab>& prefab, Pending& pending);
  void CleanUpDialog(Dialog& dialog);
  void PopQueue();
  void PlaceBlocker();

  std::unique_ptr<Impl> impl_;
  static inline DialogSystem* instance_ = nullptr;
};

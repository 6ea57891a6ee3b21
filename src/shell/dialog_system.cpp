/*
 * Opens, queues and closes dialogs copied from templates. Loaders fill a process-wide template
 * list; a push runs as a coroutine that waits for a start-up set, refuses duplicates, waits for a
 * template of its exact class and then lets the main-thread dispatcher make the copy. An accepted
 * push keeps its loading entry until it is dropped or its dialog is forgotten, so that list
 * doubles as the duplicate guard. A new dialog is shown or hidden in the queue, and a finished
 * close opens the next one when none is shown.
 */
#include "shell/dialog_system.h"

#include <algorithm>
#include <deque>

#include <fmt/format.h>

#include "engine/lifetime.h"
#include "engine/log.h"
#include "engine/main_thread_dispatcher.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/time.h"
#include "engine/type_name.h"
#include "shell/log_manager.h"

// What one push asked for. It is shared because the waiting routine and the dispatcher call both
// outlive PushByType.
struct DialogSystem::Pending {
  std::type_index type;
  bool multiInstance;
  OpenMethod method;
  std::function<void(Dialog&)> init;
  std::int32_t id;
};

struct DialogSystem::Impl {
  // Includes the hidden queued dialogs; PopQueue relies on the queue being a subset of this list.
  std::vector<engine::Weak<engine::Component>> activeDialogs;
  std::deque<engine::Weak<engine::Component>> dialogQueue;
};

namespace {

struct LoadedTemplate {
  std::shared_ptr<engine::Prefab> prefab;
  Dialog* dialog = nullptr;
  engine::LoadHandle handle;  // kept: a loaded template stays loaded
};

// Process-wide state of the manager, kept across managers so that tests can reset it.
struct SharedState {
  std::vector<LoadedTemplate> templates;
  // Holds waiting pushes as well as dialogs already shown or queued.
  std::vector<DialogSystem::LoadingDialog> loading;
  engine::Event<Dialog*> focus;
  DialogSystem::Features features;
};

SharedState& Shared() {
  static SharedState state;
  return state;
}

// Gives null for a handle whose component is gone.
Dialog* AsDialog(const engine::Weak<engine::Component>& handle) { return dynamic_cast<Dialog*>(handle.Get()); }

std::string ClassName(std::type_index type) { return engine::TypeName(type); }

// Compares exact dynamic types, so a template of a derived class does not serve its base. With two
// templates of one class the first loaded wins.
std::shared_ptr<engine::Prefab> FindTemplate(std::type_index type) {
  for (const auto& loaded : Shared().templates)
    if (std::type_index(typeid(*loaded.dialog)) == type) return loaded.prefab;
  return nullptr;
}

// Also sweeps out handles whose dialogs are already gone.
template <typename List>
void RemoveDialog(List& list, const Dialog* dialog) {
  list.erase(std::remove_if(list.begin(), list.end(),
                            [&](const auto& handle) { return !handle.Get() || handle.Get() == dialog; }),
             list.end());
}

std::string Seconds() { return fmt::format("{}", engine::Time::RealtimeSinceStartup()); }

}  // namespace

DialogSystem::DialogSystem() : impl_(std::make_unique<Impl>()) {}

DialogSystem::~DialogSystem() {
  // Another manager may have taken over in its Awake; only the current one may clear the pointer.
  if (instance_ == this) instance_ = nullptr;
}

void DialogSystem::Awake() {
  // The last manager to awake becomes the current one.
  instance_ = this;
  if (!dialogParent) dialogParent = &Object();
}

void DialogSystem::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

// A close places no blocker unless it opens a queued dialog, so this brings the blocker up to date
// each frame.
void DialogSystem::Update() { PlaceBlocker(); }

// ---- templates

void DialogSystem::AddLoadedTemplate(std::shared_ptr<engine::Prefab> prefab) {
  // Points into the prefab, which the list entry then keeps alive. The pointer is fetched before
  // the prefab is moved away.
  Dialog* dialog = prefab->Root().GetComponent<Dialog>();
  if (!dialog) return;
  Shared().templates.push_back({std::move(prefab), dialog, {}});
  // Pushes wait for a start-up set; a template handed in directly counts as one.
  appStartDialogsInitialised = true;
  if (instance_) instance_->OnDialogLoaded.Raise(dialog);
}

engine::Task<void> DialogSystem::LoadDialogsAsync(std::vector<ComponentReferenceDialog> references,
                                                  std::function<void()> onDone) {
  engine::TaskCompletionSource<void> done;
  // The routine gets its own copy of done, which completes the task returned below.
  StartRoutine(LoadDialogs(std::move(references), std::move(onDone), done));
  return done.GetTask();
}

// The parameters are taken by value because the coroutine suspends and runs on after its caller
// has returned.
engine::Routine DialogSystem::LoadDialogs(std::vector<ComponentReferenceDialog> references,
                                          std::function<void()> onDone, engine::TaskCompletionSource<void> done) {
  LogManager::Log("Load Dialogs " + Seconds());
  for (std::size_t i = 0; i < references.size(); ++i) {
    // One at a time, so templates are stored and announced in the order of the references.
    engine::Routine load = LoadDialogFromAddressable(references[i]);
    co_await std::move(load);
  }
  LogManager::Log("Dialogs loaded " + Seconds());
  // A throwing callback is logged, so the task still completes for whoever awaits it.
  try {
    if (onDone) onDone();
  } catch (const std::exception& error) {
    LogManager::LogException(error, "after loading dialogs");
  }
  done.SetResult();
}

// A failure here ends only this reference: it is logged, and LoadDialogs goes on to the next.
engine::Routine DialogSystem::LoadDialogFromAddressable(ComponentReferenceDialog reference) {
  if (!reference.IsAddressable().Result()) {
    engine::Log::Warning("Skipped load of non-addressable asset reference [" + reference.AssetGUID() + "].");
    co_return;
  }
  engine::LoadHandle handle = reference.LoadAssetAsync();
  engine::Until loaded([handle] { return handle.IsDone(); });
  co_await loaded;
  Dialog* dialog = ComponentReferenceDialog::ComponentOf(handle);
  // Covers both a failed load and an asset that has no dialog on it.
  if (!dialog) {
    engine::Log::Error("Failed to load " + reference.AssetGUID());
    co_return;
  }
  Shared().templates.push_back({handle.As<engine::Prefab>(), dialog, handle});
  OnDialogLoaded.Raise(dialog);
}

engine::Task<void> DialogSystem::PreloadFirstSessionDialogs() {
  const auto& firstSession = Shared().features.isFirstSession;
  // With no feature installed the session counts as a first one. Otherwise the flag is set without
  // loading, since LoadDialog may be waiting on it.
  if ((firstSession && !firstSession()) || !instance_) {
    firstSessionDialogsInitialised = true;
    return {};
  }
  return instance_->LoadDialogsAsync(instance_->firstSessionPreloadedDialogAssetRefs,
                                     [] { firstSessionDialogsInitialised = true; });
}

engine::Task<void> DialogSystem::PreloadDialogs() {
  if (!instance_) return engine::Task<void>::CompletedTask();
  return instance_->LoadDialogsAsync(instance_->appStartDialogAssetRefs, [] { appStartDialogsInitialised = true; });
}

engine::Task<void> DialogSystem::LoadAllDialogsAsync() {
  if (!instance_) return engine::Task<void>::CompletedTask();
  const auto contains = [](const std::vector<ComponentReferenceDialog>& list, const ComponentReferenceDialog& ref) {
    return std::find(list.begin(), list.end(), ref) != list.end();
  };
  // References of the other two sets are left out, as are repeats. Finishing this set is what
  // makes waiting pushes give up, so the other sets should be done first.
  std::vector<ComponentReferenceDialog> rest;
  for (const auto& reference : instance_->dialogAssetRefs)
    if (!contains(instance_->firstSessionPreloadedDialogAssetRefs, reference) &&
        !contains(instance_->appStartDialogAssetRefs, reference) && !contains(rest, reference))
      rest.push_back(reference);
  return instance_->LoadDialogsAsync(std::move(rest), [] { dialogsInitialised = true; });
}

// ---- push

void DialogSystem::PushByType(std::type_index type, bool multiInstance, OpenMethod method,
                              std::function<void(Dialog&)> init, std::int32_t id) {
  // Without a manager the push is lost, not kept for a later one.
  DialogSystem* system = instance_;
  if (!system) {
    engine::Log::Error("Dialog System not found.");
    return;
  }
  // Id 0 stands for no id. The push still goes on, but duplicates of it are not detected.
  if (multiInstance && id == 0)
    engine::Log::Error("This dialog has not been initialised with an ID. Please fix.");
  auto pending = std::make_shared<Pending>(Pending{type, multiInstance, method, std::move(init), id});
  system->StartRoutine(system->LoadDialog(std::move(pending)));
}

// Looks only at templates already loaded and does not wait for more. True means that a template
// was found; the push itself can still be refused as a duplicate.
bool DialogSystem::PushNamed(const std::string& className, OpenMethod method) {
  for (const auto& loaded : Shared().templates) {
    const std::type_index type(typeid(*loaded.dialog));
    const std::string name = ClassName(type);
    const std::size_t scope = name.rfind("::");
    // Accepts the full name or the part after the last "::", so "Alpha" finds "game::Alpha".
    if (name != className && (scope == std::string::npos || name.substr(scope + 2) != className)) continue;
    const bool multiInstance = dynamic_cast<const MultiInstanceAllowedDialog*>(loaded.dialog) != nullptr;
    // Multi-instance classes get id 1, since 0 would mean no id; a second push by name is then a
    // duplicate while the first is open.
    PushByType(type, multiInstance, method, {}, multiInstance ? 1 : 0);
    return true;
  }
  return false;
}

bool DialogSystem::IsDuplicate(const Pending& pending) const {
  const auto& loading = Shared().loading;
  const bool sameClass =
      std::any_of(loading.begin(), loading.end(), [&](const LoadingDialog& entry) { return entry.Type == pending.type; });
  // For an ordinary class one entry is enough to refuse the push; only multi-instance classes go
  // on to compare ids.
  if (!sameClass) return false;
  if (!pending.multiInstance) {
    LogManager::Log("Preventing duplicate open of " + ClassName(pending.type));
    return true;
  }
  if (pending.id == 0) return false;
  // Ids tell apart dialogs of one class only.
  const bool sameId = std::any_of(loading.begin(), loading.end(), [&](const LoadingDialog& entry) {
    return entry.Type == pending.type && entry.Id == pending.id;
  });
  if (sameId)
    LogManager::Log("Preventing duplicate open of " + ClassName(pending.type) +
                    ", where an instance with a matching ID was found.");
  return sameId;
}

// Removes one entry at most, so other copies of the class keep theirs.
void DialogSystem::DropPending(const Pending& pending) {
  auto& loading = Shared().loading;
  const auto found = std::find_if(loading.begin(), loading.end(), [&](const LoadingDialog& entry) {
    return entry.Type == pending.type && entry.Id == pending.id;
  });
  if (found != loading.end()) loading.erase(found);
}

// Either start-up flag ends the first wait, which polls every 0.1 s of real time. No entry is made
// before that, so the push does not show in LoadingDialogs yet.
engine::Routine DialogSystem::LoadDialog(std::shared_ptr<Pending> pending) {
  while (!firstSessionDialogsInitialised && !appStartDialogsInitialised) co_await engine::RealSeconds(0.1);
  // The check and the new entry have no suspension between them, so two pushes of one class cannot
  // both pass. The check comes first, or the push would find its own entry.
  if (IsDuplicate(*pending)) co_return;
  Shared().loading.push_back({pending->type, pending->id});

  // Only a template of exactly this class serves; once every set has loaded none will come.
  engine::Until templateOrNone([type = pending->type] { return FindTemplate(type) || dialogsInitialised; });
  co_await templateOrNone;
  std::shared_ptr<engine::Prefab> prefab = FindTemplate(pending->type);
  if (!prefab) {
    LogManager::LogError("No dialog template of " + ClassName(pending->type) + " was loaded; the push is dropped");
    DropPending(*pending);
    co_return;
  }
  // The dispatcher runs the call later, when the manager may be gone; the weak handle then turns
  // it into a no-op.
  engine::Weak<engine::Component> self = Handle();
  engine::MainThreadDispatcher::Instance().Enqueue([self, prefab, pending] {
    if (auto* system = dynamic_cast<DialogSystem*>(self.Get())) system->OpenDialog(prefab, *pending);
  });
}

// The steps are ordered: id, OnCreated, the caller's init, placement, and only then Open.
void DialogSystem::OpenDialog(const std::shared_ptr<engine::Prefab>& prefab, Pending& pending) {
  engine::SceneObject* made = nullptr;
  Dialog* dialog = nullptr;
  try {
    made = &prefab->Instantiate(*dialogParent);
    // The copy may carry several dialogs; only the pushed class counts.
    for (Dialog* candidate : made->GetComponents<Dialog>())
      if (std::type_index(typeid(*candidate)) == pending.type) dialog = candidate;
  } catch (const std::exception& error) {
    LogManager::LogException(error, prefab->Name());
  }
  if (!dialog) {
    // Dropping the entry keeps one failed copy from blocking its class for good.
    LogManager::LogException("can not load dialog: " + prefab->Name());
    if (made) made->Destroy();
    DropPending(pending);
    return;
  }
  if (pending.multiInstance)
    if (auto* multi = dynamic_cast<MultiInstanceAllowedDialog*>(dialog)) multi->SetID(pending.id);
  dialog->OnCreated();
  // Runs before Open, so the caller can still change the tweens or subscribe to OnOpen.
  if (pending.init) pending.init(*dialog);

  engine::RectTransform* rect = made->Rect();
  const engine::RectTransform* parentRect = dialogParent->Rect();
  if (rect && parentRect) {
    // Both anchors sit on one point, so the size delta is the full size. This must precede Open,
    // which reads the height for its start position.
    rect->SetAnchors({0.5f, 0}, {0.5f, 0});
    rect->SetPivot({0.5f, 0});
    rect->SetSizeDelta(parentRect->Rect().Size());
    rect->SetAnchoredPosition({0, 0});
  }

  impl_->activeDialogs.push_back(dialog->Handle());
  // The dialog has just been added, so a count of 1 means it is alone and even a Queue push opens
  // at once. With one dialog already shown the count is 2 and it waits.
  if (pending.method == OpenMethod::Stack || ActiveDialogs().size() == 1) {
    dialog->Open();
    Shared().focus.Raise(dialog);
  } else {
    made->SetActive(false);
    impl_->dialogQueue.push_back(dialog->Handle());
  }
  PlaceBlocker();
}

// ---- close

void DialogSystem::CleanUpDialog(Dialog& dialog) {
  // Forgotten before it is destroyed, so the call from OnDestroy finds it unknown and does
  // nothing.
  Forget(dialog);
  dialog.Object().Destroy();
}

void DialogSystem::Forget(Dialog& dialog) {
  DialogSystem* system = instance_;
  if (!system) return;
  auto& impl = *system->impl_;
  const bool known = std::any_of(impl.activeDialogs.begin(), impl.activeDialogs.end(),
                                 [&](const auto& handle) { return handle.Get() == &dialog; });
  // A dialog may arrive here twice; without this check the second call could remove the entry of a
  // newer dialog of its class.
  if (!known) return;
  RemoveDialog(impl.activeDialogs, &dialog);
  // A destroyed dialog leaves the queue too, so the queue never opens it.
  RemoveDialog(impl.dialogQueue, &dialog);

  // Must run before the destructor, where typeid would no longer give the derived class.
  const std::type_index type = typeid(dialog);
  auto& loading = Shared().loading;
  const bool hasEntry =
      std::any_of(loading.begin(), loading.end(), [&](const LoadingDialog& entry) { return entry.Type == type; });
  if (!hasEntry) {
    LogManager::LogError("Loading Dialogs did not contain type of " + ClassName(type));
  } else if (const auto* multi = dynamic_cast<const MultiInstanceAllowedDialog*>(&dialog)) {
    const auto found = std::find_if(loading.begin(), loading.end(), [&](const LoadingDialog& entry) {
      return entry.Type == type && entry.Id == multi->ID();
    });
    if (found != loading.end())
      loading.erase(found);
    else
      LogManager::LogError(fmt::format("Did not find matching dialog with id {}. Report this.", multi->ID()));
  } else {
    std::erase_if(loading, [&](const LoadingDialog& entry) { return entry.Type == type; });
  }
}

void DialogSystem::PopQueue() {
  auto& impl = *impl_;
  std::erase_if(impl.dialogQueue, [](const auto& handle) { return !AsDialog(handle); });
  std::erase_if(impl.activeDialogs, [](const auto& handle) { return !AsDialog(handle); });
  // Queued dialogs are in both lists, so equal sizes mean that none is shown. One shown and one
  // queued gives 1 against 2 and nothing opens; after the shown one closes it is 1 against 1.
  if (impl.dialogQueue.empty() || impl.dialogQueue.size() < impl.activeDialogs.size()) return;
  Dialog* next = AsDialog(impl.dialogQueue.front());
  // Taken off before Open, so handlers of OnOpen see a queue without it.
  impl.dialogQueue.pop_front();
  next->Object().SetActive(true);
  next->Open();
  Shared().focus.Raise(next);
  PlaceBlocker();
}

void DialogSystem::OnDialogClosed(Dialog& dialog) {
  DialogSystem* system = instance_;
  if (!system) {
    dialog.Object().Destroy();
    return;
  }
  // The closed dialog must leave the lists first, or PopQueue would still count it as shown.
  system->CleanUpDialog(dialog);
  system->PopQueue();
}

// Destroys the first match in push order, without its exit animation or OnClose. ActiveDialogs
// returns a copy, so changing the lists in the loop does not disturb it.
void DialogSystem::CloseFirst(const std::function<bool(Dialog&)>& match) {
  DialogSystem* system = instance_;
  if (!system) return;
  for (Dialog* dialog : ActiveDialogs()) {
    if (!match(*dialog)) continue;
    system->CleanUpDialog(*dialog);
    system->PopQueue();
    return;
  }
}

// Keeps all dialogs of the caller's exact class. The queue is not advanced, so a hidden dialog
// stays hidden.
void DialogSystem::CloseOthers(const Dialog& caller) {
  DialogSystem* system = instance_;
  if (!system) return;
  for (Dialog* dialog : ActiveDialogs())
    if (typeid(*dialog) != typeid(caller)) system->CleanUpDialog(*dialog);
}

void DialogSystem::CloseAll() {
  DialogSystem* system = instance_;
  if (!system) return;
  // Queued dialogs are in the active list too, so they go with the rest and none is left to open.
  for (Dialog* dialog : ActiveDialogs()) system->CleanUpDialog(*dialog);
}

// ---- blocker

void DialogSystem::PlaceBlocker() {
  if (!raycastBlocker || !dialogParent) return;
  if (raycastBlocker->Parent() != dialogParent) raycastBlocker->SetParent(dialogParent);
  // The top shown dialog is the last active child that is not the blocker itself.
  engine::SceneObject* top = nullptr;
  // Searches from the last child down, as later siblings are on top; hidden queued dialogs are
  // passed over.
  for (int i = dialogParent->ChildCount() - 1; i >= 0 && !top; --i) {
    engine::SceneObject& child = dialogParent->Child(i);
    if (&child != raycastBlocker && child.ActiveSelf() && !child.IsDestroyed()) top = &child;
  }
  if (!top) {
    if (raycastBlocker->ActiveSelf()) raycastBlocker->SetActive(false);
    return;
  }
  const int topIndex = top->SiblingIndex();
  const int blockerIndex = raycastBlocker->SiblingIndex();
  // Moving the blocker up from below shifts the dialog down by one. With the blocker at 0 and the
  // dialog at 2 the target is 1; with the blocker at 3 and the dialog at 1 the target is 1 and the
  // dialog moves to 2.
  if (blockerIndex != topIndex - 1) raycastBlocker->SetSiblingIndex(blockerIndex < topIndex ? topIndex - 1 : topIndex);
  if (!raycastBlocker->ActiveSelf()) raycastBlocker->SetActive(true);
}

// ---- openers

void DialogSystem::OpenGenericDialog(const std::string& title, const std::string& description, OpenMethod method,
                                     std::function<void()> closeCallback) {
  // The text hash serves as the id, so an equal message is refused while the first is open. A hash
  // of 0 is replaced by 1.
  const auto hash = static_cast<std::int32_t>(std::hash<std::string>{}(title + "_" + description));
  Push<GenericDialog>(
      method,
      [title, description, closeCallback](GenericDialog& dialog) {
        dialog.SetNotification(title, description);
        if (closeCallback) dialog.closeCallback = dialog.OnClose.Subscribe(closeCallback);
      },
      hash == 0 ? 1 : hash);
}

void DialogSystem::SetFeatures(Features features) { Shared().features = std::move(features); }

namespace {

// Runs a feature's opener, or logs that none is installed.
template <typename... Args>
void OpenFeature(const std::function<void(Args...)>& opener, const char* dialog, Args... args) {
  if (!opener) {
    engine::Log::Error(std::string("No opener of the ") + dialog + " dialog is installed.");
    return;
  }
  opener(args...);
}

}  // namespace

void DialogSystem::OpenProfileDialog() { OpenFeature(Shared().features.openProfile, "profile"); }

void DialogSystem::OpenProfileDialog(ProfilePage page) {
  OpenFeature(Shared().features.openProfilePage, "profile", page);
}

void DialogSystem::OpenAchievementsDialog() { OpenFeature(Shared().features.openAchievements, "achievements"); }

void DialogSystem::OpenFriendsDialog() { OpenFeature(Shared().features.openFriends, "friends"); }

void DialogSystem::OpenOutOfCoinsDialog() { OpenFeature(Shared().features.openOutOfCoins, "out-of-coins"); }

void DialogSystem::OpenPurchaseDialog(const std::string& placementName) {
  // The type is named because the by-value argument would be deduced as std::string and clash with
  // the opener's reference parameter.
  OpenFeature<const std::string&>(Shared().features.openPurchase, "purchase", placementName);
}

// ---- state

bool DialogSystem::IsLoadingNextDialog() { return !Shared().loading.empty(); }

namespace {

template <typename List>
std::vector<Dialog*> LiveDialogs(const List& handles) {
  std::vector<Dialog*> dialogs;
  for (const auto& handle : handles)
    if (Dialog* dialog = AsDialog(handle)) dialogs.push_back(dialog);
  return dialogs;
}

}  // namespace

// A snapshot in push order that includes hidden queued dialogs.
std::vector<Dialog*> DialogSystem::ActiveDialogs() {
  return instance_ ? LiveDialogs(instance_->impl_->activeDialogs) : std::vector<Dialog*>{};
}

std::vector<Dialog*> DialogSystem::QueuedDialogs() {
  return instance_ ? LiveDialogs(instance_->impl_->dialogQueue) : std::vector<Dialog*>{};
}

// Refers to the live list, which later pushes and closes change.
const std::vector<DialogSystem::LoadingDialog>& DialogSystem::LoadingDialogs() { return Shared().loading; }

void DialogSystem::LogDialogStates() {
  const std::string rule = "-------------------------------";
  LogManager::Log("Loading Dialogs");
  for (const auto& entry : Shared().loading) LogManager::Log(ClassName(entry.Type));
  LogManager::Log(rule);
  LogManager::Log("Queued Dialogs");
  for (Dialog* dialog : QueuedDialogs()) LogManager::Log(dialog->Object().Name());
  LogManager::Log(rule);
  LogManager::Log("Active Dialogs");
  for (Dialog* dialog : ActiveDialogs()) LogManager::Log(dialog->Object().Name());
  LogManager::Log(rule);
}

engine::Event<Dialog*>& DialogSystem::OnFocusDialogUpdated() { return Shared().focus; }

// Does not destroy open dialogs; a new manager must awake before pushes work again.
void DialogSystem::ResetForTests() {
  Shared().templates.clear();
  Shared().loading.clear();
  Shared().focus.Clear();
  Shared().features = {};
  firstSessionDialogsInitialised = false;
  appStartDialogsInitialised = false;
  dialogsInitialised = false;
  instance_ = nullptr;
}

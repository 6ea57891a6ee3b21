#include "shell/dialog_system.h"

#include <algorithm>
#include <map>

#include "economy/out_of_coins_dialog.h"
#include "economy/purchase_dialog.h"
#include "engine/lifetime.h"
#include "engine/log.h"
#include "engine/main_thread_dispatcher.h"
#include "engine/scene_object.h"
#include "shell/log_manager.h"

struct DialogSystem::Pending {
  std::type_index type;
  OpenMethod method;
  std::function<void(Dialog&)> init;
  int id;
  bool openingQueued = false;
};

struct DialogSystem::Impl {
  // One entry per accepted push, until its dialog is cleaned up.
  std::vector<std::type_index> loading;
  std::vector<std::shared_ptr<Pending>> waitingForTemplate;
  std::vector<engine::Weak<engine::Component>> activeDialogs;
  std::deque<engine::Weak<engine::Component>> dialogQueue;
  // Keeps queued openings from running on a manager that has gone.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

namespace {

std::map<std::type_index, DialogSystem::TemplateBuilder>& Templates() {
  static std::map<std::type_index, DialogSystem::TemplateBuilder> templates;
  return templates;
}

engine::Event<Dialog*>& FocusEvent() {
  static engine::Event<Dialog*> event;
  return event;
}

Dialog* AsDialog(const engine::Weak<engine::Component>& handle) {
  return dynamic_cast<Dialog*>(handle.Get());
}

bool Holds(const std::vector<engine::Weak<engine::Component>>& list, const Dialog& dialog) {
  return std::any_of(list.begin(), list.end(),
                     [&](const auto& handle) { return handle.Get() == &dialog; });
}

template <typename List>
void Remove(List& list, const Dialog& dialog) {
  list.erase(std::remove_if(list.begin(), list.end(),
                            [&](const auto& handle) {
                              return !handle.Get() || handle.Get() == &dialog;
                            }),
             list.end());
}

}  // namespace

DialogSystem::DialogSystem() : impl_(std::make_unique<Impl>()) {}

DialogSystem::~DialogSystem() {
  *impl_->alive = false;
  if (instance_ == this) instance_ = nullptr;
}

void DialogSystem::Awake() {
  instance_ = this;
  if (!dialogParent) dialogParent = &Object();
}

void DialogSystem::OnDestroy() {
  *impl_->alive = false;
  if (instance_ == this) instance_ = nullptr;
}

void DialogSystem::Update() { OpenPending(); }

void DialogSystem::RegisterTemplate(std::type_index type, TemplateBuilder build) {
  Templates().insert_or_assign(type, std::move(build));
}

engine::SceneObject& DialogSystem::NewDialogObject(engine::SceneObject& parent,
                                                   const std::string& name) {
  return parent.AddChild(name);
}

void DialogSystem::PushByType(std::type_index type, OpenMethod method,
                              std::function<void(Dialog&)> init, int id) {
  DialogSystem* system = instance_;
  if (!system) {
    engine::Log::Error("Dialog System not found.");
    return;
  }
  auto& impl = *system->impl_;
  if (std::find(impl.loading.begin(), impl.loading.end(), type) != impl.loading.end()) {
    LogManager::Log(std::string("Preventing duplicate open of ") + type.name());
    return;
  }
  impl.loading.push_back(type);
  impl.waitingForTemplate.push_back(
      std::make_shared<Pending>(Pending{type, method, std::move(init), id}));
  system->OpenPending();
}

void DialogSystem::OpenPending() {
  // An opening always runs in a later frame than its push, through the dispatcher.
  for (const auto& pending : impl_->waitingForTemplate) {
    if (pending->openingQueued || !Templates().contains(pending->type)) continue;
    pending->openingQueued = true;
    std::weak_ptr<bool> alive = impl_->alive;
    engine::MainThreadDispatcher::Instance().Enqueue([this, alive, pending] {
      const auto live = alive.lock();
      if (!live || !*live) return;
      auto& waiting = impl_->waitingForTemplate;
      waiting.erase(std::remove(waiting.begin(), waiting.end(), pending), waiting.end());
      OpenDialog(*pending);
    });
  }
}

bool DialogSystem::OpenDialog(Pending& pending) {
  const auto found = Templates().find(pending.type);
  Dialog* dialog = found == Templates().end() ? nullptr : found->second(*dialogParent);
  if (!dialog) {
    // The loading entry stays, so this class stays blocked, as with a template that fails.
    LogManager::LogException(std::string("can not load dialog: ") + pending.type.name());
    return false;
  }
  dialog->OnCreated();
  if (pending.init) pending.init(*dialog);
  impl_->activeDialogs.push_back(dialog->Handle());
  if (pending.method == OpenMethod::Stack || impl_->activeDialogs.size() == 1) {
    dialog->Open();
    FocusEvent().Raise(dialog);
  } else {
    dialog->Object().SetActive(false);
    impl_->dialogQueue.push_back(dialog->Handle());
  }
  return true;
}

void DialogSystem::CleanUpDialog(Dialog& dialog) {
  Forget(dialog);
  dialog.Object().Destroy();
}

void DialogSystem::Forget(Dialog& dialog) {
  DialogSystem* system = instance_;
  if (!system) return;
  auto& impl = *system->impl_;
  if (!Holds(impl.activeDialogs, dialog)) return;
  Remove(impl.activeDialogs, dialog);
  Remove(impl.dialogQueue, dialog);
  const std::type_index type = typeid(dialog);
  auto& loading = impl.loading;
  if (std::find(loading.begin(), loading.end(), type) == loading.end())
    LogManager::LogError(std::string("Loading Dialogs did not contain type of ") + type.name());
  loading.erase(std::remove(loading.begin(), loading.end(), type), loading.end());
}

void DialogSystem::PopQueue() {
  auto& impl = *impl_;
  std::erase_if(impl.dialogQueue, [](const auto& handle) { return !handle.Get(); });
  if (impl.dialogQueue.empty() || impl.dialogQueue.size() < impl.activeDialogs.size()) return;
  Dialog* next = AsDialog(impl.dialogQueue.front());
  impl.dialogQueue.pop_front();
  if (!next) return;
  next->Object().SetActive(true);
  next->Open();
  FocusEvent().Raise(next);
}

void DialogSystem::OnDialogClosed(Dialog& dialog) {
  DialogSystem* system = instance_;
  if (!system) {
    dialog.Object().Destroy();
    return;
  }
  system->CleanUpDialog(dialog);
  system->PopQueue();
}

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

void DialogSystem::CloseAll() {
  DialogSystem* system = instance_;
  if (!system) return;
  for (Dialog* dialog : ActiveDialogs()) system->CleanUpDialog(*dialog);
}

void DialogSystem::OpenOutOfCoinsDialog() { Push<OutOfCoinsDialog>(); }

void DialogSystem::OpenPurchaseDialog(const std::string& placementName) {
  Push<PurchaseDialog>([placementName](PurchaseDialog& dialog) {
    dialog.SetPlacementName(placementName);
  });
}

bool DialogSystem::IsLoadingNextDialog() {
  return instance_ && !instance_->impl_->loading.empty();
}

std::vector<Dialog*> DialogSystem::ActiveDialogs() {
  std::vector<Dialog*> dialogs;
  if (!instance_) return dialogs;
  for (const auto& handle : instance_->impl_->activeDialogs)
    if (Dialog* dialog = AsDialog(handle)) dialogs.push_back(dialog);
  return dialogs;
}

void DialogSystem::LogDialogStates() {
  if (!instance_) return;
  const auto& impl = *instance_->impl_;
  const std::string rule = "-------------------------------";
  engine::Log::Info("Loading Dialogs");
  for (const auto& type : impl.loading) engine::Log::Info(type.name());
  engine::Log::Info(rule);
  engine::Log::Info("Queued Dialogs");
  for (const auto& handle : impl.dialogQueue)
    if (Dialog* dialog = AsDialog(handle)) engine::Log::Info(dialog->Object().Name());
  engine::Log::Info(rule);
  engine::Log::Info("Active Dialogs");
  for (Dialog* dialog : ActiveDialogs()) engine::Log::Info(dialog->Object().Name());
  engine::Log::Info(rule);
}

engine::Event<Dialog*>& DialogSystem::OnFocusDialogUpdated() { return FocusEvent(); }

void DialogSystem::ResetForTests() {
  Templates().clear();
  FocusEvent().Clear();
  instance_ = nullptr;
}

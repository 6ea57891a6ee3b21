#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "shell/dialog.h"

namespace engine {
class SceneObject;
}

// The one dialog manager: opens a pushed dialog once its template is known, on top of the
// shown ones (Stack) or after them (Queue), refuses a second copy of a dialog that is pending or
// showing, and destroys a dialog when it has closed. A template is a builder registered for
// exactly one dialog class; a push waits (without limit) until that class has one. Main thread.
class DialogSystem : public engine::Component {
public:
  enum class OpenMethod { Stack = 0, Queue = 1 };

  static constexpr float InDuration = 0.25f;
  static constexpr float OutDuration = 0.15f;

  // Builds the dialog's object under parent and answers its dialog component.
  using TemplateBuilder = std::function<Dialog*(engine::SceneObject& parent)>;

  // Set when the manager is created.
  static DialogSystem* Instance() { return instance_; }
  static void ResetInstance() { instance_ = nullptr; }

  DialogSystem();
  ~DialogSystem() override;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  template <typename T>
  static void RegisterTemplate(std::function<T*(engine::SceneObject& parent)> build) {
    RegisterTemplate(typeid(T), [build = std::move(build)](engine::SceneObject& parent) -> Dialog* {
      return build(parent);
    });
  }
  // A template that is a bare object holding a default-made T.
  template <typename T>
  static void RegisterDefaultTemplate() {
    RegisterTemplate<T>([](engine::SceneObject& parent) -> T* {
      return &NewDialogObject(parent, typeid(T).name()).template AddComponent<T>();
    });
  }

  template <typename T>
  static void Push(OpenMethod method = OpenMethod::Stack) {
    Push<T>(method, nullptr, 0);
  }
  template <typename T>
  static void Push(std::function<void(T&)> initCallback) {
    Push<T>(OpenMethod::Stack, std::move(initCallback), 0);
  }
  template <typename T>
  static void Push(OpenMethod method, std::function<void(T&)> initCallback, int optionalID = 0) {
    std::function<void(Dialog&)> init;
    if (initCallback)
      init = [cb = std::move(initCallback)](Dialog& dialog) { cb(static_cast<T&>(dialog)); };
    PushByType(typeid(T), method, std::move(init), optionalID);
  }

  // Destroys the first existing dialog that is a T (subclasses count), then opens the next queued.
  template <typename T>
  static void CloseInstance() {
    CloseFirst([](Dialog& dialog) { return dynamic_cast<T*>(&dialog) != nullptr; });
  }
  template <typename T>
  static T* Find() {
    for (Dialog* dialog : ActiveDialogs())
      if (auto* found = dynamic_cast<T*>(dialog)) return found;
    return nullptr;
  }
  static void CloseAll();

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
  static void LogDialogStates();

  static engine::Event<Dialog*>& OnFocusDialogUpdated();

  // Set from the parent of the dialogs when one is given, else this object.
  engine::SceneObject* dialogParent = nullptr;

  // Forgets every template (tests).
  static void ResetForTests();

private:
  struct Impl;
  struct Pending;

  static void RegisterTemplate(std::type_index type, TemplateBuilder build);
  static void PushByType(std::type_index type, OpenMethod method,
                         std::function<void(Dialog&)> init, int id);
  static void CloseFirst(const std::function<bool(Dialog&)>& match);
  static engine::SceneObject& NewDialogObject(engine::SceneObject& parent, const std::string& name);

  void OpenPending();
  bool OpenDialog(Pending& pending);
  void CleanUpDialog(Dialog& dialog);
  void PopQueue();

  std::unique_ptr<Impl> impl_;
  static inline DialogSystem* instance_ = nullptr;
};

#pragma once

#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine

// An overlay banner over the lobby and the games: a message and a confirm button. It hides
// itself when created. Scene data: the banner's canvas group, its text and button.
class BaseNotification : public engine::Component {
public:
  engine::CanvasGroup* canvasGrp = nullptr;
  engine::Text* messageText = nullptr;
  engine::Button* confirmBtn = nullptr;

  void Awake() override;
  // Shown: opaque, interactable, taking the pointer.
  void Show();
  // Hidden: transparent, not interactable, letting the pointer through.
  void Hide();
  // Drops every listener the banner added to its buttons (scene bindings stay).
  virtual void RemoveButtonListeners();

protected:
  engine::Subscription confirmClick_;
};

// The lobby's message banner with OK and, when asked for, a cancel button.
class GenericNotification : public BaseNotification {
public:
  static inline GenericNotification* instance = nullptr;
  engine::Button* cancelBtn = nullptr;

  void Awake() override;
  void OnDestroy() override;
  void RemoveButtonListeners() override;
  // OK only: confirm hides the banner, then the completion (none allowed).
  virtual void Open(const std::string& message, std::function<void()> completion);
  // With cancelEnabled the cancel button shows too; it hides the banner, then calls cancelled.
  virtual void Open(const std::string& message, bool cancelEnabled, std::function<void()> completion,
                    std::function<void()> cancelled);

private:
  engine::Subscription cancelClick_;
  engine::Subscription coinsAdded_;
};

// The out-of-coins banner: store, reward and close. Nothing in the app opens it yet.
class OutOfCreditsNotification : public BaseNotification {
public:
  static inline OutOfCreditsNotification* instance = nullptr;
  engine::Button* rewardBtn = nullptr;
  engine::Button* closeBtn = nullptr;

  void Awake() override;
  void OnDestroy() override;
  void RemoveButtonListeners() override;
  // Store opens the store and reward only calls the completion, both leaving the banner up; close
  // calls it and hides the banner.
  virtual void Open(std::function<void()> completion);

private:
  engine::Subscription rewardClick_;
  engine::Subscription closeClick_;
};

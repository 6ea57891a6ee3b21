#pragma once

#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/ease.h"
#include "engine/event.h"
#include "engine/tween.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

// Base of every dialog. Created from its template and destroyed by DialogSystem, which gives it
// the dialog parent's full size with anchors and pivot at the bottom centre, so an anchored
// height of 0 is "in place". A dialog never reopens after Close. Main thread only.
class Dialog : public engine::Component {
public:
  enum class EntryTween { SlideFromTop = 0, SlideFromBottom = 1, ScaleUp = 2 };
  enum class ExitTween { SlideToTop = 0, SlideToBottom = 1, DisappearImmediately = 2, ScaleDown = 3 };

  // Raised when the entry animation has been started.
  engine::Event<> OnOpen;
  // Raised when the dialog has finished closing, before the manager destroys it.
  engine::Event<> OnClose;

  EntryTween entryTween = EntryTween::SlideFromBottom;
  engine::Ease entryEasing = engine::Ease::OutQuad;
  ExitTween exitTween = ExitTween::SlideToBottom;
  engine::Ease exitEasing = engine::Ease::InQuad;
  engine::Button* closeButton = nullptr;

  Dialog();
  ~Dialog() override;

  // The creation hook: subclasses call the base first, then bind their own buttons.
  virtual void OnCreated();
  // Plays the entry animation and raises OnOpen at once. Called by the manager only.
  virtual void Open();
  // Plays the exit animation, then cleans up: OnBeforeClose, OnClose, the manager's clean-up.
  virtual void Close();
  virtual void OnBeforeClose() {}

  void OnClosePressed();
  void SetPlacementName(std::string name) { placementName_ = std::move(name); }
  const std::string& PlacementName() const { return placementName_; }
  bool IsOpen() const { return opened_; }
  bool IsClosing() const { return closing_; }

  void OnDestroy() override;

private:
  void CleanUp();
  engine::RectTransform* Rect() const;

  std::string placementName_;
  engine::Subscription closeClick_;
  engine::Tween animation_;
  bool opened_ = false;
  bool closing_ = false;
  bool cleanedUp_ = false;
};

// A dialog class that may be open several times at once, told apart by ID.
class MultiInstanceAllowedDialog : public Dialog {
public:
  std::int32_t ID() const { return id_; }
  void SetID(std::int32_t id) { id_ = id; }

private:
  std::int32_t id_ = 0;
};

// A message dialog: a title and a description.
class GenericDialog : public MultiInstanceAllowedDialog {
public:
  std::string title;
  std::string description;
  // Writes both texts, into the labels too when the template has them.
  void SetNotification(const std::string& titleText, const std::string& descriptionText);

  engine::Text* titleLabel = nullptr;
  engine::Text* descriptionLabel = nullptr;
  // The opener's close callback, held for the dialog's life.
  engine::Subscription closeCallback;
};

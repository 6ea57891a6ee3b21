#pragma once

#include <string>

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class Button;
}

// Base of every dialog. Created and destroyed by DialogSystem; a dialog never reopens after
// Close. Main thread only.
class Dialog : public engine::Component {
public:
  enum class EntryTween { SlideFromTop = 0, SlideFromBottom = 1, ScaleUp = 2 };
  enum class ExitTween { SlideToTop = 0, SlideToBottom = 1, DisappearImmediately = 2, ScaleDown = 3 };

  Dialog() = default;
  // A copy has no subscribers: they are added by the opener.
  Dialog(const Dialog& other);

  // Raised when the entry animation has been started.
  engine::Event<> OnOpen;
  // Raised when the dialog has finished closing, before the manager destroys it.
  engine::Event<> OnClose;

  EntryTween entryTween = EntryTween::SlideFromBottom;
  ExitTween exitTween = ExitTween::SlideToBottom;
  engine::Button* closeButton = nullptr;

  // Subclasses call the base first, then bind their own buttons.
  virtual void OnCreated();
  virtual void Open();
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

  std::string placementName_;
  engine::Subscription closeClick_;
  bool opened_ = false;
  bool closing_ = false;
  bool cleanedUp_ = false;
};

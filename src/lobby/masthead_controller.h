#pragma once

#include "engine/component.h"
#include "engine/routine.h"

class CreditCounter;

// The top bar of the lobby and game screens.
class MastheadController : public engine::Component {
public:
  // The counter the daily wheel rolls its award into (scene data, not owned; may be none).
  CreditCounter* wheelCreditCounter = nullptr;

  // Null when the screen has no top bar.
  static MastheadController* Instance() { return instance_; }
  static void ResetInstance() { instance_ = nullptr; }

  // The bar's rectangle height; 0 without a rectangle.
  float Height() const;

  // The bar's drop-down menu; an entry that opens something hides it.
  engine::SceneObject* dropDownMenu = nullptr;
#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS
  // The drop-down's admin entry: hides the drop-down and shows the admin dialog on top.
  void AdminPressed();
#endif

  // Once per run, half a second after the app is initialised: the first session's dialogs, or the
  // terms dialog when the terms changed.
  void Start() override;
  static void TryOpenFirstSessionDialogs();
  // The drop-down's about entry.
  void OpenAbout();
  static void ResetForTests() {
    instance_ = nullptr;
    firstSessionDialogsTried_ = false;
  }

  void Awake() override { instance_ = this; }
  void OnDestroy() override {
    if (instance_ == this) instance_ = nullptr;
  }

private:
  engine::Routine OpenFirstSessionDialogsWhenInitialised();
  static inline MastheadController* instance_ = nullptr;
  static inline bool firstSessionDialogsTried_ = false;
};

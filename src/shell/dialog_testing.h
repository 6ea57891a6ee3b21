#pragma once

#ifdef TRESMONTE_DEV_TOOLS

#include "engine/component.h"
#include "shell/dialog.h"

// An empty dialog for trying the dialog manager by hand.
class TestDialog : public Dialog {};

// Pushes a TestDialog on top whenever the D key goes down.
class DialogTesting : public engine::Component {
public:
  void Update() override;
};

#endif

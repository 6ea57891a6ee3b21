#pragma once

#include "engine/component.h"

// Holds the keno board, the board and the paytable information of a widescreen arrangement;
// it changes nothing on any screen.
class NotTabletLayoutAdjust : public engine::Component {
public:
  engine::SceneObject* KenoBoard = nullptr;
  engine::SceneObject* Board = nullptr;
  engine::SceneObject* PaytableInfo = nullptr;
};

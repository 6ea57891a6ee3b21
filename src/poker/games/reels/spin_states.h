#pragma once

#include "poker/round/deal.h"
#include "poker/round/draw.h"
#include "poker/round/rollup.h"

// The reel games' round states: the base states under their own types, so the pay-line display
// can tell a reel deal apart and reel families can derive their own.
class SpinDealState : public States::Deal {};

class SpinDrawState : public States::Draw {};

class SpinRollupState : public States::Rollup {};

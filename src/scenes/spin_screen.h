#pragma once

#include <functional>
#include <vector>

#include "scenes/poker_screen.h"

class PaylineRenderer;
class SpinAudio;
class SpinSegmentImage;

namespace scenes {

// What a reel game's description changes of the reel table it is laid out on.
struct ReelTable {
  // Each reel strip's card image; the plain one when unset.
  std::function<SpinSegmentImage&(engine::SceneObject&)> addStripImage;
  // Each hand's pay-line display; the plain one when unset.
  std::function<PaylineRenderer&(engine::SceneObject&)> addPaylineRenderer;
};

// The reel table's family: three rows of five reels per hand, the pay lines over them, the
// line bets and the reel states. A reel game changes what differs after it.
PokerFamily ReelFamily(const ReelTable& table);
// The reel table's spin, reel-stop and line clips.
SpinAudio& FillSpinAudio(SpinAudio& audio);

// The plain reel game: three reel hands of five columns and three rows, up to ten pay lines.
const PokerFamily& SpinPokerFamily();
std::vector<PokerScreen> SpinScreens();

}  // namespace scenes

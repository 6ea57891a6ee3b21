#pragma once

#include <functional>
#include <vector>

#include "engine/geometry.h"
#include "scenes/poker_screen.h"

class PaylineRenderer;
class SpinAudio;
class SpinSegmentImage;

namespace scenes {

// What a reel game's hand parts are handed of one built reel hand.
struct ReelHandPieces {
  HandPieces hand;
  bool mainHand = false;
  // Each pay line's place at the reels' right edge, in the hand's own space, in line order, and
  // the height a line has there.
  std::vector<engine::Vector2> lineSlots;
  float lineSlotHeight = 0;
};

// What a reel game's description changes of the reel table it is laid out on.
struct ReelTable {
  // Each reel strip's card image; the plain one when unset.
  std::function<SpinSegmentImage&(engine::SceneObject&)> addStripImage;
  // Each hand's pay-line display; the plain one when unset.
  std::function<PaylineRenderer&(engine::SceneObject&)> addPaylineRenderer;
  // Room added at both sides of every hand for a game's parts beside the reels.
  float sideRoom = 0;
  // Each row of a reel turns on a strip of its own, clipped to its cell, rather than the column
  // turning on one strip.
  bool stripPerRow = false;
  // Adds a game's parts to each reel hand once its hand, display and pay lines are built; may be
  // empty.
  std::function<void(const ReelHandPieces&)> addHandParts;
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

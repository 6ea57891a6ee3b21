/*
 * Makes the poker family and the screen that show a plain round on a grid of reels.
 * MakeReelTemplateFamily starts from the plain family and swaps in its own dealer, the grid in
 * place of the other hands, and an object with the spin settings. BuildTemplateGrid nests segments
 * in reels and reels in the grid's manager, passing pointers upwards, and returns the hands it
 * made. A label under the grid listens to the static spinStop event and counts.
 */
#include "scenes/reel_template_sample.h"

#include <string>

#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/mask.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "poker/core/card.h"
#include "poker/games/reels/reel_template_dealer.h"
#include "poker/games/reels/st_interface_manager.h"
#include "poker/games/reels/st_reels_manager.h"
#include "poker/games/reels/st_segment.h"
#include "poker/games/reels/st_slot_system_manager.h"
#include "poker/round/hand.h"
#include "poker/round/hand_interface.h"
#include "scenes/card_sprites.h"
#include "scenes/screen_widgets.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vector2;

constexpr int kReels = 5;
constexpr int kSegments = 3;
constexpr float kCardWidth = 84.0f;
constexpr float kCardHeight = 112.0f;
constexpr float kSpacing = 6.0f;
// Five cards of 84 and four gaps of 6 make 444; the height below is three of 112 and two gaps,
// 348.
constexpr float kGridWidth = kReels * kCardWidth + (kReels - 1) * kSpacing;
constexpr float kGridHeight = kSegments * kCardHeight + (kSegments - 1) * kSpacing;

// A clipped cell of three card images, slot 0 above the visible one.
STSegment& BuildSegment(SceneObject& reel, const std::string& name, float centreY) {
  SceneObject& segment = AddPlacedChild(reel, name, {0.0f, centreY}, {kCardWidth, kCardHeight});
  segment.AddComponent<engine::Mask>().showMaskGraphic = false;
  // The card centres lie at 112, 0 and -112 from the cell's centre, so the mask shows slot 1 and
  // hides its neighbours until they move.
  for (int slot = 0; slot < STSegment::kSlots; ++slot) {
    SceneObject& card = AddPlacedChild(segment, name + "Card" + std::to_string(slot),
                                       {0.0f, kCardHeight * static_cast<float>(1 - slot)}, {kCardWidth, kCardHeight});
    auto& image = card.AddComponent<engine::Image>();
    image.sprite = CardBackSprite(false);
    image.preserveAspect = true;
    image.raycastTarget = false;
  }
  return segment.AddComponent<STExtendedSegment>();
}

STReel& BuildReel(SceneObject& grid, int column) {
  const std::string name = "TemplateReel" + std::to_string(column);
  // The column's centre measured from the grid's middle: -180 for column 0, 0 for column 2 and 180
  // for column 4.
  const float x = -kGridWidth / 2 + kCardWidth / 2 + static_cast<float>(column) * (kCardWidth + kSpacing);
  SceneObject& object = AddPlacedChild(grid, name, {x, 0.0f}, {kCardWidth, kGridHeight});
  auto& reel = object.AddComponent<STReel>();
  reel.reel = column;
  // Segments are added top down, with centres at 118, 0 and -118, so index 0 is the top row.
  for (int s = 0; s < kSegments; ++s)
    reel.segments.push_back(&BuildSegment(object, name + "Segment" + std::to_string(s),
                                          kGridHeight / 2 - kCardHeight / 2 - static_cast<float>(s) * (kCardHeight + kSpacing)));
  return reel;
}

// Counts the template's ended spins under the grid.
class SpinsEndedLabel : public engine::Component {
public:
  engine::Text* text = nullptr;

  // The count is not reset here, so it carries on after the label is disabled and enabled again;
  // spins that end in between are not counted.
  void OnEnable() override {
    Show();
    ended_ = STReelsManager::spinStop.Subscribe([this] {
      ++count_;
      Show();
    });
  }
  void OnDisable() override { ended_.Reset(); }

private:
  // The builder sets text after adding the component, so it can still be null here.
  void Show() const {
    if (text) text->SetText("SPINS ENDED " + std::to_string(count_));
  }
  engine::Subscription ended_;
  int count_ = 0;
};

// The grid in the other hands' place, with hands 1 and 2, which only the grid shows.
std::vector<Hands::Hand*> BuildTemplateGrid(SceneObject& content, const PokerScreen& screen) {
  SceneObject& area = engine::AddUiChild(content, "ReelTemplate");
  // The area is 348 + 36 = 384 high, from 192 to -192. The grid, raised by 9, ends at -165, and
  // the label spans -166 to -182 beneath it.
  engine::AddPreferredSize(area, kPortraitContentWidth, kGridHeight + 36.0f).minHeight = kGridHeight + 36.0f;
  SceneObject& grid = AddPlacedChild(area, "TemplateGrid", {0.0f, 9.0f}, {kGridWidth, kGridHeight});
  auto& background = grid.AddComponent<engine::Image>();
  background.color = engine::Color{0.02f, 0.05f, 0.1f, 1.0f};
  background.raycastTarget = false;
  auto& reels = grid.AddComponent<STExtendedReelManager>();
  for (int c = 0; c < kReels; ++c) reels.reels.push_back(&BuildReel(grid, c));
  grid.AddComponent<STExtendedSystemManager>();
  SceneObject& label = AddPlacedChild(area, "TemplateSpinsEnded", {0.0f, -kGridHeight / 2}, {kGridWidth, 16.0f});
  auto& spinsEnded = label.AddComponent<SpinsEndedLabel>();
  spinsEnded.text = &AddText(label, "", 14);

  std::vector<Hands::Hand*> hands;
  // Starts at 1 because hand 0 is not made here; a screen of one hand gives an empty list.
  for (int h = 1; h < screen.hands; ++h) {
    SceneObject& handObject = AddPlacedChild(area, "Hand" + std::to_string(h), {0.0f, 0.0f}, {0.0f, 0.0f});
    auto& hand = screen.family->addHand(handObject);
    handObject.AddComponent<HandInterface>();
    hands.push_back(&hand);
  }
  return hands;
}

void AddTemplateSettings(const PokerScreenParts& parts) {
  auto& settings = parts.game.AddChild("ReelTemplateSettings").AddComponent<STInterfaceManager>();
  // A third of a card's height, so three steps of this size move a strip by one card.
  settings.reelSpinSpeed = kCardHeight / 3.0f;
  settings.reelSpinTime = 1.0f;
  settings.reelStopTime = 0.4f;
  settings.delayedReelSpin = true;
  settings.delayedReelSpinUpTime = 0.1f;
  settings.delayedReelSpinDownTime = 0.15f;
  const auto pairs = StandardCardSpritePairs();
  // The outer loop fixes the order by eval, whatever the order of the pairs, so
  // symbolSprites[eval] is that card's picture. This needs exactly one matching pair per card: a
  // missing or double one would shift all later entries.
  for (int eval = 0; eval < 52; ++eval) {
    const Card card(eval);
    for (const auto& pair : pairs)
      if (pair.rank == card.Rank && pair.suit == card.Suit) settings.symbolSprites.push_back(pair.sprite);
  }
}

PokerFamily MakeReelTemplateFamily() {
  PokerFamily family = PlainPokerFamily();
  family.sceneBase = "ReelTemplateSample";
  family.addDealer = [](SceneObject& o) -> Dealer& { return o.AddComponent<ReelTemplateDealer>(); };
  family.addOtherHands = BuildTemplateGrid;
  family.addExtras = AddTemplateSettings;
  return family;
}

}  // namespace

const PokerFamily& ReelTemplateSampleFamily() {
  // Built on the first call and kept for the rest of the run, since the screens hold its address.
  static const PokerFamily family = MakeReelTemplateFamily();
  return family;
}

std::vector<PokerScreen> ReelTemplateSampleScreens() {
  const PokerFamily& family = ReelTemplateSampleFamily();
  return {{Game::Trevane, 3, family.sceneBase, &family}};
}

}  // namespace scenes

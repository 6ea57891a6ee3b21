#pragma once

#include <memory>

#include "engine/component.h"
#include "engine/sprite.h"
#include "poker/core/card.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Pick {

// One card of the card-pick panel: a selectable card or a chosen-card slot. It counts as set
// while it shows its face.
class PickCard : public engine::Component {
public:
  Card::Ranks Rank = Card::Two;
  Card::Suits Suit = Card::Spades;
  // The own object's image and button when not set; not owned.
  engine::Image* img = nullptr;
  engine::Button* btn = nullptr;
  // The image's sprite at creation.
  std::shared_ptr<const engine::Sprite> cardBack;

  PickCard() = default;
  // A copy finds the image and button of its own object.
  PickCard(const PickCard& other);

  void Awake() override;
  // Finds the image and button and takes the card back, once; also done on first use, since a
  // card under a hidden panel is used before its creation step runs.
  void Bind();
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<PickCard>(); }

  bool Set() const;
  // Takes the card and shows its face.
  void Initialise(Card::Ranks rank, Card::Suits suit);
  void SetCardBack();
  void SetCardSprite();

protected:
  virtual std::shared_ptr<const engine::Sprite> FaceSprite(Card::Ranks rank, Card::Suits suit) const;

private:
  bool bound_ = false;
};

}  // namespace Pick

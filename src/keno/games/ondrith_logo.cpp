/*
 * Plays one of five picture sequences on an image, chosen by letter and stepped by game time, and
 * lets another object track a target's x and y. Start must run once before Update, since a second
 * reversal would restore the scene order.
 */
#include "keno/games/ondrith_logo.h"

#include <algorithm>
#include <cmath>

#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/time.h"

void OndrithLogo::Start() {
  image_ = GetComponent<engine::Image>();
  for (Sequence* sequence : {&animatedImagesA, &animatedImagesB, &animatedImagesC, &animatedImagesD, &animatedImagesS})
    std::reverse(sequence->begin(), sequence->end());
}

const OndrithLogo::Sequence& OndrithLogo::Current() const {
  switch (letter) {
    case 0:
      return animatedImagesA;
    case 1:
      return animatedImagesB;
    case 2:
      return animatedImagesC;
    case 3:
      return animatedImagesD;
    default:
      return animatedImagesS;
  }
}

void OndrithLogo::Update() {
  const Sequence& sequence = Current();
  if (!image_ || sequence.empty()) return;
  const auto frame = static_cast<long long>(std::floor(engine::Time::Now() * speed));
  const auto count = static_cast<long long>(sequence.size());
  // The double modulo keeps the index in range for a negative frame: with 3 pictures, frame -1
  // gives (-1 + 3) % 3 = 2, and frame 4 gives 1.
  image_->sprite = sequence[static_cast<std::size_t>(((frame % count) + count) % count)];
}

void FollowOndrith::Update() {
  engine::RectTransform* own = Object().Rect();
  const engine::RectTransform* target = Ondrith ? Ondrith->Object().Rect() : nullptr;
  if (!own || !target) return;
  const engine::Vector3 at = target->Position();
  own->SetPosition({at.x, at.y, own->Position().z});
}

/*
 * Blinks images and texts with named timers that flip the enabled flag. The image's timer is set
 * again after each flip, while the text's repeats by itself.
 */
#include "shell/flash_sprite.h"

#include "engine/image.h"
#include "engine/text.h"

void FlashSprite::Start() {
  _image = GetComponent<engine::Image>();
  if (_image) _image->SetEnabled(startState);
}

void FlashSprite::OnEnable() {
  // The image is looked up in Start, so an enable before that only sets the timer and Start
  // applies the first state.
  if (_image) _image->SetEnabled(startState);
  Invoke("Flash", interval, [this] { Flash(); });
}

void FlashSprite::Flash() {
  if (_image) _image->SetEnabled(!_image->Enabled());
  Invoke("Flash", interval, [this] { Flash(); });
}

void FlashText::OnEnable() {
  // The original state is read once, because a disable in mid-blink can leave the text hidden and
  // a later read would take that as the original.
  if (!seen_) {
    seen_ = true;
    text = GetComponent<engine::Text>();
    if (text) startState = text->Enabled();
  } else if (text) {
    text->SetEnabled(startState);
  }
  // A zero interval would repeat within one frame: it flashes once.
  if (interval > 0) InvokeRepeating("Flash", delay, interval, [this] { Flash(); });
  else Invoke("Flash", delay, [this] { Flash(); });
}

void FlashText::Flash() {
  if (text) text->SetEnabled(!text->Enabled());
}

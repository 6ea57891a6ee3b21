#include "poker/round/image_flash.h"

#include "engine/scene_object.h"

void ImageFlash::OnEnable() {
  image_ = GetComponent<engine::Image>();
  text_ = GetComponent<engine::Text>();
  if (cyclePeriod > 0)
    InvokeRepeating("FlashImageOff", cyclePeriod, cyclePeriod, [this] { FlashImageOff(); });
}

void ImageFlash::OnDisable() {
  CancelInvoke();
  // A blink cut short in its off phase would otherwise leave the element hidden, and every
  // later blink inverted.
  if (!state) Toggle();
}

void ImageFlash::FlashImageOff() {
  if (!doFlash) return;
  Invoke("FlashImageOn", offPeriod, [this] { FlashImageOn(); });
  Toggle();
}

void ImageFlash::FlashImageOn() {
  if (doFlash) Toggle();
}

void ImageFlash::Toggle() {
  state = !state;
  Apply();
}

void ImageFlash::Apply() {
  if (image_) image_->SetEnabled(state);
  if (text_) text_->SetEnabled(state);
  if (!flashChildren) return;
  for (const auto& child : Object().Children()) child->SetActive(state);
}

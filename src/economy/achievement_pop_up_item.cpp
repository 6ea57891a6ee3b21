/*
 * Runs the banner from hidden, through slide-in, hold and fade, to closed. SetAndDisplay fills the
 * parts and starts one sequence; the sequence's end, the close button and a tap all finish in
 * Close, so the owner has only OnClose to listen to. Reset returns the banner to its hidden start
 * without raising that event. Scene parts may be missing, and each is checked before use.
 */
#include "economy/achievement_pop_up_item.h"

#include "engine/button.h"
#include "engine/canvas_group.h"
#include "engine/formats.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "engine/tweens.h"
#include "shell/app_audio.h"
#include "shell/audio_controller.h"
#include "shell/dialog_system.h"

void AchievementPopUpItem::Awake() {
  canvasGroup_ = GetComponent<engine::CanvasGroup>();
  if (!canvasGroup_) canvasGroup_ = &Object().AddComponent<engine::CanvasGroup>();
}

// Bound once the scene has set the parts, which builders do after creating the component.
void AchievementPopUpItem::BindButtons() {
  // OnEnable comes here each time, and a second subscription would make one tap act twice.
  if (tap_.Active() || close_.Active()) return;
  // A tap on the banner itself: the button on this object, or on the part that slides.
  engine::Button* banner = GetComponent<engine::Button>();
  if (!banner && movingObject) banner = movingObject->Object().GetComponent<engine::Button>();
  if (banner) tap_ = banner->onClick.Subscribe([this] { OpenDialog(); });
  if (closeBtn) close_ = closeBtn->onClick.Subscribe([this] { Close(); });
}

void AchievementPopUpItem::OnEnable() {
  BindButtons();
  Reset();
}

void AchievementPopUpItem::SetContent(std::shared_ptr<const engine::Sprite> picture, const std::string& titleText,
                                      const std::string& descriptionText, int reward) {
  SetIcon(std::move(picture));
  if (title) title->text = titleText;
  if (description) description->text = descriptionText;
  if (rewardDisplay) rewardDisplay->text = engine::Format::Number(static_cast<std::int64_t>(reward), 0);
}

void AchievementPopUpItem::SetIcon(std::shared_ptr<const engine::Sprite> picture) {
  if (!icon) return;
  // Must come before the move below, which leaves picture empty.
  icon->Object().SetActive(picture != nullptr);
  icon->sprite = std::move(picture);
}

void AchievementPopUpItem::DisplayAchievement() {
  if (canvasGroup_) canvasGroup_->alpha = VisibleAlpha;
  if (auto* audio = AudioController::Get<AppAudio>()) audio->PlayAchievement();
  // Stops an earlier run, whose completion would otherwise close the new banner too soon.
  displaySeq_.Kill();
  displaySeq_ = engine::Tweens::NewSequence();
  if (movingObject) displaySeq_.Append(engine::Tweens::LocalMoveY(*movingObject, VisiblePositionY, FadeTime));
  // With all parts present the whole show lasts 7 s: 0.5 s sliding, 6 s still and 0.5 s fading.
  displaySeq_.AppendInterval(DisplayTime);
  if (canvasGroup_) displaySeq_.Append(engine::Tweens::Fade(*canvasGroup_, InVisibleAlpha, FadeTime));
  displaySeq_.OnComplete([this] { Close(); });
}

void AchievementPopUpItem::SetAndDisplay(std::shared_ptr<const engine::Sprite> picture, const std::string& titleText,
                                         const std::string& descriptionText, int reward) {
  SetContent(std::move(picture), titleText, descriptionText, reward);
  DisplayAchievement();
}

void AchievementPopUpItem::Close() {
  // Killed before the event, so that a sequence still running cannot complete later and raise
  // OnClose a second time.
  displaySeq_.Kill();
  OnClose.Raise();
}

void AchievementPopUpItem::OpenDialog() {
  DialogSystem::OpenAchievementsDialog();
  Close();
}

// Puts the banner 150 units from its visible position and fully transparent, which is where the
// slide in DisplayAchievement starts.
void AchievementPopUpItem::Reset() {
  displaySeq_.Kill();
  if (canvasGroup_) canvasGroup_->alpha = InVisibleAlpha;
  if (movingObject) movingObject->SetLocalPosition({X, HidePositionY, 0});
}

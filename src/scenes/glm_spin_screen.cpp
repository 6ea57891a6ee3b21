/*
 * Assembles the reel poker screen with a round multiplier by copying the plain reel family and
 * replacing the hooks that differ. The hooks for the bet manager, the bet buttons and the extras
 * keep a copy of the base family and call it first, then add to or adjust its result. The extras
 * hook puts the bonus manager and the animation manager on one object and gives the latter
 * pointers to the logos, faces and reels it works with. Several of those lists are read by
 * position, so the order in which they are filled matters. The finished family is built once and
 * shared by its screens.
 */
#include "scenes/glm_spin_screen.h"

#include <array>
#include <string>

#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "poker/games/reels/glm_card.h"
#include "poker/games/reels/glm_hand_interface.h"
#include "poker/games/reels/glm_paylines_renderer.h"
#include "poker/games/reels/glm_spin_audio.h"
#include "poker/games/reels/glm_spin_bonus_animation_manager.h"
#include "poker/games/reels/glm_spin_bonus_manager.h"
#include "poker/games/reels/glm_spin_dealer.h"
#include "poker/games/reels/glm_spin_game_interface.h"
#include "poker/games/reels/glm_spin_hand.h"
#include "poker/games/reels/glm_spin_segment_image.h"
#include "poker/games/reels/glm_spin_states.h"
#include "poker/games/reels/line_bet_manager.h"
#include "poker/games/reels/spin_hand_interface.h"
#include "poker/games/reels/spin_reel.h"
#include "poker/round/bet_button.h"
#include "poker/round/bonus_bet_nag.h"
#include "poker/round/hold_instructions.h"
#include "poker/round/idle.h"
#include "scenes/card_sprites.h"
#include "scenes/poker_family_parts.h"
#include "scenes/screen_widgets.h"
#include "scenes/spin_screen.h"
#include "shell/game.h"

namespace scenes {
namespace {

using engine::Color;
using engine::SceneObject;

constexpr std::int32_t kBonusBetPerHand = 5;
// The logo's faces, in the order they are stepped through.
constexpr std::array<int, 6> kLogoFaces{2, 3, 4, 5, 8, 10};
// Six faces with gaps of 8 take 6 * 56 + 5 * 8 = 376 units of the 420 the rolling panel is wide; a
// seventh would need 440.
constexpr float kFaceSize = 56.0f;

std::shared_ptr<const engine::Sprite> GlintmarkSprite(const std::string& name) { return FolderSprite("glm", name); }

engine::Image& Picture(SceneObject& object, std::shared_ptr<const engine::Sprite> sprite) {
  auto& image = object.AddComponent<engine::Image>();
  image.sprite = std::move(sprite);
  image.preserveAspect = true;
  // Pictures are only for show, so they must not catch taps meant for what lies beneath them.
  image.raycastTarget = false;
  return image;
}

// The still logo at the title's right end; while the faces roll, the animated form over the title
// row with the wordmark above the row of faces; after a round, the stats box of the last round
// right of the reels' top row.
void AddLogos(const PokerScreenParts& parts, GLMSpinBonusAnimationManager& animation) {
  SceneObject& logo = AddFloatingImage(parts.title, "GLMSpinLogo", {1.0f, 0.5f}, {170.0f, 52.0f});
  // With its pivot on the right edge the logo ends where the title ends; a centred pivot would
  // push half of it outside.
  engine::UiRect(logo).SetPivot({1.0f, 0.5f});
  logo.GetComponent<engine::Image>()->sprite = GlintmarkSprite("logo");
  animation.logo = &logo;

  SceneObject& rolling = AddFloatingImage(parts.title, "GLMSpinLogoAnimation", {0.5f, 0.5f}, {420.0f, 130.0f});
  engine::UiRect(rolling).SetAnchoredPosition({0.0f, -30.0f});
  rolling.GetComponent<engine::Image>()->color = Color{0.0f, 0.0f, 0.0f, 0.8f};
  SceneObject& mark = engine::AddUiChild(rolling, "GLMSpinLogoAnimationMark");
  mark.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  engine::Stretch(mark);
  // Must follow Stretch, which sets the anchors too. The wordmark takes the top 45% of the panel
  // and starts 0.55 * 130 - 65 = 6.5 units above the middle, while the faces, centred 30 below it
  // and 56 high, end 2 below it.
  engine::UiRect(mark).SetAnchors({0.0f, 0.55f}, {1.0f, 1.0f});
  Picture(mark, GlintmarkSprite("logo"));
  auto& blink = rolling.AddComponent<FlashObject>();
  SceneObject& black = engine::AddUiChild(rolling, "GLMSpinLogoBlink");
  black.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  engine::Stretch(black);
  auto& blackImage = black.AddComponent<engine::Image>();
  blackImage.color = Color{0.0f, 0.0f, 0.0f, 0.35f};
  blackImage.raycastTarget = false;
  // The blink component gets the dark sheet, not the panel's own image, so the backdrop colour set
  // above is left alone.
  blink.blackImage = &blackImage;
  for (std::size_t i = 0; i < kLogoFaces.size(); ++i) {
    const std::string value = std::to_string(kLogoFaces[i]);
    SceneObject& face = engine::AddUiChild(rolling, "GLMSpinLogoFace" + value);
    face.AddComponent<engine::LayoutElement>().ignoreLayout = true;
    engine::RectTransform& rect = engine::UiRect(face);
    rect.SetSizeDelta({kFaceSize, kFaceSize});
    // 2.5 is the middle of the indices 0 to 5, which centres the row: with steps of 64 the faces
    // lie at -160, -96, -32, 32, 96 and 160. It has to change with the number of faces.
    rect.SetAnchoredPosition({(static_cast<float>(i) - 2.5f) * (kFaceSize + 8.0f), -30.0f});
    engine::Image& image = Picture(face, GlintmarkSprite("multiplier_" + value));
    auto& flash = face.AddComponent<GLMSpinMultiplierFlash>();
    flash.mainSprite = image.sprite;
    flash.alternativeSprite = GlintmarkSprite("multiplier_" + value + "_x_green");
    // Starts disabled, so the face keeps its plain sprite until the flash is switched on.
    flash.SetEnabled(false);
    // Follows kLogoFaces, which has no 1: the face of 2 is at index 0 here, while
    // ConvertMultiplierToIndex gives 1 for it.
    animation._multiplierImages.push_back(&image);
  }
  rolling.SetActive(false);
  animation.logoAnimation = &rolling;

  constexpr engine::Vector2 kRightOfTopRow{263.0f, 100.0f};
  // Without a main hand object the box hangs on the canvas instead, at the same offset from its
  // middle.
  SceneObject& hand = parts.pieces.mainHand.hand.object ? *parts.pieces.mainHand.hand.object : parts.canvas;
  SceneObject& stats = AddFloatingImage(hand, "GLMSpinGameStats", {0.5f, 0.5f}, {144.0f, 72.0f});
  engine::UiRect(stats).SetAnchoredPosition(kRightOfTopRow);
  stats.GetComponent<engine::Image>()->color = Color{0.0f, 0.0f, 0.0f, 0.7f};
  // The caption over the top third, the multiplier under it.
  engine::Text& caption = AddLabel(stats, "GLMSpinGameStatsLabel", "LAST GAME", 16);
  caption.color = Color::White();
  engine::UiRect(caption.Object()).SetAnchors({0.0f, 0.68f}, {1.0f, 1.0f});
  SceneObject& stat = engine::AddUiChild(stats, "GLMSpinMultiplierStat");
  stat.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  engine::UiRect(stat).SetSizeDelta({44.0f, 44.0f});
  // The picture reaches from 32 units below the middle to 12 above it. The caption starts at 0.68
  // * 72 - 36, about 13 above, so the two just clear each other.
  engine::UiRect(stat).SetAnchoredPosition({0.0f, -10.0f});
  // No sprite yet, as there is no last round to report; the box around it is hidden as well.
  animation.multiplierStat = &Picture(stat, nullptr);
  stat.AddComponent<GLMSpinMultiplierFlash>().SetEnabled(false);
  stats.SetActive(false);
  animation.gameStats = &stats;

  // Both lists follow the order of Multipliers, so one index fits both. A value of 1 has no face
  // and gets the multiplication sign in each list, which keeps them equally long and makes a swap
  // between the two invisible.
  for (int value : GLMSpinBonusManager::Multipliers) {
    const std::string name = value > 1 ? "multiplier_" + std::to_string(value) : "multiplication_symbol";
    animation._multiplierSprites.push_back(GlintmarkSprite(name));
    animation._alternativeMultiplierSprites.push_back(value > 1 ? GlintmarkSprite(name + "_x_green") : GlintmarkSprite(name));
  }
}

// The multiplier shown over the main segment's reel while the faces roll, and where it goes.
void AddReelMultiplier(const PokerScreenParts& parts, GLMSpinBonusAnimationManager& animation) {
  SceneObject& holder = engine::AddUiChild(parts.canvas, "GLMSpinTemplates");
  // An inactive holder keeps the template from being drawn while it lies under it.
  holder.SetActive(false);
  SceneObject& multiplier = engine::AddUiChild(holder, "GLMSpinReelMultiplier");
  multiplier.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  engine::UiRect(multiplier).SetSizeDelta({72.0f, 72.0f});
  Picture(multiplier, GlintmarkSprite("multiplier_2"));
  animation.multiplierTemplate = &multiplier;
  // The positions follow the order of the reels. A null reel adds no entry, which moves the later
  // ones down by one, and without a reel view the list stays empty.
  if (const auto* view = parts.mainCards.GetComponent<SpinHandInterface>())
    for (SpinReel* reel : view->Reels)
      if (reel) animation.multiplierSpawnPositions.push_back(&reel->Object());
}

// The plus icon beside the bet meter and the hint to place a bonus bet.
void AddBonusBetHints(const PokerScreenParts& parts) {
  // Only this kind of panel has a place for the plus image; with another one the icon is not made
  // at all.
  if (auto* panel = dynamic_cast<GLMSpinGameInterface*>(&parts.panel)) {
    SceneObject& plus = AddFloatingImage(parts.canvas, "GLMSpinPlusIcon", {0.5f, 0.0f}, {40.0f, 40.0f});
    engine::UiRect(plus).SetAnchoredPosition({150.0f, 230.0f});
    engine::Image& image = *plus.GetComponent<engine::Image>();
    image.sprite = UiSprite("widgets/sparkle");
    // Only the image is switched off and the object stays active, so enabling the image is enough
    // to show the icon.
    image.SetEnabled(false);
    panel->plusImage = &image;
  }
  SceneObject& nag = AddFloatingImage(parts.canvas, "GLMSpinBonusBetNag", {0.5f, 0.0f}, {300.0f, 44.0f});
  engine::UiRect(nag).SetAnchoredPosition({0.0f, 290.0f});
  // The hint is its own picture: the nag shows and hides only that image.
  nag.GetComponent<engine::Image>()->sprite = GlintmarkSprite("multiplier_2_x_pink");
  nag.GetComponent<engine::Image>()->preserveAspect = true;
  nag.AddComponent<BonusBetNag>();

  // The game's own hold hint takes the plain one's place: it stays hidden while a dealt top award
  // keeps the cards from being held.
  const WinRowPiece& winRow = parts.pieces.winRow;
  // Both hints would otherwise be shown in the same slot, one over the other.
  if (winRow.drawHint) winRow.drawHint->SetActive(false);
  SceneObject& slot = winRow.drawHintSlot ? *winRow.drawHintSlot : parts.canvas;
  SceneObject& hint = AddFloatingImage(slot, "GLMSpinHoldInstructions", {0.5f, 0.5f}, {200.0f, 72.0f});
  // The floating image only frames the text, so it is made fully transparent.
  hint.GetComponent<engine::Image>()->color = Color::Clear();
  engine::Text& text = AddText(hint, "TAP THE REELS TO HOLD", 20);
  text.SetEnabled(false);
  hint.AddComponent<HoldInstructions>();
}

void AddGLMSpinParts(const PokerScreenParts& parts, const PokerFamily& base) {
  // The base's extras come first, so that the bonus parts are added to a complete plain screen.
  // The hook may be empty, and calling an empty one would throw.
  if (base.addExtras) base.addExtras(parts);
  SceneObject& object = parts.game.AddChild("GLMSpinBonus");
  auto& manager = object.AddComponent<GLMSpinBonusManager>();
  // The banner's sign on the masked reels either side of the logo: a multiplier's face there would
  // read as a multiplier won.
  manager.bonusSegmentSprites = {GlintmarkSprite("multiplication_symbol"), GlintmarkSprite("logo"),
                                 GlintmarkSprite("multiplication_symbol")};
  // The masked faces come from the game's own binding, which replaces the plain one.
  object.AddComponent<GLMCardSpriteBindings>().spritePairs = StandardCardSpritePairs();
  auto& animation = object.AddComponent<GLMSpinBonusAnimationManager>();
  AddLogos(parts, animation);
  AddReelMultiplier(parts, animation);
  AddBonusBetHints(parts);
}

std::vector<BetButtonSpec> GLMSpinBetButtons(const PokerFamily& base, const PokerScreen& screen) {
  std::vector<BetButtonSpec> buttons = base.betButtons(screen);
  // Inserting before the last button keeps that one at the end: A, B, C becomes A, B, BONUS, C.
  // The base must supply at least one button, as end() - 1 is not valid on an empty list.
  buttons.insert(buttons.end() - 1, {"BonusBetButton", "BONUS", static_cast<int>(BetButton::BetType::BonusBet), 88.0f, false});
  return buttons;
}

// Starts from a full copy of the reel family, so a hook not assigned here keeps its plain
// behaviour. The table has to be filled before ReelFamily is called with it.
PokerFamily MakeGLMSpinFamily() {
  ReelTable table;
  table.addStripImage = [](SceneObject& o) -> SpinSegmentImage& { return o.AddComponent<GLMSpinSegmentImage>(); };
  table.addPaylineRenderer = [](SceneObject& o) -> PaylineRenderer& { return o.AddComponent<GLMPaylinesRenderer>(); };
  const PokerFamily base = ReelFamily(table);
  PokerFamily family = base;
  family.sceneBase = GameName(Game::GLMSpin);
  family.addAudio = [](SceneObject& o) -> GameAudio& {
    auto& audio = o.AddComponent<GLMSpinAudio>();
    FillSpinAudio(audio);
    audio.bonusMultiplierRollup = Clip("glm_multiplier_rollup");
    audio.bonusMultiplierLanding = Clip("glm_multiplier_land");
    // The same clip serves for the multiplier's landing and for the cards' landing.
    audio.bonusCardLandingSound = Clip("glm_multiplier_land");
    return audio;
  };
  family.addDealer = [](SceneObject& o) -> Dealer& { return o.AddComponent<GLMSpinDealer>(); };
  family.addHand = [](SceneObject& o) -> Hands::Hand& { return o.AddComponent<GLMSpinHand>(); };
  family.addHandDisplay = [](SceneObject& o, bool) -> HandInterface& { return o.AddComponent<GLMHandInterface>(); };
  // The lambda captures base by value because the local is gone by the time the hook runs. The
  // base still makes the bet manager; only the cap on the bonus bet is changed.
  family.addBetManager = [base](SceneObject& o, const PokerScreen& s) -> BetManager& {
    BetManager& bets = base.addBetManager(o, s);
    bets.maximumBonusBetPerHand = kBonusBetPerHand;
    return bets;
  };
  family.addPanel = [](SceneObject& o) -> GameInterface& { return o.AddComponent<GLMSpinGameInterface>(); };
  family.addStates = [](SceneObject& states) -> std::vector<State*> {
    // A braced list is evaluated from left to right, so the state objects are also added as
    // children in the order of a round. Idle is the shared state; the other four are the game's
    // own.
    return {&states.AddChild("Idle").AddComponent<Idle>(), &states.AddChild("Deal").AddComponent<GLMSpinDeal>(),
            &states.AddChild("Hold").AddComponent<GLMSpinHold>(), &states.AddChild("Draw").AddComponent<GLMSpinDrawState>(),
            &states.AddChild("Rollup").AddComponent<GLMRollup>()};
  };
  family.addCardPick = AddGlintmarkCardPick;
  // Goes through base.betButtons rather than family's own hook, which would call itself without
  // end.
  family.betButtons = [base](const PokerScreen& s) { return GLMSpinBetButtons(base, s); };
  family.addExtras = [base](const PokerScreenParts& parts) { AddGLMSpinParts(parts, base); };
  return family;
}

}  // namespace

const PokerFamily& GLMSpinPokerFamily() {
  // Built on the first call and kept until the program ends, so a screen may hold its address.
  static const PokerFamily family = MakeGLMSpinFamily();
  return family;
}

std::vector<PokerScreen> GLMSpinScreens() {
  const PokerFamily& family = GLMSpinPokerFamily();
  // The screen points to the shared family instead of owning a copy, which is why that function
  // returns a reference to a static.
  return {{Game::GLMSpin, 1, family.sceneBase, &family}};
}

}  // namespace scenes

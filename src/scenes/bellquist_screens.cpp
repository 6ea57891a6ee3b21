/*
 * Builds the Bellquist poker screen's own parts and the five dialogs that go with them. The screen
 * is a plain poker family with its bet manager, its states and an extra step replaced; that step
 * adds the manager, the logo, the first card and the banner to a table that already exists. The
 * dialogs are builder functions registered under a name: each makes a full-size root with a
 * centred panel, hands the widgets to the dialog component on the root and returns the root. Scene
 * objects own everything created here, so the pointers passed around are plain references to their
 * components.
 */
#include "scenes/bellquist_screens.h"

#include <string>

#include "engine/button.h"
#include "engine/canvas_group.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/layout_group.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "lobby/bingo_dialogs.h"
#include "lobby/bingo_displays.h"
#include "lobby/bingo_manager.h"
#include "lobby/bingo_round.h"
#include "scenes/button_binding.h"
#include "scenes/poker_family_parts.h"
#include "scenes/screen_widgets.h"

namespace scenes {
namespace {

using engine::SceneObject;
using namespace Bellquist;

// Thirteen squares with twelve gaps of 4 take 13 * 46 + 12 * 4 = 646 units of the row's width.
constexpr float kSquareWidth = 46.0f;
constexpr float kSquareHeight = 50.0f;

// The thirteen rank squares of a card, Ace first.
std::vector<BellquistRankStatusCard*> AddSquares(SceneObject& parent, const std::string& prefix) {
  // Squares come in the order of the target hands, and the returned list keeps that order. The
  // prefix goes into each object's name, which keeps the squares of two cards in one dialog apart.
  SceneObject& row = engine::AddUiChild(parent, prefix + "Squares");
  engine::AddPreferredSize(row, kPortraitContentWidth, kSquareHeight);
  engine::AddRow(row, 4.0f);
  std::vector<BellquistRankStatusCard*> squares;
  for (const auto& target : BellquistTargetHands::TargetHands()) {
    const std::string rank = Card::GetRankIdentifier(target.GetRank());
    SceneObject& square = engine::AddUiChild(row, prefix + "Rank" + rank);
    engine::AddPreferredSize(square, kSquareWidth, kSquareHeight);
    auto& background = square.AddComponent<engine::Image>();
    background.sprite = UiSprite("button_normal");
    // The square lets taps through to whatever lies behind it.
    background.raycastTarget = false;
    auto& status = square.AddComponent<BellquistRankStatusCard>();
    status.rank = target.GetRank();
    status.background = &background;
    status.label = &AddLabel(square, prefix + "Rank" + rank + "Label", rank, 22);
    status.label->color = engine::Color::Black();
    squares.push_back(&status);
  }
  return squares;
}

// A card's title, jackpot and squares; the collect button when asked.
template <typename Display>
Display& AddCardDisplay(SceneObject& parent, const std::string& prefix, BellquistManager::CardState card,
                        bool withCollect) {
  // Display can be any component with the card id, label, button and square fields set below. The
  // heights just fit: a header of 44, a gap of 4 and squares of 50 make 98 of the 100 reserved.
  // With the button, the header is 200 + 300 + 150 wide plus two gaps of 10, or 670.
  SceneObject& object = engine::AddUiChild(parent, prefix);
  engine::AddPreferredSize(object, kPortraitContentWidth, 100.0f);
  Column(object, 4.0f, engine::TextAnchor::UpperCenter);
  SceneObject& header = engine::AddUiChild(object, prefix + "Header");
  engine::AddPreferredSize(header, kPortraitContentWidth, 44.0f);
  engine::AddRow(header, 10.0f);
  SceneObject& label = engine::AddUiChild(header, prefix + "Label");
  engine::AddPreferredSize(label, 200.0f, 44.0f);
  SceneObject& value = engine::AddUiChild(header, prefix + "Jackpot");
  engine::AddPreferredSize(value, 300.0f, 44.0f);
  // Null when no button is asked for, and passed on to the display as such.
  engine::Button* collect = withCollect ? &AddButton(header, prefix + "Collect", "", "button_deal_normal", 150.0f, 44.0f) : nullptr;
  // Set before the display's creation step, which binds the collect button.
  object.SetActive(false);
  auto& display = object.AddComponent<Display>();
  display.cardId = card;
  display.cardLabel = &AddText(label, "", 22);
  display.valueLabel = &AddText(value, "", 22);
  display.collectBtn = collect;
  display.rankCards = AddSquares(object, prefix);
  // Must stay last: switching the object on lets the display start, and by then its id, labels,
  // button and squares have to be in place.
  object.SetActive(true);
  return display;
}

// The banner shown for each new mark, across the middle of the main hand's cards: the round is
// over by then, and it would print over the squares and pays it announces anywhere above. A tap
// opens the game's information.
BellquistPopUp& AddPopUp(SceneObject& hand) {
  // Anchored to the middle of the hand object, so the banner moves with the hand wherever the
  // layout puts it.
  SceneObject& popUp = AddFloatingImage(hand, "BellquistPopUp", {0.5f, 0.5f}, {520.0f, 90.0f});
  auto* image = popUp.GetComponent<engine::Image>();
  image->sprite = UiSprite("button_deal_normal");
  // Lets the picture stretch to the full 520 by 90 instead of keeping its own proportions.
  image->preserveAspect = false;
  // Needed for the banner to receive the tap that opens the information.
  image->raycastTarget = true;
  popUp.AddComponent<engine::Button>();
  auto& group = popUp.AddComponent<engine::CanvasGroup>();
  group.alpha = 0.0f;
  AddLabel(popUp, "BellquistPopUpText", "BELLQUIST SQUARE MARKED!", 28);
  auto& banner = popUp.AddComponent<BellquistPopUp>();
  // The reference stays good because the banner component sits on the same object as this binding
  // and goes with it.
  popUp.AddComponent<ButtonBinding>().onClick = [&banner] { banner.OpenDialog(); };
  // The banner starts both transparent and inactive, so showing it takes switching it on as well
  // as raising the alpha.
  popUp.SetActive(false);
  return banner;
}

// Runs on a table that is already built: it relies on the content, the title and the main hand in
// parts being there.
void AddBellquistParts(const PokerScreenParts& parts) {
  parts.game.AddChild("BellquistManager").AddComponent<BellquistManager>();

  SceneObject& content = *parts.pieces.table.content;
  SceneObject& area = engine::AddUiChild(content, "BellquistArea");
  // Room for the logo's 40, a gap of 4 and the card's 100, 144 in all.
  engine::AddPreferredSize(area, kPortraitContentWidth, 150.0f);
  Column(area, 4.0f, engine::TextAnchor::UpperCenter);
  // Puts the area directly below the title in the content's column. This holds only while the
  // title is a child of the same content.
  area.SetSiblingIndex(parts.title.SiblingIndex() + 1);

  SceneObject& logo = engine::AddUiChild(area, "BellquistLogo");
  engine::AddPreferredSize(logo, kPortraitContentWidth, 40.0f);
  logo.AddComponent<engine::Image>().sprite = UiSprite("button_normal");
  logo.AddComponent<engine::Button>();
  auto& logoDisplay = logo.AddComponent<BellquistLogoDisplay>();
  logoDisplay.description = &AddLabel(logo, "BellquistLogoDescription", BellquistLogoDisplay::Description, 22);

  // The table shows the first card only; the second is seen in the information dialog.
  AddCardDisplay<BellquistGameCardDisplay>(area, "BellquistCard", BellquistManager::CardOneUnlocked, true);

  BellquistPopUp& popUp = AddPopUp(*parts.pieces.mainHand.hand.object);
  // Sits under the game object and not on the banner, which starts inactive and could not run
  // anything to show itself.
  parts.game.AddChild("BellquistPopUpDisplay").AddComponent<BellquistPopUpDisplay>().popUp = &popUp;
}

// Starts from the plain family and replaces only what differs, so a change to the plain family's
// other steps reaches this game too.
PokerFamily MakeBellquistFamily() {
  PokerFamily family = PlainPokerFamily();
  family.sceneBase = GameName(Game::Bellquist);
  // The return type is spelled out because a deduced one would drop the reference and return a
  // copy of the bet manager instead of the component on the object.
  family.addBetManager = [](SceneObject& o, const PokerScreen&) -> BetManager& {
    auto& bets = o.AddComponent<BellquistBetManager>();
    // The bet is always at the maximum; the deal button starts the round.
    bets.betMaxAutoDeals = false;
    return bets;
  };
  family.addStates = RoundStates<BellquistIdle>;
  family.addExtras = AddBellquistParts;
  return family;
}

// --- dialogs ---------------------------------------------------------------------------------

SceneObject& Root(SceneObject& parent, const std::string& name) {
  // Stretched over the parent, so that the panel's centre anchors mean the middle of the whole
  // area.
  SceneObject& root = engine::AddUiChild(parent, name);
  engine::Stretch(root);
  return root;
}

SceneObject& Panel(SceneObject& root, engine::Vector2 size) {
  SceneObject& panel = engine::AddUiChild(root, "Panel");
  engine::RectTransform& rect = engine::UiRect(panel);
  // Both anchors at the same point give the panel a fixed size; with anchors apart, the size below
  // would be added to the distance between them.
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetSizeDelta(size);
  panel.AddComponent<engine::Image>().color = kDialogPanelColour;
  Column(panel, 16.0f, engine::TextAnchor::UpperCenter).padding = {20, 20, 24, 24};
  return panel;
}

// Returns the text component so that a dialog can keep it and fill it in later.
engine::Text& PanelText(SceneObject& panel, const std::string& name, const std::string& text, float height, int size) {
  SceneObject& object = engine::AddUiChild(panel, name);
  engine::AddPreferredSize(object, 620.0f, height);
  return AddText(object, text, size);
}

SceneObject& ButtonRow(SceneObject& panel, const std::string& name) {
  SceneObject& row = engine::AddUiChild(panel, name);
  // Wide enough for three buttons of 180 with two gaps of 20, which take 580.
  engine::AddPreferredSize(row, 620.0f, 90.0f);
  engine::AddRow(row, 20.0f);
  return row;
}

// The dialog component is added first and its buttons are assigned at the end, so those fields
// must not be read before this function returns.
SceneObject& BuildInfoDialog(SceneObject& parent) {
  SceneObject& root = Root(parent, "BellquistDialog");
  auto& dialog = root.AddComponent<BellquistDialog>();
  SceneObject& panel = Panel(root, {680, 760});
  PanelText(panel, "BellquistDialogTitle", "BELLQUIST", 60.0f, 36);
  PanelText(panel, "BellquistDialogRules",
            "Draw a natural four of a kind at the maximum bet to mark its rank. Mark all thirteen ranks to win "
            "the card's jackpot.",
            90.0f, 20);
  // Both cards are listed, but only the first gets a collect button.
  AddCardDisplay<BellquistCardDisplay>(panel, "BellquistDialogCardA", BellquistManager::CardOneUnlocked, true);
  AddCardDisplay<BellquistCardDisplay>(panel, "BellquistDialogCardB", BellquistManager::CardTwoUnlocked, false);
  SceneObject& warning = engine::AddUiChild(panel, "BellquistNaturalWarning");
  engine::AddPreferredSize(warning, 620.0f, 50.0f);
  AddText(warning, "WILD CARDS DO NOT MARK A SQUARE", 20).color = {1.0f, 0.85f, 0.3f, 1.0f};
  // Hidden to begin with; the dialog holds the pointer it needs to switch the warning on.
  warning.SetActive(false);
  dialog.natural4KWarning = &warning;
  SceneObject& row = ButtonRow(panel, "BellquistDialogButtons");
  dialog.replaceCardButton = &AddTextButton(row, "BellquistResetButton", "RESET", {180, 80});
  dialog.openTutorialButton = &AddTextButton(row, "BellquistTutorialButton", "HOW TO PLAY", {180, 80});
  dialog.closeButton = &AddTextButton(row, "BellquistDialogClose", "CLOSE", {180, 80});
  return root;
}

// The message has to match what a reset does to the two cards' marks, so the two must be changed
// together.
SceneObject& BuildResetConfirmation(SceneObject& parent) {
  SceneObject& root = Root(parent, "BellquistResetConfirmationDialog");
  auto& dialog = root.AddComponent<BellquistResetConfirmationDialog>();
  SceneObject& panel = Panel(root, {640, 360});
  PanelText(panel, "BellquistResetText", "Start a new card? Card B's marks move to card A; without them both cards start afresh.",
            150.0f, 22);
  SceneObject& row = ButtonRow(panel, "BellquistResetButtons");
  dialog.resetBtn = &AddTextButton(row, "BellquistResetConfirm", "RESET", {180, 80});
  dialog.cancelBtn = &AddTextButton(row, "BellquistResetCancel", "CANCEL", {180, 80});
  return root;
}

SceneObject& BuildTutorial(SceneObject& parent) {
  SceneObject& root = Root(parent, "BellquistTutorialDialog");
  auto& dialog = root.AddComponent<BellquistTutorialDialog>();
  SceneObject& panel = Panel(root, {640, 560});
  const std::vector<std::string> pages = {
      "Every rank from Ace to Two has a square on the card.",
      "A natural four of a kind drawn at the maximum bet marks its rank: the first on card A, the second on "
      "card B.",
      "Mark all thirteen to win the card's jackpot, which shrinks with the games played after its first mark.",
  };
  SceneObject& pageArea = engine::AddUiChild(panel, "BellquistTutorialPages");
  engine::AddPreferredSize(pageArea, 600.0f, 260.0f);
  // The pages all fill the same area and are left active here, so it is up to the dialog to show
  // one at a time.
  for (std::size_t i = 0; i < pages.size(); ++i) {
    SceneObject& page = engine::AddUiChild(pageArea, "BellquistTutorialPage" + std::to_string(i));
    engine::Stretch(page);
    AddText(page, pages[i], 24);
    dialog.pages.push_back(&page);
  }
  SceneObject& dots = engine::AddUiChild(panel, "BellquistTutorialDots");
  engine::AddPreferredSize(dots, 600.0f, 24.0f);
  engine::AddRow(dots, 12.0f);
  // One dot for each page, made in the same order, so page i and dot i belong together. A new text
  // in the list above brings its own page and dot.
  for (std::size_t i = 0; i < pages.size(); ++i) {
    SceneObject& dot = engine::AddUiChild(dots, "BellquistTutorialDot" + std::to_string(i));
    engine::AddPreferredSize(dot, 24.0f, 24.0f);
    dialog.activePageDisplays.push_back(&dot.AddComponent<engine::Image>());
  }
  SceneObject& row = ButtonRow(panel, "BellquistTutorialButtons");
  dialog.previousPage = &AddTextButton(row, "BellquistTutorialPrevious", "BACK", {160, 80});
  dialog.closeButton = &AddTextButton(row, "BellquistTutorialClose", "CLOSE", {160, 80});
  dialog.nextPage = &AddTextButton(row, "BellquistTutorialNext", "NEXT", {160, 80});
  return root;
}

SceneObject& BuildCollectConfirmation(SceneObject& parent) {
  SceneObject& root = Root(parent, "BellquistCollectConfirmationDialog");
  auto& dialog = root.AddComponent<BellquistCollectConfirmationDialog>();
  SceneObject& panel = Panel(root, {640, 420});
  dialog.infoLabel = &PanelText(panel, "BellquistCollectInfo", "", 200.0f, 24);
  SceneObject& row = ButtonRow(panel, "BellquistCollectButtons");
  dialog.collectBtn = &AddTextButton(row, "BellquistCollectConfirm", "COLLECT", {200, 80});
  // The button that reads CONTINUE is the dialog's close button.
  dialog.closeButton = &AddTextButton(row, "BellquistCollectContinue", "CONTINUE", {200, 80});
  return root;
}

SceneObject& BuildWinner(SceneObject& parent) {
  SceneObject& root = Root(parent, "BellquistWinnerDialog");
  auto& dialog = root.AddComponent<BellquistWinnerDialog>();
  SceneObject& panel = Panel(root, {640, 460});
  dialog.cardDisplay = &PanelText(panel, "BellquistWinnerCard", "", 60.0f, 36);
  // The card's name is one line; a longer message shrinks into it.
  dialog.cardDisplay->resizeTextForBestFit = true;
  // The upper limit equals the label's normal size of 36, so a short name looks as it would
  // without fitting; long messages go down to 14 at the least.
  dialog.cardDisplay->resizeTextMaxSize = 36;
  dialog.cardDisplay->resizeTextMinSize = 14;
  dialog.categoryDisplay = &PanelText(panel, "BellquistWinnerText", "", 200.0f, 24);
  SceneObject& row = ButtonRow(panel, "BellquistWinnerButtons");
  dialog.closeButton = &AddTextButton(row, "BellquistWinnerClose", "OK", {180, 80});
  return root;
}

}  // namespace

// Built at the first call and kept for the rest of the run, so its address can be stored in a
// screen.
const PokerFamily& BellquistPokerFamily() {
  static const PokerFamily family = MakeBellquistFamily();
  return family;
}

std::vector<PokerScreen> BellquistScreens() {
  PokerScreen screen;
  screen.game = Game::Bellquist;
  screen.hands = 1;
  screen.sceneName = GameName(Game::Bellquist);
  // Only a pointer is kept; it stays good because the family is a static that outlives the screen.
  screen.family = &BellquistPokerFamily();
  return {screen};
}

// Each name is also the name its builder gives the root object; keep the two the same when
// renaming a dialog.
void RegisterBellquistDialogTemplates() {
  engine::Prefab::Register("BellquistDialog", BuildInfoDialog);
  engine::Prefab::Register("BellquistResetConfirmationDialog", BuildResetConfirmation);
  engine::Prefab::Register("BellquistTutorialDialog", BuildTutorial);
  engine::Prefab::Register("BellquistCollectConfirmationDialog", BuildCollectConfirmation);
  engine::Prefab::Register("BellquistWinnerDialog", BuildWinner);
}

}  // namespace scenes

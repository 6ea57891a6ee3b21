/*
 * Builds the player dialogs (help, bonus rules, jackpot wins, keno pots, tutorial reward,
 * cross-promotion) as object trees in code and registers each builder under a prefab name. The
 * builders share one path: a dialog root, the dialog's component on it, a titled panel, then the
 * widgets inside that panel. As widgets are made, pointers to them go into the component's fields,
 * and through these the component reaches its widgets. Amounts and optional parts start empty or
 * hidden, so a freshly built dialog still needs its component to fill it in.
 */
#include "scenes/player_dialog_templates.h"

#include <string>

#include "economy/progressive_credit_counter.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "lobby/game_menu_progressive_label.h"
#include "lobby/help_dialog.h"
#include "lobby/keno_progressive_dialog.h"
#include "lobby/more_game_button.h"
#include "lobby/more_games_popup_dialog.h"
#include "lobby/progressive_win_dialog.h"
#include "lobby/tutorial_complete_dialog.h"
#include "scenes/screen_widgets.h"
#include "scenes/see_pays_dialog_template.h"
#include "scenes/sibling_apps.h"
#include "shell/app_constants.h"
#include "shell/dialog_system.h"

namespace scenes {
namespace {

using engine::SceneObject;

// Shared by the amounts: the jackpot win, the keno pots and the tutorial reward. The pot highlight
// in AddPotRow repeats these three colour values with its own alpha, so a new shade has to be
// changed there too.
constexpr engine::Color kGold{1.0f, 0.85f, 0.3f, 1.0f};
// Fits the narrowest panel built here: 560 in a 600 wide panel leaves 40 spare, in a 620 wide one
// 60.
constexpr float kLineWidth = 560.0f;

// Returns the text component, for callers that keep it to write an amount later or to recolour it.
engine::Text& LineText(SceneObject& panel, const std::string& name, const std::string& text, int size, float height) {
  return AddPanelLine(panel, name, text, size, {kLineWidth, height});
}

// The same line, but returned as its object, for callers that switch the whole line on and off.
SceneObject& Line(SceneObject& panel, const std::string& name, const std::string& text, int size, float height) {
  return LineText(panel, name, text, size, height).Object();
}

// ---- help

constexpr const char* kPokerHelp =
    "Bet 1 to 5 coins and touch DEAL. Touch the cards you want to keep, then DRAW: the others are replaced "
    "and the final hand pays by the pay table. Bet 5 for the biggest royal flush.";
constexpr const char* kSpinHelp =
    "Bet and touch SPIN: the reels deal your hand. Hold the cards you want to keep and spin again to draw; "
    "every pay line pays by the pay table.";
constexpr const char* kVarnelHelp =
    "Play three, five or ten hands at once. At the maximum bet every winning hand earns a multiplier for the "
    "next round of that hand: the better the hand, the bigger the multiplier, up to 12X.";
constexpr const char* kGlintmarkHelp =
    "Play up to ten hands at once. At the maximum bet a multiplier may land on the draw and multiply the win "
    "of every hand.";
constexpr const char* kKenoHelp =
    "Mark your spots on the board, choose your bet and touch START: 20 balls are drawn, and the more of your "
    "spots they hit, the more you win.";
constexpr const char* kOmbriskHelp =
    "Bet on each card, mark 3 to 10 spots on every card and touch start: 20 balls are drawn for all cards at "
    "once.";
constexpr const char* kHundredHelp =
    "Play up to a hundred hands at once. The hand you hold is dealt to every hand you bet on, and each hand "
    "draws its own new cards.";
constexpr const char* kBrasswellHelp =
    "Pick a video poker game from the game menu and bet 1 to 5 coins a hand. Touch DEAL, touch the cards you "
    "want to keep, then DRAW: the others are replaced and the final hand pays by the pay table.";
// Shown by HundredHelpDialog, not among the switched texts of HelpDialog, which has a button for
// these rules instead.
constexpr const char* kHundredBonusRules =
    "With the bonus bet placed, every hand that draws four of a kind is marked. After the draw the marked hands "
    "spin the bonus wheel, up to ten hands a spin: each spin pays the segment it lands on times the hands in it.";

// Every game's text is built up front and left inactive, so one prefab serves all the games. The
// panel has room for just one of them: a 260 high text, the two optional 70 high buttons and the
// 80 high OK already take 480 of its 560.
SceneObject& BuildHelpDialog(SceneObject& parent) {
  SceneObject& root = AddDialogRoot(parent, "HelpDialog");
  auto& dialog = root.AddComponent<HelpDialog>();
  SceneObject& panel = AddTitledDialogPanel(root, {620, 560}, "HOW TO PLAY");
  // Creates a text hidden and returns its object, since HelpDialog shows or hides whole lines. A
  // new game's help needs a constant, a field in HelpDialog and a call here.
  const auto helpText = [&panel](const std::string& name, const char* text) {
    SceneObject& line = Line(panel, name, text, 22, 260);
    line.SetActive(false);
    return &line;
  };
  dialog.PokerText = helpText("PokerText", kPokerHelp);
  dialog.SpinText = helpText("SpinText", kSpinHelp);
  dialog.VLText = helpText("VLText", kVarnelHelp);
  dialog.GLMText = helpText("GLMText", kGlintmarkHelp);
  dialog.KenoText = helpText("KenoText", kKenoHelp);
  dialog.OmbriskText = helpText("OmbriskText", kOmbriskHelp);
  dialog.HundredText = helpText("HundredText", kHundredHelp);
  dialog.BrasswellText = helpText("BrasswellText", kBrasswellHelp);
  engine::Button& rules = AddTextButton(panel, "HundredBonusRulesBtn", "BONUS RULES", {260, 70});
  // This button carries a component of its own, so HelpDialog gets only its object to show or
  // hide, while the tutorial and OK buttons are handed over as buttons.
  rules.Object().AddComponent<OpenCorlithBonusRulesDialogButton>();
  rules.Object().SetActive(false);
  dialog.HundredBonusRulesBtn = &rules.Object();
  dialog.tutorialBtn = &AddTextButton(panel, "HelpTutorialButton", "PLAY TUTORIAL", {300, 70});
  dialog.tutorialBtn->Object().SetActive(false);
  dialog.closeButton = &AddTextButton(panel, "CloseButton", "OK", {180, 80});
  return root;
}

// It has a single fixed text, so unlike in HelpDialog the line is visible from the start.
SceneObject& BuildHundredHelpDialog(SceneObject& parent) {
  SceneObject& root = AddDialogRoot(parent, "HundredHelpDialog");
  auto& dialog = root.AddComponent<HundredHelpDialog>();
  SceneObject& panel = AddTitledDialogPanel(root, {620, 480}, "BONUS RULES");
  Line(panel, "HundredBonusRules", kHundredBonusRules, 22, 260);
  dialog.closeButton = &AddTextButton(panel, "HundredHelpClose", "OK", {180, 80});
  return root;
}

// ---- jackpots

SceneObject& BuildProgressiveWinDialog(SceneObject& parent) {
  SceneObject& root = AddDialogRoot(parent, "ProgressiveWinDialog");
  auto& dialog = root.AddComponent<ProgressiveWinDialog>();
  SceneObject& panel = AddTitledDialogPanel(root, {600, 420}, "JACKPOT!");
  Line(panel, "ProgressiveWinCaption", "YOU WON THE PROGRESSIVE JACKPOT", 24, 50);
  // Built empty and reached later through winLabel; the caption above it is fixed.
  dialog.winLabel = &LineText(panel, "ProgressiveWinText", "", 48, 90);
  dialog.winLabel->color = kGold;
  dialog.closeButton = &AddTextButton(panel, "ProgressiveWinClose", "COLLECT", {200, 80});
  return root;
}

// One pot: its caption and jackpot over a highlight that the dialog lights for the pot in play.
void AddPotRow(SceneObject& panel, KenoProgressiveDialog& dialog, int picks) {
  // The pick count keeps the names of the rows and their children apart: 8 gives KenoPot8,
  // KenoPot8Highlight, KenoPot8Caption and KenoPot8Amount.
  const std::string name = "KenoPot" + std::to_string(picks);
  SceneObject& row = engine::AddUiChild(panel, name);
  engine::AddPreferredSize(row, kLineWidth, 110);
  // Added before the caption and the amount so that they lie over it.
  SceneObject& highlight = engine::AddUiChild(row, name + "Highlight");
  engine::Stretch(highlight);
  auto& glow = highlight.AddComponent<engine::Image>();
  glow.color = {1.0f, 0.85f, 0.3f, 0.35f};
  // Only the image is switched off, not its object: the dialog holds the image itself in
  // potHighlights.
  glow.SetEnabled(false);
  SceneObject& caption = engine::AddUiChild(row, name + "Caption");
  engine::RectTransform& captionRect = engine::UiRect(caption);
  // The caption takes the top 45 percent of the 110 high row, about 50, and the amount the 60 or
  // so below it. Both use 0.55 as their shared edge, so move it in both places.
  captionRect.SetAnchors({0, 0.55f}, {1, 1});
  AddText(caption, "HIT " + std::to_string(picks) + " OF " + std::to_string(picks), 22);
  SceneObject& amount = engine::AddUiChild(row, name + "Amount");
  engine::UiRect(amount).SetAnchors({0, 0}, {1, 0.55f});
  // The amount is reached through a chain: the dialog holds the label, the label holds this
  // counter, and the counter holds the text.
  auto& counter = amount.AddComponent<ProgressiveCreditCounter>();
  counter.counter = &AddText(amount, "", 34);
  counter.counter->color = kGold;
  auto& label = row.AddComponent<GameMenuProgressiveLabel>();
  label.progressiveLabel = &counter;
  // Both lists grow together, so one index means the same pot in each.
  dialog.potDisplay.push_back(&label);
  dialog.potHighlights.push_back(&glow);
}

SceneObject& BuildKenoProgressiveDialog(SceneObject& parent) {
  SceneObject& root = AddDialogRoot(parent, "KenoProgressiveDialog");
  // Enabled once its pots are in place: enabling lights the pot in play.
  root.SetActive(false);
  auto& dialog = root.AddComponent<KenoProgressiveDialog>();
  SceneObject& panel = AddTitledDialogPanel(root, {620, 620}, "KENO JACKPOTS");
  // The order fixes the indexes in potDisplay and potHighlights as well as the order of the rows:
  // 0 is the 8 pick pot, 1 the 7, 2 the 6.
  for (const int picks : {8, 7, 6}) AddPotRow(panel, dialog, picks);
  dialog.closeButton = &AddTextButton(panel, "KenoProgressiveClose", "OK", {180, 80});
  root.SetActive(true);
  return root;
}

// ---- tutorial reward

SceneObject& BuildTutorialCompleteDialog(SceneObject& parent) {
  SceneObject& root = AddDialogRoot(parent, "TutorialCompleteDialog");
  auto& dialog = root.AddComponent<TutorialCompleteDialog>();
  SceneObject& panel = AddTitledDialogPanel(root, {600, 460}, "TUTORIAL COMPLETE!");
  Line(panel, "TutorialCompleteCaption", "ENJOY YOUR REWARD", 24, 50);
  // Holds the amount alone; the unit is the fixed COINS line below it.
  dialog.description = &LineText(panel, "TutorialCompleteReward", "", 48, 90);
  dialog.description->color = kGold;
  Line(panel, "TutorialCompleteCoins", "COINS", 24, 40);
  dialog.button = &AddTextButton(panel, "TutorialCompleteCollect", "COLLECT", {220, 80});
  // Collecting is the one way out.
  dialog.closeButton = dialog.button;
  return root;
}

// ---- cross-promotion

// A sibling app's tile: its badge and store name over a panel that is its button.
SceneObject& AddSiblingTile(SceneObject& area, const AppData& app) {
  SceneObject& tile = engine::AddUiChild(area, "MoreGameTile" + app.AppConstantsName);
  // Each tile fills the whole area, so the tiles lie on top of one another and only one should be
  // active at a time.
  engine::Stretch(tile);
  tile.AddComponent<engine::Image>().sprite = UiSprite("store_cell_featured");
  tile.AddComponent<engine::Button>();
  SceneObject& badge = engine::AddUiChild(tile, "MoreGameBadge" + app.AppConstantsName);
  engine::RectTransform& badgeRect = engine::UiRect(badge);
  // Both anchors are the same point, so the size below is the badge's real size. In the 300 high
  // area that point is 186 up; a 140 high badge centred there spans 116 to 256, clear of the name,
  // which ends at 90.
  badgeRect.SetAnchors({0.5f, 0.62f}, {0.5f, 0.62f});
  badgeRect.SetSizeDelta({140, 140});
  auto& art = badge.AddComponent<engine::Image>();
  art.sprite = UiSprite(CrossPromoIconKey(app.AppConstantsName));
  // Leaves touches on the badge to the tile, which is the button.
  art.raycastTarget = false;
  SceneObject& name = engine::AddUiChild(tile, "MoreGameName" + app.AppConstantsName);
  engine::UiRect(name).SetAnchors({0, 0.05f}, {1, 0.3f});
  AddText(name, app.AppStoreName, 26);
  tile.SetActive(false);
  return tile;
}

// One tile a sibling of the running app; the popup shows the one it offers.
SceneObject& BuildMoreGamesPopupDialog(SceneObject& parent) {
  SceneObject& root = AddDialogRoot(parent, "MoreGamesPopupDialog");
  auto& dialog = root.AddComponent<MoreGamesPopupDialog>();
  SceneObject& panel = AddTitledDialogPanel(root, {620, 640}, "MORE GAMES");
  SceneObject& area = engine::AddUiChild(panel, "MoreGameButton");
  engine::AddPreferredSize(area, kLineWidth, 300);
  auto& tile = area.AddComponent<MoreGameButton>();
  // Siblings without an APIAppName are skipped because that name is the key stored with the tile.
  // The running app is recognised by its AppConstantsName instead. If no sibling passes, the list
  // stays empty.
  for (const AppData& app : SiblingAppData())
    if (!app.APIAppName.empty() && app.AppConstantsName != AppConstants::AppName())
      tile.tiles.push_back({app.APIAppName, &AddSiblingTile(area, app)});
  // Added after the tiles so that it lies over whichever one is shown. It has a button of its own
  // because, while active, it covers the tile's.
  SceneObject& glow = engine::AddUiChild(area, "MoreGameGlow");
  engine::Stretch(glow);
  glow.AddComponent<engine::Image>().sprite = UiSprite("widgets/sheen");
  tile.glowButton = &glow.AddComponent<engine::Button>();
  glow.SetActive(false);
  // Stands in the panel below the tile area, yet belongs to the MoreGameButton component, which
  // also holds the tiles; the dialog reaches it through moreGameButton.
  tile.downloadButton = &AddTextButton(panel, "MoreGameDownload", "GET IT FREE", {260, 80});
  dialog.moreGameButton = &tile;
  dialog.closeButton = &AddTextButton(panel, "MoreGamesClose", "NOT NOW", {200, 70});
  return root;
}

}  // namespace

// Has to run before any of these dialogs is created by name. Each key equals the name its builder
// gives the root, so keep the two in step when renaming.
void RegisterPlayerDialogTemplates() {
  engine::Prefab::Register("HelpDialog", BuildHelpDialog);
  engine::Prefab::Register("HundredHelpDialog", BuildHundredHelpDialog);
  engine::Prefab::Register("ProgressiveWinDialog", BuildProgressiveWinDialog);
  engine::Prefab::Register("KenoProgressiveDialog", BuildKenoProgressiveDialog);
  engine::Prefab::Register("TutorialCompleteDialog", BuildTutorialCompleteDialog);
  // This template lives with its own builder and registers itself, so callers need only this one
  // function for the whole set.
  RegisterSeePaysDialogTemplate();
  engine::Prefab::Register("MoreGamesPopupDialog", BuildMoreGamesPopupDialog);
}

}  // namespace scenes

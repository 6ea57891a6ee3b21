/*
 * Builds dialogs in code and registers each builder under the key by which the dialog manager asks
 * for it. RegisterDialogTemplates is the entry point: it registers the builders written here and
 * calls the registration functions of the other dialog families. A builder receives a parent,
 * creates a full-size root with a panel in it, adds the dialog component to the root, wires the
 * component's pointers to the new labels and buttons, and returns the root. BuildMessageDialog
 * serves the plain title, text and button dialogs, and several builders then find its texts again
 * by object name.
 */
#include "scenes/dialog_templates.h"
#include "scenes/social_dialog_templates.h"

#include <array>
#include <memory>
#include <string>
#include <type_traits>

#include "economy/support_award_dialog.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/layout_group.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "keno/engine/keno_game_info.h"
#include "keno/engine/multi_ombrisk_game_interface.h"
#include "lobby/bet_denom_select_dialog.h"
#include "lobby/first_login_dialog.h"
#include "lobby/notification_dialog.h"
#include "lobby/video_award_dialog.h"
#include "lobby/video_award_predictive_dialog.h"
#include "poker/round/bet_denom_select_button.h"
#include "poker/round/game_interface.h"
#include "scenes/account_dialog_templates.h"
#include "scenes/achievement_host.h"
#include "scenes/bellquist_screens.h"
#include "scenes/button_binding.h"
#include "scenes/contest_dialog_templates.h"
#include "scenes/dev_tool_dialogs.h"
#include "scenes/first_session_dialog_templates.h"
#include "scenes/information_dialog_templates.h"
#include "scenes/level_up_dialog_template.h"
#include "scenes/lobby_alerts.h"
#include "scenes/player_dialog_templates.h"
#include "scenes/profile_dialog_templates.h"
#include "scenes/purchase_dialog_templates.h"
#include "scenes/rating_dialog_templates.h"
#include "scenes/screen_widgets.h"
#include "scenes/settings_dialog_template.h"
#include "shell/dialog_system.h"
#include "shell/dialog_testing.h"

namespace scenes {
namespace {

using engine::SceneObject;


// A dialog's root fills the dialog layer; its panel sits in the middle.
SceneObject& DialogRoot(SceneObject& parent, const std::string& name) {
  SceneObject& root = engine::AddUiChild(parent, name);
  engine::Stretch(root);
  return root;
}

// Both anchors sit on the root's centre, so the size delta is the panel's real size and does not
// grow with the window.
SceneObject& CentredPanel(SceneObject& root, engine::Vector2 size) {
  SceneObject& panel = engine::AddUiChild(root, "Panel");
  engine::RectTransform& rect = engine::UiRect(panel);
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetSizeDelta(size);
  panel.AddComponent<engine::Image>().color = kDialogPanelColour;
  return panel;
}

// A button at the middle of the panel's bottom edge.
engine::Button& BottomButton(SceneObject& panel, const std::string& name, const std::string& text, float margin) {
  engine::Button& button = AddTextButton(panel, name, text, {180, 80});
  engine::RectTransform& rect = engine::UiRect(button.Object());
  // Anchor and pivot are both at the bottom centre, so the margin is the gap under the button. A
  // margin of 16 with the height of 80 puts its top edge at 96, and content above has to start
  // higher than that.
  rect.SetAnchors({0.5f, 0}, {0.5f, 0});
  rect.SetPivot({0.5f, 0});
  rect.SetAnchoredPosition({0, margin});
  return button;
}

SceneObject& BuildBetDenomChooser(SceneObject& parent) {
  SceneObject& dialogRoot = DialogRoot(parent, "BetDenomSelectDialog");
  // Enabled once its amounts are in place: enabling hides the blacklisted ones.
  dialogRoot.SetActive(false);
  SceneObject& root = CentredPanel(dialogRoot, {620, 520});
  // Over the top of the table, clear of the hand the player is betting on.
  engine::RectTransform& rect = engine::UiRect(root);
  // Replaces the centred placement from CentredPanel while keeping its size. With the top edge 110
  // below the root's top and a height of 520, the panel ends 630 below it.
  rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  rect.SetPivot({0.5f, 1.0f});
  rect.SetAnchoredPosition({0, -110});
  auto& dialog = dialogRoot.AddComponent<BetDenomSelectDialog>();
  dialog.choiceSprite = engine::Sprite::Named("button_normal");
  dialog.currentChoiceSprite = engine::Sprite::Named("button_deal_normal");

  SceneObject& header = engine::AddUiChild(root, "BetDenomHeader");
  engine::RectTransform& headerRect = engine::UiRect(header);
  headerRect.SetAnchors({0, 1}, {1, 1});
  headerRect.SetPivot({0.5f, 1.0f});
  // The anchors span the panel's width, so a width delta of 0 means full width; the header takes
  // the top 90 units and the grid starts at 100.
  headerRect.SetSizeDelta({0, 90});
  dialog.header = &AddLabel(header, "BetDenomHeaderText", "", 28);

  SceneObject& grid = engine::AddUiChild(root, "BetDenomChoices");
  engine::RectTransform& gridRect = engine::UiRect(grid);
  gridRect.SetAnchors({0, 0}, {1, 1});
  // Leaves 580 by 310 of the 620 by 520 panel. Three cells of 180 with two gaps of 16 need 572
  // across, and three rows of 90 need 302 down, so nine amounts fit; a tenth would start a fourth
  // row and run out of the area.
  gridRect.SetOffsetMin({20, 110});
  gridRect.SetOffsetMax({-20, -100});
  auto& layout = grid.AddComponent<engine::GridLayoutGroup>();
  layout.cellSize = {180, 90};
  layout.spacing = {16, 16};
  layout.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  layout.constraintCount = 3;
  layout.childAlignment = engine::TextAnchor::MiddleCenter;
  // One button per amount, in the order Denominations() gives them. Each carries its own amount
  // and a pointer back to the dialog, and amountButtons ends up in the same order.
  for (const int denom : BetDenomSelectDialog::Denominations()) {
    const std::string name = GameInterface::DenomImageName(denom);
    SceneObject& choice = AddTextButton(grid, "BetDenom" + name, name).Object();
    auto& select = choice.AddComponent<BetDenomSelectButton>();
    select.bet = denom;
    select.betDenomSelectDialog = &dialog;
    dialog.amountButtons.push_back(choice.GetComponent<engine::Button>());
  }

  engine::Button& store = BottomButton(root, "BetDenomStore", "STORE", 16);
  // Moves the button off centre to make room for its neighbour: at -100 and 100, each 180 wide,
  // the two leave a gap of 20.
  engine::UiRect(store.Object()).SetAnchoredPosition({-100, 16});
  // The reference to the dialog holds because the button is a descendant of the dialog's own root.
  store.Object().AddComponent<ButtonBinding>().onClick = [&dialog] { dialog.OnStorePressed(); };
  dialog.closeButton = &BottomButton(root, "BetDenomClose", "CLOSE", 16);
  engine::UiRect(dialog.closeButton->Object()).SetAnchoredPosition({100, 16});
  // Switched on last, after the choices, header and close button are set, because enabling already
  // works on the amount buttons.
  dialogRoot.SetActive(true);
  return dialogRoot;
}

// A title, a text and a close button.
template <typename T>
SceneObject& BuildMessageDialog(SceneObject& parent, const std::string& name, const std::string& title,
                                const std::string& description) {
  // T has to be a component with a closeButton. The object names Title and Description are part of
  // the contract: other builders look the texts up by them, so a rename here must be made there
  // too.
  SceneObject& root = DialogRoot(parent, name);
  auto& dialog = root.AddComponent<T>();
  SceneObject& panel = CentredPanel(root, {600, 420});

  SceneObject& titleArea = engine::AddUiChild(panel, "TitleArea");
  engine::RectTransform& titleRect = engine::UiRect(titleArea);
  titleRect.SetAnchors({0, 1}, {1, 1});
  titleRect.SetPivot({0.5f, 1.0f});
  titleRect.SetSizeDelta({-40, 90});
  engine::Text& titleText = AddLabel(titleArea, "Title", title, 32);

  SceneObject& body = engine::AddUiChild(panel, "Body");
  engine::RectTransform& bodyRect = engine::UiRect(body);
  bodyRect.SetAnchors({0, 0}, {1, 1});
  // The body keeps 200 of the panel's 420 units in height: 120 are left at the bottom, where the
  // button reaches up to 100, and 100 at the top, where the title takes 90.
  bodyRect.SetOffsetMin({30, 120});
  bodyRect.SetOffsetMax({-30, -100});
  // The message may come from a server or remote configuration: it wraps and scrolls inside its
  // box, clear of the OK button, and shows as written.
  engine::Text& descriptionText = AddScrollingText(body, "Description", description, 26);

  dialog.closeButton = &BottomButton(panel, "CloseButton", "OK", 20);
  // Only GenericDialog and types derived from it get both labels set here. The check is made at
  // compile time, so a T without these members still compiles; its builder has to connect the
  // texts itself.
  if constexpr (std::is_base_of_v<GenericDialog, T>) {
    dialog.titleLabel = &titleText;
    dialog.descriptionLabel = &descriptionText;
  }
  return root;
}

// A text object that fills the place it is put in.
engine::Text& AddPlainText(SceneObject& object, const std::string& shown, int size, engine::Color color) {
  auto& text = object.AddComponent<engine::Text>();
  text.text = shown;
  text.fontSize = size;
  text.color = color;
  text.alignment = engine::TextAnchor::MiddleCenter;
  // The text does not catch clicks, so they reach whatever lies behind it.
  text.raycastTarget = false;
  return text;
}

// Makes a template for a single text. The builder runs later, when the arguments of this call may
// be gone, so the lambda captures copies of them.
std::shared_ptr<engine::Prefab> TextTemplate(const std::string& name, const std::string& shown, int size,
                                             engine::Color color) {
  return std::make_shared<engine::Prefab>(name, [name, shown, size, color](SceneObject& parent) -> SceneObject& {
    SceneObject& object = engine::AddUiChild(parent, name);
    // The grid's cells narrow with its columns (ten of them at most): the text shrinks with them.
    engine::Text& text = AddPlainText(object, shown, size, color);
    text.resizeTextForBestFit = true;
    text.resizeTextMaxSize = size;
    // Best fit picks a size between this floor and the size asked for: a hit row made with 20 can
    // shrink to 8, but never grows past 20.
    text.resizeTextMinSize = 8;
    return object;
  });
}

// The keno pays: the game's name, the pay grid, the panel's own bet steps and a close button.
SceneObject& BuildKenoGameInfoDialog(SceneObject& parent) {
  SceneObject& root = DialogRoot(parent, "KenoGameInfoDialog");
  auto& dialog = root.AddComponent<KenoGameInfoDialog>();
  SceneObject& panel = CentredPanel(root, {700, 1000});
  // The star screens' panel behaves the same under its own name.
  KenoGameInfo& info = MultiOmbriskGameInterface::Instance() ? panel.AddComponent<OmbriskGameInfo>()
                                                             : panel.AddComponent<KenoGameInfo>();
  // The dialog works through the common base type, so it does not matter which of the two panels
  // was added.
  dialog.gameInfo = &info;

  SceneObject& title = engine::AddUiChild(panel, "GameInfoTitle");
  engine::RectTransform& titleRect = engine::UiRect(title);
  titleRect.SetAnchors({0, 1}, {1, 1});
  titleRect.SetPivot({0.5f, 1.0f});
  titleRect.SetSizeDelta({-40, 70});
  info.titleLabel = &AddLabel(title, "GameInfoTitleText", "", 32);

  SceneObject& table = engine::AddUiChild(panel, "GameInfoTable");
  engine::RectTransform& tableRect = engine::UiRect(table);
  tableRect.SetAnchors({0, 0}, {1, 1});
  // The table gets 668 by 700 of the 700 by 1000 panel. Its lower edge at 220 stays 20 above the
  // bet row, which ends at 200.
  tableRect.SetOffsetMin({24, 220});
  tableRect.SetOffsetMax({-8, -80});
  info.tableParent = &table;
  const engine::Color gold{1.0f, 0.85f, 0.3f, 1.0f};
  const engine::Color white = engine::Color::White();
  info.hitTitleTemplate = TextTemplate("HitTitle", "HITS", 18, white);
  info.hitRowTemplate = TextTemplate("HitRow", "", 20, white);
  // The pay column is built later, perhaps several times, so both colours are captured by value.
  // Each column built also makes its own strike, pay and separator templates.
  info.payColumnTemplate = std::make_shared<engine::Prefab>("PayColumn", [gold, white](SceneObject& parent) -> SceneObject& {
    SceneObject& object = engine::AddUiChild(parent, "PayColumn");
    auto& column = object.AddComponent<KenoGameInfoPayColumn>();
    SceneObject& background = engine::AddUiChild(object, "PayColumnBackground");
    background.AddComponent<engine::Image>().color = {1.0f, 1.0f, 1.0f, 0.08f};
    column.columnTransform = &background;
    SceneObject& heading = engine::AddUiChild(object, "PayColumnTitle");
    engine::RectTransform& headingRect = engine::UiRect(heading);
    // The heading takes the top 15% of the column, whatever height the column is given.
    headingRect.SetAnchors({0, 0.85f}, {1, 1});
    column.titleLabel = &AddPlainText(heading, "", 12, white);
    column.strikeTemplate = TextTemplate("Strike", "-", 16, {0.6f, 0.6f, 0.6f, 1.0f});
    column.payLabelTemplate = TextTemplate("Pay", "", 14, gold);
    column.separatorTemplate = std::make_shared<engine::Prefab>("Separator", [](SceneObject& parent) -> SceneObject& {
      SceneObject& line = engine::AddUiChild(parent, "Separator");
      engine::UiRect(line).SetSizeDelta({0, 1});
      line.AddComponent<engine::Image>().color = {1.0f, 1.0f, 1.0f, 0.2f};
      return line;
    });
    return object;
  });

  SceneObject& bet = engine::AddUiChild(panel, "GameInfoBet");
  engine::RectTransform& betRect = engine::UiRect(bet);
  betRect.SetAnchors({0, 0}, {1, 0});
  betRect.SetPivot({0.5f, 0});
  betRect.SetSizeDelta({-40, 90});
  // The row spans 110 to 200 above the panel's bottom edge, between the close button, whose top is
  // at 96, and the table.
  betRect.SetAnchoredPosition({0, 110});
  auto& betRow = bet.AddComponent<engine::HorizontalLayoutGroup>();
  betRow.spacing = 20.0f;
  betRow.childAlignment = engine::TextAnchor::MiddleCenter;
  // Without forced expansion the row does not stretch its children to fill the space. Widths of
  // 140, 300 and 140 with two gaps of 20 make 620, which fits the row's 660.
  betRow.childForceExpandWidth = false;
  betRow.childForceExpandHeight = false;
  info.betDownBtn = &AddTextButton(bet, "GameInfoBetDown", "BET -", {140, 80});
  SceneObject& betLabel = engine::AddUiChild(bet, "GameInfoBetLabel");
  // A bare text object has no fixed width of its own here, so the preferred size keeps the label
  // from changing width with the bet shown.
  engine::AddPreferredSize(betLabel, 300.0f, 80.0f);
  info.betLabel = &AddPlainText(betLabel, "", 22, engine::Color::White());
  info.betUpBtn = &AddTextButton(bet, "GameInfoBetUp", "BET +", {140, 80});

  dialog.closeButton = &BottomButton(panel, "GameInfoClose", "CLOSE", 16);
  return root;
}

// What a watched video earned; the summary is set by the opener.
SceneObject& BuildVideoAwardDialog(SceneObject& parent) {
  SceneObject& root = BuildMessageDialog<VideoAwardDialog>(parent, "VideoAwardDialog", "FREE COINS", "");
  // Finds the text by the name BuildMessageDialog gave it. The result is used without a null
  // check, so the two names must stay equal.
  root.GetComponent<VideoAwardDialog>()->summaryLabel = root.FindInSubtree("Description")->GetComponent<engine::Text>();
  return root;
}

// The predictive store's video award: the coins on their own line.
SceneObject& BuildVideoAwardPredictiveDialog(SceneObject& parent) {
  SceneObject& root =
      BuildMessageDialog<VideoAwardPredictiveDialog>(parent, "VideoAwardPredictiveDialog", "FREE COINS", "");
  auto& dialog = *root.GetComponent<VideoAwardPredictiveDialog>();
  dialog.summaryLabel = root.FindInSubtree("Description")->GetComponent<engine::Text>();
  dialog.coinsLabel = dialog.summaryLabel;
  return root;
}

// A support gift, paid before it shows: the opener sets title and message.
SceneObject& BuildSupportAwardDialog(SceneObject& parent) {
  SceneObject& root = BuildMessageDialog<SupportAwardDialog>(parent, "SupportAwardDialog", "", "");
  auto& dialog = *root.GetComponent<SupportAwardDialog>();
  dialog.title = root.FindInSubtree("Title")->GetComponent<engine::Text>();
  dialog.description = root.FindInSubtree("Description")->GetComponent<engine::Text>();
  // One way out: accepting, which plays the coin shower and closes.
  dialog.accept = dialog.closeButton;
  // Cleared only after accept has taken the pointer; in the other order the button would be lost.
  // From here on the dialog reaches its single button through accept alone.
  dialog.closeButton = nullptr;
  return root;
}

}  // namespace

// Needs to run before any of these keys is asked for. Each name here must equal the matching entry
// in the dialog manager's key lists.
void RegisterDialogTemplates() {
  engine::Prefab::Register("KenoGameInfoDialog", BuildKenoGameInfoDialog);
  engine::Prefab::Register("BetDenomSelectDialog", BuildBetDenomChooser);
  // The message builder needs a name and texts besides the parent, so a small function supplies
  // them and fits it to the one-argument form that Register takes. Empty strings leave the title
  // and text for the opener to fill.
  engine::Prefab::Register("GenericDialog", [](SceneObject& parent) -> SceneObject& {
    return BuildMessageDialog<GenericDialog>(parent, "GenericDialog", "", "");
  });
  engine::Prefab::Register("FirstLoginDialog", [](SceneObject& parent) -> SceneObject& {
    SceneObject& root = BuildMessageDialog<FirstLoginDialog>(parent, "FirstLoginDialog", "WELCOME", "");
    // The prize line reuses the message's text object, so no separate label is built; when it is
    // not found, prizeText is left as it was.
    if (SceneObject* prize = root.FindInSubtree("Description"))
      root.GetComponent<FirstLoginDialog>()->prizeText = prize->GetComponent<engine::Text>();
    return root;
  });
  RegisterPlayerDialogTemplates();
  RegisterSettingsDialogTemplates();
  RegisterInformationDialogTemplates();
  RegisterAnnouncementsDialogTemplate();
  RegisterRatingDialogTemplates();
  RegisterFirstSessionDialogTemplates();
  RegisterBellquistDialogTemplates();
  RegisterLevelUpDialogTemplate();
  RegisterSocialDialogTemplates();
  engine::Prefab::Register("VideoAwardDialog", BuildVideoAwardDialog);
  engine::Prefab::Register("VideoAwardPredictiveDialog", BuildVideoAwardPredictiveDialog);
  engine::Prefab::Register("SupportAwardDialog", BuildSupportAwardDialog);
  RegisterAchievementDialogTemplates();
#ifdef TRESMONTE_DEV_TOOLS
  engine::Prefab::Register("TestDialog", [](SceneObject& parent) -> SceneObject& {
    return BuildMessageDialog<TestDialog>(parent, "TestDialog", "TEST", "A dialog for trying the manager.");
  });
  RegisterDevToolDialogTemplates();
#endif
  RegisterPurchaseDialogTemplates();
  RegisterAccountDialogTemplates();
  RegisterContestDialogTemplates();
  RegisterProfileDialogTemplates();
}

}  // namespace scenes

/*
 * Builds the object trees of the tournament dialogs and registers each builder as a template under
 * its dialog's name. A builder makes the root, adds the dialog component to it, lays out a panel
 * and stores pointers to the widgets in the component's fields, then returns the root. Texts that
 * depend on a contest start empty, and parts that depend on its state mostly start hidden. Rows of
 * the long lists are templates of their own, handed to the list component, which also gets the
 * parent to put them under. The small helpers at the top give every widget a preferred size, so
 * the rows and columns can place it.
 */
#include "scenes/contest_dialog_templates.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/audio_source.h"
#include "engine/button.h"
#include "engine/canvas_group.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/layout_group.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "lobby/contest_dialogs.h"
#include "lobby/contest_widgets.h"
#include "lobby/leaderboard_display.h"
#include "lobby/poker_game_menu.h"
#include "scenes/button_binding.h"
#include "scenes/screen_widgets.h"
#include "services/gameserver/contest_cash_out_dialog.h"
#include "shell/credit_counter.h"
#include "shell/game_logo.h"

namespace scenes {
namespace {

using engine::SceneObject;

constexpr engine::Color kPanelColour{0.06f, 0.12f, 0.3f, 1.0f};
constexpr engine::Color kGold{1.0f, 0.85f, 0.3f, 1.0f};
constexpr engine::Color kRowColour{0.1f, 0.18f, 0.4f, 1.0f};
constexpr float kWidth = 640.0f;
// Sets the height kept for each list at 26 units a row: a 24 high row and a gap of 2. Twenty rows
// take 20 * 24 + 19 * 2 = 518 of the 520 units.
constexpr int kRowsPerList = 20;
constexpr int kResultRows = 5;
// Two buttons and the gap between them take 310 + 8 + 310 = 628 units, which fits the 640 of
// kWidth. A wider button or gap has to stay within that.
constexpr engine::Vector2 kFamilyButton{310, 52};
constexpr float kFamilyGap = 8.0f;

SceneObject& Panel(SceneObject& root, engine::Vector2 size, float spacing) {
  return AddDialogPanel(root, size, kPanelColour, spacing, {20, 20, 20, 20});
}

// The preferred size is what the parent's row or column reads to place the box. The family grid
// passes -1 as its height, so that its own buttons decide it.
SceneObject& Box(SceneObject& parent, const std::string& name, float width, float height) {
  SceneObject& box = engine::AddUiChild(parent, name);
  engine::AddPreferredSize(box, width, height);
  return box;
}

// The text goes on the box itself, so Object() of the returned text is the laid out object.
// Callers use that to add further components or to hide the whole line.
engine::Text& Line(SceneObject& parent, const std::string& name, const std::string& text, int size, float height,
                   float width = kWidth) {
  return AddText(Box(parent, name, width, height), text, size);
}

SceneObject& Row(SceneObject& parent, const std::string& name, float height, float spacing = 6.0f) {
  SceneObject& row = Box(parent, name, kWidth, height);
  engine::AddRow(row, spacing).childAlignment = engine::TextAnchor::MiddleCenter;
  return row;
}

// Makes the button and points the dialog's closeButton at it, but binds no handler. The parent is
// passed apart from the dialog because the button may belong in a row of buttons instead of the
// panel's column.
engine::Button& Close(SceneObject& parent, Dialog& dialog) {
  engine::Button& close = AddTextButton(parent, "CloseButton", "CLOSE", {200, 72});
  dialog.closeButton = &close;
  return close;
}

// A covering group of the connection check, hidden as laid out.
engine::CanvasGroup& CoverGroup(SceneObject& root, const std::string& name, engine::Color colour, const std::string& text) {
  // The cover is a child of the object it covers, so it has to leave that object's layout and
  // stretch instead. Otherwise the column would give it a slot and push the other widgets aside.
  SceneObject& cover = engine::AddUiChild(root, name);
  engine::Stretch(cover);
  cover.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  // A colour with zero alpha means no backdrop, so no image is added at all. Only the blocker
  // passes a visible colour.
  if (colour.a > 0) cover.AddComponent<engine::Image>().color = colour;
  if (!text.empty()) AddLabel(cover, name + "Text", text, 28);
  auto& group = cover.AddComponent<engine::CanvasGroup>();
  // Hiding goes through the connection handler's own ShowGroup, so a group starts in the same
  // state the handler gives it when it hides one. The object itself stays active.
  ContestDialogConnectionHandler::ShowGroup(&group, false);
  return group;
}

// The testing and failed messages are children of the handler group, so both go with it, while the
// blocker is a separate cover beside it. Callers pass the panel as root, after its other widgets
// are built, so the covers span the panel and not the whole dialog.
void BuildConnectionGroups(SceneObject& root, ContestDialogConnectionHandler& handler) {
  handler.blockerGroup = &CoverGroup(root, "ConnectionBlocker", {0, 0, 0, 0.55f}, "");
  engine::CanvasGroup& handlerGroup = CoverGroup(root, "ConnectionHandler", {0, 0, 0, 0}, "");
  handler.handlerGroup = &handlerGroup;
  handler.testingGroup = &CoverGroup(handlerGroup.Object(), "ConnectionTesting", {0, 0, 0, 0}, "Checking connection...");
  // The testing group starts shown inside the hidden handler.
  ContestDialogConnectionHandler::ShowGroup(handler.testingGroup, true);
  handler.failedGroup =
      &CoverGroup(handlerGroup.Object(), "ConnectionFailed", {0, 0, 0, 0}, "Unable to reach the tournament server.");
}

// A row of columns: rank, picture, name, score, prize (each text optional per list).
struct RowTexts {
  engine::Text* rank = nullptr;
  engine::Image* picture = nullptr;
  engine::Text* name = nullptr;
  engine::Text* score = nullptr;
  engine::Text* prize = nullptr;
};

// Fills a row from left to right and returns pointers to its parts. The widths 70, 24, 250, 120
// and 140 with four gaps of 6 make 628 of the 640 units, and the heading rows above the lists
// repeat them, so a change here must be made there too. Without a picture its pointer stays null
// and the columns after it move left.
RowTexts BuildRowTexts(SceneObject& row, bool picture, const std::string& scoreLayout) {
  engine::AddRow(row, 6.0f).childAlignment = engine::TextAnchor::MiddleCenter;
  RowTexts texts;
  texts.rank = &Line(row, "Rank", "", 18, 24, 70);
  if (picture) {
    SceneObject& face = Box(row, "Picture", 24, 24);
    texts.picture = &face.AddComponent<engine::Image>();
    texts.picture->sprite = UiSprite("button_normal");
  }
  texts.name = &Line(row, "Name", "Player", 18, 24, 250);
  texts.score = &Line(row, "Score", scoreLayout, 18, 24, 120);
  texts.prize = &Line(row, "Prize", "", 18, 24, 140);
  texts.prize->color = kGold;
  return texts;
}

// Works for any cell type that has these five fields by name. The builder runs once per
// instantiated row, so each cell points at its own texts.
template <typename Cell>
std::shared_ptr<engine::Prefab> CellTemplate(const std::string& name) {
  // The name is captured by value because the template outlives this call and its argument.
  return std::make_shared<engine::Prefab>(name, [name](SceneObject& parent) -> SceneObject& {
    SceneObject& row = Box(parent, name, kWidth, 24);
    row.AddComponent<engine::Image>().color = kRowColour;
    const RowTexts texts = BuildRowTexts(row, true, "");
    auto& cell = row.AddComponent<Cell>();
    cell.rankText = texts.rank;
    cell.profilePicture = texts.picture;
    cell.displayName = texts.name;
    cell.scoreText = texts.score;
    cell.prizeText = texts.prize;
    return row;
  });
}

// Uses the same gap as the rows below it, so equal widths line up. An empty heading still takes
// its width, which keeps the place of the picture column.
SceneObject& TitleRow(SceneObject& parent, const std::string& name, const std::vector<std::pair<std::string, float>>& columns) {
  SceneObject& row = Row(parent, name, 28);
  for (const auto& [text, width] : columns) Line(row, "Heading", text, 18, 28, width).color = kGold;
  return row;
}

// The list component sits on the same object that receives its cells, so cells put under
// cellParent fall into the column set up here.
template <typename List>
List& BuildList(SceneObject& region, std::shared_ptr<engine::Prefab> cellTemplate) {
  SceneObject& rows = Box(region, "Rows", kWidth, kRowsPerList * 26.0f);
  Column(rows, 2.0f, engine::TextAnchor::UpperCenter);
  auto& list = rows.AddComponent<List>();
  list.cellTemplate = std::move(cellTemplate);
  list.cellParent = &rows;
  SceneObject& loading = engine::AddUiChild(rows, "Loading");
  // The loading notice shares its parent with the cells, so it stays out of the column and covers
  // the rows instead of becoming one of them.
  loading.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  engine::Stretch(loading);
  AddLabel(loading, "LoadingText", "Loading...", 22);
  loading.SetActive(false);
  list.LoadingObject = &loading;
  return list;
}

std::shared_ptr<engine::Prefab> PrizeEntryTemplate() {
  return std::make_shared<engine::Prefab>("ContestPrizeEntry", [](SceneObject& parent) -> SceneObject& {
    SceneObject& row = Box(parent, "ContestPrizeEntry", kWidth, 26);
    engine::AddRow(row, 6.0f).childAlignment = engine::TextAnchor::MiddleCenter;
    auto& entry = row.AddComponent<ContestPrizeEntry>();
    entry.LimitText = &Line(row, "Limit", "", 20, 26, 300);
    entry.AwardText = &Line(row, "Award", "", 20, 26, 300);
    entry.AwardText->color = kGold;
    return row;
  });
}

// The start message and the start button with its entry badge.
StartContestDisplay& BuildStartDisplay(SceneObject& parent) {
  // The message and the button share one area, so the dialog can treat them as a single part. Its
  // height holds the 60 high message, the gap of 6 and the 80 high button, 146 of 150.
  SceneObject& area = Box(parent, "StartContestDisplay", kWidth, 150);
  Column(area, 6.0f, engine::TextAnchor::UpperCenter);
  engine::Text& message = Line(area, "StartMessage", "", 22, 60);
  SceneObject& button = Box(area, "StartContestButton", 300, 80);
  button.AddComponent<engine::Image>().sprite = UiSprite("button_normal");
  button.AddComponent<engine::Button>();
  engine::Text& label = AddLabel(button, "StartLabel", "", 26);
  (void)label;
  SceneObject& badge = engine::AddUiChild(button, "EntryBadge");
  badge.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  engine::RectTransform& badgeRect = engine::UiRect(badge);
  // Both anchors lie on the button's corner at (1, 1), so the badge follows that corner and the
  // size delta below is its full size.
  badgeRect.SetAnchors({1, 1}, {1, 1});
  badgeRect.SetSizeDelta({28, 28});
  badge.AddComponent<engine::Image>().sprite = UiSprite("keno_badge");
  // Added after the button, its label and its badge, so they are already in place when this
  // component is created.
  auto& start = button.AddComponent<StartContestButton>();
  auto& display = area.AddComponent<StartContestDisplay>();
  display.Message = &message;
  display.StartButton = &start;
  return display;
}

// The panel's 1200 units are used up exactly: 1080 of content, a gap of 8, the close button's 72
// and 20 of padding at top and bottom. A change to one of these needs a change to another.
SceneObject& BuildContestDialog(SceneObject& parent) {
  SceneObject& root = AddDialogRoot(parent, "ContestDialog");
  auto& dialog = root.AddComponent<ContestDialog>();
  SceneObject& panel = Panel(root, {680, 1200}, 8.0f);
  SceneObject& content = Box(panel, "Content", kWidth, 1080);
  Column(content, 6.0f, engine::TextAnchor::UpperCenter);
  dialog.Content = &content;
  Line(content, "Title", "TOURNAMENT", 36, 52).color = kGold;
  dialog.GameText = &Line(content, "GameText", "", 24, 34);
  engine::Text& ends = Line(content, "TimeRemaining", "", 22, 30);
  (void)ends;
  // The countdown and the player's score are components on the text objects themselves. The dialog
  // gets no pointer to either.
  ends.Object().AddComponent<ContestTimeRemainingText>().Prefix = "Ends in";
  SceneObject& scoreRow = Row(content, "PlayerScoreRow", 30);
  Line(scoreRow, "PlayerScoreCaption", "Your score:", 22, 30, 200);
  engine::Text& score = Line(scoreRow, "PlayerScore", "", 22, 30, 160);
  score.color = kGold;
  score.Object().AddComponent<PlayerScoreText>().NoScoreText = "-";
  dialog.ContestText = &Line(content, "ContestText", "Play the tournament's hands and climb the standings.", 20, 28);

  SceneObject& tabs = Row(content, "Tabs", 64);
  const std::vector<std::string> names = {"PRIZES", "STANDINGS", "PAST WINNERS"};
  dialog.TabSelected = UiSprite("button_pressed");
  dialog.TabNotSelected = UiSprite("button_normal");
  std::vector<engine::Button*> tabButtons;
  // The order of the names is the order of tabButtons, and the Tabs table further down pairs them
  // with their regions by index. Reordering the names alone would open the wrong region.
  for (const std::string& name : names) {
    engine::Button& tab = AddTextButton(tabs, "Tab_" + name, name, {205, 60});
    // The smaller font is for the longest label, as three tabs of 205 with two gaps of 6 already
    // take 627 of the 640 units.
    if (auto* label = tab.Object().GetComponentInChildren<engine::Text>()) label->fontSize = 22;
    tabButtons.push_back(&tab);
  }

  // Prizes.
  SceneObject& prizesTitle = TitleRow(content, "PrizesTitle", {{"PLACE", 300}, {"PRIZE", 300}});
  SceneObject& prizes = Box(content, "PrizesRegion", kWidth, kRowsPerList * 26.0f);
  Column(prizes, 2.0f, engine::TextAnchor::UpperCenter);
  SceneObject& prizeRows = Box(prizes, "PrizeRows", kWidth, kRowsPerList * 26.0f);
  Column(prizeRows, 2.0f, engine::TextAnchor::UpperCenter);
  auto entryTemplate = PrizeEntryTemplate();
  // One entry is built at once, so the display starts with an entry already placed in the rows'
  // column. The same template is handed over with it for making more.
  SceneObject& firstEntry = entryTemplate->Instantiate(prizeRows);
  auto& prizeDisplay = prizes.AddComponent<ContestPrizeDisplay>();
  prizeDisplay.entryTemplate = entryTemplate;
  prizeDisplay.PrizeEntries.push_back(firstEntry.GetComponent<ContestPrizeEntry>());
  dialog.contestPrizeDisplay = &prizeDisplay;
  // Standings.
  SceneObject& standingsTitle =
      TitleRow(content, "StandingsTitle", {{"RANK", 70}, {"", 24}, {"PLAYER", 250}, {"SCORE", 120}, {"PRIZE", 140}});
  // Each tab's region is 520 high and the content has room for just one of them, yet all three are
  // built active. The layout therefore relies on one region and its heading being shown at a time.
  SceneObject& standings = Box(content, "StandingsRegion", kWidth, kRowsPerList * 26.0f);
  Column(standings, 0.0f, engine::TextAnchor::UpperCenter);
  dialog.contestLeaderboardCurr = &BuildList<UI::ContestLeaderboard>(standings, CellTemplate<UI::ContestLeaderboardCell>("StandingRow"));
  // Past winners.
  SceneObject& pastTitle =
      TitleRow(content, "PastWinnersTitle", {{"RANK", 70}, {"", 24}, {"PLAYER", 250}, {"SCORE", 120}, {"PRIZE", 140}});
  SceneObject& past = Box(content, "PastWinnersRegion", kWidth, kRowsPerList * 26.0f);
  Column(past, 0.0f, engine::TextAnchor::UpperCenter);
  dialog.contestLeaderboardPast =
      &BuildList<UI::ContestWinnerLeaderboard>(past, CellTemplate<UI::ContestWinnerLeaderboardCell>("PastWinnerRow"));

  // Each tab carries its button, its region and its heading row. The heading is a sibling of the
  // region, not a child, so it must be switched separately.
  dialog.Tabs = {{tabButtons[0], &prizes, &prizesTitle},
                 {tabButtons[1], &standings, &standingsTitle},
                 {tabButtons[2], &past, &pastTitle}};

  dialog.StartContestDisplay = &BuildStartDisplay(content);
  // As high as the start area, so that showing one in place of the other leaves the content's
  // height unchanged.
  SceneObject& unavailable = Box(content, "UnavailableContent", kWidth, 150);
  dialog.UnavailableText = &AddLabel(unavailable, "UnavailableText", "", 24);
  dialog.UnavailableContent = &unavailable;

  Close(panel, dialog);
  SceneObject& blocker = engine::AddUiChild(panel, "DefaultBlocker");
  // Kept out of the panel's column, so switching the blocker on covers the panel without moving
  // anything in it.
  blocker.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  engine::Stretch(blocker);
  blocker.SetActive(false);
  dialog.defaultBlockerObject = &blocker;
  BuildConnectionGroups(panel, dialog.connectionHandler);
  return root;
}

SceneObject& BuildContestMenuDialog(SceneObject& parent) {
  SceneObject& root = AddDialogRoot(parent, "ContestMenuDialog");
  auto& dialog = root.AddComponent<ContestMenuDialog>();
  // The panel takes the height of the families the contest's game shows.
  SceneObject& panel = Panel(root, {680, 900}, 10.0f);
  panel.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  SceneObject& logo = Box(panel, "Logo", 400, 120);
  logo.AddComponent<engine::Image>();
  dialog.Logo = &logo.AddComponent<GameLogo>();
  Line(panel, "Title", "CHOOSE A GAME", 30, 44).color = kGold;
  // Two columns, so that a game with every family still leaves each button its height; the grid's
  // own height follows the buttons shown.
  SceneObject& families = Box(panel, "Families", kWidth, -1);
  // The column count is fixed, so buttons fill the grid two by two: five shown families take three
  // rows, 3 * 52 + 2 * 8 = 172 units.
  auto& grid = families.AddComponent<engine::GridLayoutGroup>();
  grid.cellSize = kFamilyButton;
  grid.spacing = {kFamilyGap, kFamilyGap};
  grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = 2;
  grid.childAlignment = engine::TextAnchor::UpperCenter;
  for (int family = 0; family < Paytable::kFamilyTypeCount; ++family) {
    const auto type = static_cast<Paytable::FamilyType>(family);
    const std::string label = Paytable::GetFamilyTypeString(family);
    // A family without a label gets no button, so positions in Games can differ from family
    // numbers. Find an entry by its familyType, not by its index.
    if (label.empty()) continue;
    engine::Button& button = AddTextButton(families, "Family_" + Paytable::FamilyTypeName(type), label, kFamilyButton);
    auto& item = button.Object().AddComponent<PokerGameMenuItem>();
    item.familyType = type;
    // The reference names a component on the button's own object, not a loop variable, so it stays
    // valid after this pass for as long as the button exists.
    button.Object().AddComponent<ButtonBinding>().onClick = [&item] { item.OnPress(); };
    // All families start hidden, and an inactive button takes no cell in the grid, so those
    // switched on close up without holes.
    button.Object().SetActive(false);
    dialog.Games.push_back(&item);
  }
  Close(panel, dialog);
  return root;
}

SceneObject& BuildCashOutDialog(SceneObject& parent) {
  SceneObject& root = AddDialogRoot(parent, "ContestCashOutDialog");
  auto& dialog = root.AddComponent<ContestCashOutDialog>();
  SceneObject& panel = Panel(root, {620, 480}, 12.0f);
  dialog.cashOutEarlyTitle = &Line(panel, "CashOutEarlyTitle", "CASH OUT EARLY?", 32, 50);
  dialog.cashOutEarlyTitle->color = kGold;
  // Only the text is disabled, not its object, so the title's 50 units stay reserved and the lines
  // below don't move when it appears.
  dialog.cashOutEarlyTitle->SetEnabled(false);
  // The width is the panel's 620 less 20 of padding on each side.
  dialog.Win = &Line(panel, "Win", "", 28, 44, 580);
  dialog.Message = &Line(panel, "Message", "", 24, 120, 580);
  SceneObject& buttons = Row(panel, "Buttons", 80, 20);
  dialog.OK = &AddTextButton(buttons, "OK", "OK", {200, 72});
  // The row is passed as parent to put the close button beside OK, not under it.
  Close(buttons, dialog);
  return root;
}

// The panel is sized for everything being shown: heights of 418, nine gaps of 10 and 40 of padding
// make 548 of its 560 units. Another result row of 36 and its gap wouldn't fit.
SceneObject& BuildResultDialog(SceneObject& parent) {
  SceneObject& root = AddDialogRoot(parent, "ContestResultDialog");
  auto& dialog = root.AddComponent<ContestResultDialog>();
  SceneObject& panel = Panel(root, {660, 560}, 10.0f);
  Line(panel, "Title", "TOURNAMENT RESULT", 34, 50).color = kGold;
  dialog.BestScoreMessage = &Line(panel, "BestScoreMessage", "", 26, 40);
  dialog.PositionMessage = &Line(panel, "PositionMessage", "", 26, 40);
  // Here the whole object is switched off, so the line gives up its space and the rest moves up
  // until it is shown.
  dialog.PositionMessage->Object().SetActive(false);
  TitleRow(panel, "ResultTitle", {{"RANK", 120}, {"PLAYER", 320}, {"SCORE", 160}});
  for (int i = 0; i < kResultRows; ++i) {
    SceneObject& row = Row(panel, "Result" + std::to_string(i + 1), 36);
    row.AddComponent<engine::Image>().color = kRowColour;
    auto& result = row.AddComponent<ContestResultDisplay>();
    // The widths 120, 320 and 160 repeat those of the heading row above and must change together
    // with them.
    result.RankText = &Line(row, "Rank", "", 22, 36, 120);
    result.NameText = &Line(row, "Name", "", 22, 36, 320);
    result.ScoreText = &Line(row, "Score", "", 22, 36, 160);
    // Rows start hidden, so a contest with fewer than five results needn't leave empty bars. They
    // are stored from top to bottom, so the index is the place on screen.
    row.SetActive(false);
    dialog.ContestResults.push_back(&result);
  }
  dialog.HighlightColor = {1.0f, 0.85f, 0.2f, 1.0f};
  SceneObject& buttons = Row(panel, "Buttons", 80, 20);
  dialog.PlayAgainButton = &AddTextButton(buttons, "PlayAgainButton", "PLAY AGAIN", {220, 72});
  // This dialog has its own CloseButton field, which differs from the closeButton that the Close
  // helper sets only in its first letter. That is why the helper isn't used here.
  dialog.CloseButton = &AddTextButton(buttons, "ResultCloseButton", "CLOSE", {200, 72});
  return root;
}

// The line is 16 units higher than the font size, so size 40 gives 56 and size 30 gives 46. The
// counter sits on the object of the text it is pointed at.
CreditCounter& Counter(SceneObject& parent, const std::string& name, int size) {
  engine::Text& text = Line(parent, name, "", size, size + 16.0f);
  text.color = kGold;
  auto& counter = text.Object().AddComponent<CreditCounter>();
  counter.counter = &text;
  return counter;
}

SceneObject& BuildRewardDialog(SceneObject& parent) {
  SceneObject& root = AddDialogRoot(parent, "ContestRewardDialog");
  auto& dialog = root.AddComponent<ContestRewardDialog>();
  SceneObject& panel = Panel(root, {640, 520}, 10.0f);
  Line(panel, "Title", "TOURNAMENT PRIZE", 34, 50).color = kGold;
  dialog.RankMessage = &Line(panel, "RankMessage", "", 28, 44);
  dialog.PrizeAwardedText = &Line(panel, "PrizeAwardedText", "You won a prize of", 24, 34);
  dialog.Congratulations = &Line(panel, "Congratulations", "Congratulations!", 30, 44);
  dialog.WinCounter = &Counter(panel, "WinCounter", 40);
  dialog.RollupCounter = &Counter(panel, "RollupCounter", 30);
  dialog.ErrorMessage = &Line(panel, "ErrorMessage", "", 22, 32);
  dialog.ErrorMessage->color = {1.0f, 0.4f, 0.4f, 1.0f};
  dialog.ClaimButton = &AddTextButton(panel, "ClaimButton", "CLAIM", {240, 80});
  Close(panel, dialog);
  // A tap anywhere during the count skips to its end.
  SceneObject& skip = engine::AddUiChild(root, "SkipRollUpArea");
  skip.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  engine::Stretch(skip);
  // Fully transparent, so the area shows nothing while the button still has an image over its full
  // size.
  skip.AddComponent<engine::Image>().color = {0, 0, 0, 0};
  dialog.SkipRollUpArea = &skip.AddComponent<engine::Button>();
  SceneObject& audio = engine::AddUiChild(root, "RewardAudio");
  // The count and its end have a source each, so the closing sound can start without replacing the
  // clip of the running one.
  dialog.RollupAudio = &audio.AddComponent<engine::AudioSource>();
  dialog.RollupAudio->clip = Clip("rollup");
  // The count can last any time, so its clip repeats until it is stopped. The end clip isn't set
  // to loop.
  dialog.RollupAudio->loop = true;
  dialog.RollupEndAudio = &audio.AddComponent<engine::AudioSource>();
  dialog.RollupEndAudio->clip = Clip("rollup_complete");
  return root;
}

SceneObject& BuildRoyalFlushClubDialog(SceneObject& parent) {
  SceneObject& root = AddDialogRoot(parent, "RoyalFlushClubDialog");
  auto& dialog = root.AddComponent<RoyalFlushClubDialog>();
  // The root carries two components, but the pointers set below all go to the club dialog.
  root.AddComponent<UI::RoyalFlushDialog>();
  SceneObject& panel = Panel(root, {680, 1000}, 8.0f);
  Line(panel, "Title", "ROYAL FLUSH CLUB", 36, 52).color = kGold;
  TitleRow(panel, "ClubTitle", {{"", 24}, {"PLAYER", 220}, {"GAME", 170}, {"WON", 110}, {"WHEN", 110}});
  SceneObject& board = Box(panel, "RoyalFlushBoard", kWidth, kRowsPerList * 26.0f);
  Column(board, 0.0f, engine::TextAnchor::UpperCenter);
  // These rows have a game, winnings and a time in place of rank, score and prize, so the shared
  // cell template doesn't fit and the fields are wired by hand.
  auto cell = std::make_shared<engine::Prefab>("RoyalFlushRow", [](SceneObject& rows) -> SceneObject& {
    SceneObject& row = Box(rows, "RoyalFlushRow", kWidth, 24);
    row.AddComponent<engine::Image>().color = kRowColour;
    engine::AddRow(row, 6.0f).childAlignment = engine::TextAnchor::MiddleCenter;
    SceneObject& face = Box(row, "Picture", 24, 24);
    auto& picture = face.AddComponent<engine::Image>();
    picture.sprite = UiSprite("button_normal");
    auto& club = row.AddComponent<UI::RoyalFlushLeaderBoardCell>();
    club.profilePicture = &picture;
    club.displayName = &Line(row, "Name", "Player", 18, 24, 220);
    club.game = &Line(row, "Game", "", 18, 24, 170);
    club.winnings = &Line(row, "Winnings", "", 18, 24, 110);
    club.winnings->color = kGold;
    club.time = &Line(row, "When", "", 18, 24, 110);
    return row;
  });
  dialog.royalFlushLeaderboard = &BuildList<UI::RoyalFlushLeaderboard>(board, cell);
  // The region is stored apart from the list inside it, so the dialog can switch the whole board.
  dialog.leaderboard = &board;
  SceneObject& login = Box(panel, "FacebookLogin", kWidth, 110);
  Column(login, 4.0f, engine::TextAnchor::UpperCenter);
  Line(login, "LoginText", "Sign in with Facebook to join the club.", 22, 30);
  AddTextButton(login, "FacebookLoginButton", "SIGN IN", {240, 70});
  // The pointer is to the area around the text and the button, not to the button, so both appear
  // and vanish together.
  dialog.loginButton = &login;
  Close(panel, dialog);
  // A child of the board, so it dims only the list and leaves the login area and the close button
  // uncovered. It also disappears whenever the board is hidden.
  SceneObject& blocker = engine::AddUiChild(board, "DefaultBlocker");
  blocker.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  engine::Stretch(blocker);
  blocker.AddComponent<engine::Image>().color = {0, 0, 0, 0.5f};
  blocker.SetActive(false);
  dialog.defaultBlockerObject = &blocker;
  BuildConnectionGroups(panel, dialog.connectionHandler);
  return root;
}

}  // namespace

// Stores the builders without running them, so no dialog exists until its template is
// instantiated. Each name here equals the name its builder gives the root, and the two should be
// changed together.
void RegisterContestDialogTemplates() {
  engine::Prefab::Register("ContestDialog", BuildContestDialog);
  engine::Prefab::Register("ContestMenuDialog", BuildContestMenuDialog);
  engine::Prefab::Register("ContestCashOutDialog", BuildCashOutDialog);
  engine::Prefab::Register("ContestResultDialog", BuildResultDialog);
  engine::Prefab::Register("ContestRewardDialog", BuildRewardDialog);
  engine::Prefab::Register("RoyalFlushClubDialog", BuildRoyalFlushClubDialog);
}

}  // namespace scenes

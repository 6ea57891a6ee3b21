#include "scenes/varnel_screens.h"

#include <array>
#include <memory>
#include <string>

#include "engine/content.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/layout_fitting.h"
#include "engine/layout_group.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "poker/core/paytable_values.h"
#include "poker/round/dynamic_hand_resizer.h"
#include "poker/games/multihand/vl_bonus_controller.h"
#include "poker/games/multihand/vl_bonus_streak.h"
#include "poker/games/multihand/vl_bonus_streak_views.h"
#include "poker/games/multihand/vl_hand_multiplier.h"
#include "poker/games/multihand/vl_multiplier_mapping.h"
#include "poker/games/multihand/vl_multiplier_queue.h"
#include "poker/games/multihand/vl_round.h"
#include "poker/games/multihand/vl_tables.h"
#include "poker/games/multihand/vl_tablet_layout.h"
#include "scenes/game_types.h"
#include "scenes/poker_family_parts.h"
#include "scenes/screen_widgets.h"
#include "scenes/see_pays_dialog_template.h"
#include "shell/log_manager.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vector2;

constexpr int kLargestMultiplier = 12;
constexpr float kTokenSize = 40.0f;
// The multiplier table beside the pay grid: as many rows as the grid, at its row height.
constexpr float kMultiplierRowHeight = 19.0f;
constexpr int kMultiplierRows = 13;
// The five-hand screen's wordmark, which tablets trade for room for the hands: at least what
// the main hand grows by on the widest tablet.
constexpr float kBrandingHeight = 88.0f;
constexpr float kTabletRowSpacing = 8.0f;

std::shared_ptr<const engine::Sprite> VarnelSprite(const std::string& name) { return FolderSprite("varnel", name); }


SceneObject& AddPicture(SceneObject& parent, const std::string& name, Vector2 anchor, Vector2 size, Vector2 position) {
  SceneObject& object = AddFloatingImage(parent, name, anchor, size);
  engine::UiRect(object).SetAnchoredPosition(position);
  object.GetComponent<engine::Image>()->SetEnabled(false);
  return object;
}

// A small hand's multiplier views and the hidden filler of their width.
struct SmallHandViews {
  SceneObject* views = nullptr;
  SceneObject* blank = nullptr;
};

// A small hand in the shape its tablet layout reads: the cards in "GRP_Cards", which the hand
// sizes to and which places them by anchors, the result strip as "GRP_Indicators", and the
// multiplier views after the cards with a hidden filler of their width, "OBJ_Blank", that
// centres a lone hand.
SmallHandViews ShapeSmallHand(const HandPieces& hand) {
  SceneObject& handObject = *hand.object;
  auto* handRow = handObject.GetComponent<engine::HorizontalLayoutGroup>();
  SceneObject& cards = engine::AddUiChild(handObject, "GRP_Cards");
  cards.SetSiblingIndex(0);
  auto& row = engine::AddRow(cards, handRow ? handRow->spacing : 0.0f);
  row.childControlHeight = true;
  row.childForceExpandHeight = true;
  cards.AddComponent<engine::ContentSizeFitter>().horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  engine::RectTransform& cardsRect = engine::UiRect(cards);
  cardsRect.SetAnchors({0.5f, 0}, {0.5f, 1});
  // The result strip keeps the room below the cards.
  cardsRect.SetOffsetMin({0, handRow ? static_cast<float>(handRow->padding.bottom) : 0.0f});
  cardsRect.SetOffsetMax({0, 0});
  if (handRow) handRow->SetEnabled(false);
  handObject.AddComponent<engine::LayoutSizesOf>().source = &cardsRect;
  handObject.AddComponent<engine::LayoutElement>();

  // Inside the group the cards drop the hand's prefix.
  const std::size_t prefix = handObject.Name().size();
  for (SceneObject* card : hand.cards) {
    card->SetName(card->Name().substr(prefix));
    card->SetParent(&cards);
    // Cards take the whole height of a taller row.
    if (auto* element = card->GetComponent<engine::LayoutElement>()) element->flexibleHeight = 1;
  }
  if (hand.result) hand.result->SetName("GRP_Indicators");
  SceneObject& views = engine::AddUiChild(cards, "HandMultiplier");
  SceneObject& blank = engine::AddUiChild(cards, "OBJ_Blank");
  blank.SetActive(false);
  // Sized by their pictures, not by a layout element of their own, so a wider card slot does
  // not widen them.
  views.AddComponent<engine::LayoutSizesOf>();
  blank.AddComponent<engine::LayoutSizesOf>();
  return {&views, &blank};
}

// The pictures of a small hand's views, "GRP_Container": a fixed size, which the tablet layout
// scales to its rows.
SceneObject& AddViewsContainer(const HandPieces& hand, const SmallHandViews& small, Vector2 size, Vector2 pivot) {
  SceneObject& container = engine::AddUiChild(*small.views, "GRP_Container");
  engine::RectTransform& rect = engine::UiRect(container);
  rect.SetAnchors({0.5f, pivot.y}, {0.5f, pivot.y});
  rect.SetPivot(pivot);
  rect.SetSizeDelta(size);
  container.AddComponent<engine::LayoutElement>().preferredWidth = size.x;
  for (SceneObject* sized : {small.views, small.blank}) sized->GetComponent<engine::LayoutSizesOf>()->source = &rect;
  // The result strip ends where the views begin: the pictures are taller than a phone's row and
  // reach into the strips of the rows beside it, whose win sits at the right end.
  if (hand.result) {
    const auto* cardsRow = small.views->Parent() ? small.views->Parent()->GetComponent<engine::HorizontalLayoutGroup>() : nullptr;
    engine::RectTransform& strip = engine::UiRect(*hand.result);
    strip.SetPivot({0.0f, strip.Pivot().y});
    strip.SetSizeDelta({-(size.x + (cardsRow ? cardsRow->spacing : 0.0f)), strip.SizeDelta().y});
    strip.SetAnchoredPosition({0.0f, strip.AnchoredPosition().y});
  }
  return container;
}

// The hand's multiplier views beside its cards: the current multiplier over the hand's right
// end, the next one below it, which slides up at the deal, and the next-hand marker.
void AddHandMultiplierViews(const HandPieces& hand, bool main) {
  SceneObject& handObject = *hand.object;
  const float size = main ? 64.0f : kTokenSize;
  const std::string prefix = handObject.Name();
  const SmallHandViews small = main ? SmallHandViews{&engine::AddUiChild(handObject, "HandMultiplier"), nullptr}
                                    : ShapeSmallHand(hand);
  SceneObject& views = *small.views;
  if (main) {
    views.AddComponent<engine::LayoutElement>().ignoreLayout = true;
    engine::RectTransform& rect = engine::UiRect(views);
    rect.SetAnchors({1, 0.5f}, {1, 0.5f});
    rect.SetSizeDelta({size, 2 * size});
    rect.SetAnchoredPosition({size * 0.3f, 0});
  }
  SceneObject& pictures = main ? views : AddViewsContainer(hand, small, {size, 2 * size}, {0.5f, 0.5f});
  auto& config = views.AddComponent<VLMultiplierSliderConfig>();
  config.YMove = size;
  config.Duration = 0.3f;
  auto& view = views.AddComponent<VLHandMultiplier>();
  SceneObject& current = AddPicture(pictures, prefix + "Current", {0.5f, 0.75f}, {size, size}, {0, 0});
  current.AddComponent<VLCurrentMultiplier>();
  SceneObject& next = AddPicture(pictures, prefix + "Next", {0.5f, 0.25f}, {size * 0.8f, size * 0.8f}, {0, 0});
  next.AddComponent<VLMultiplierSlider>();
  SceneObject& marker = AddPicture(pictures, prefix + "NextHand", {0.5f, 0.0f}, {size, size * 0.4f}, {0, -size * 0.2f});
  marker.GetComponent<engine::Image>()->sprite = VarnelSprite("next_hand");
  view.NextHandImage = &marker.AddComponent<VLNextHandImage>();
  view.Awake();
  handObject.AddComponent<VLHandMultiplierController>().HandMultipliers = {&view};
}

// The streak column: slot 0 over the hand's right end, the queue of five above it.
void AddStreakViews(const HandPieces& hand, bool main) {
  SceneObject& handObject = *hand.object;
  auto* queuePointer = handObject.GetComponent<VLBonusStreakMultiplierQueue>();
  if (!queuePointer) return;
  VLBonusStreakMultiplierQueue& queue = *queuePointer;
  const float size = main ? 56.0f : 30.0f;
  const std::string prefix = handObject.Name();
  const SmallHandViews small = main ? SmallHandViews{&engine::AddUiChild(handObject, "HandMultiplier"), nullptr}
                                    : ShapeSmallHand(hand);
  SceneObject& column = *small.views;
  if (main) {
    column.AddComponent<engine::LayoutElement>().ignoreLayout = true;
    engine::RectTransform& rect = engine::UiRect(column);
    rect.SetAnchors({1, 0}, {1, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({size, size * 3});
    rect.SetAnchoredPosition({size * 0.4f, 0});
  }
  SceneObject& pictures = main ? column : AddViewsContainer(hand, small, {size, size * 3}, {0.5f, 0.0f});
  for (int order = 0; order < VLBonusStreakMultiplierQueue::kSlots; ++order) {
    const float tokenSize = order == 0 ? size : size * 0.5f;
    const float y = order == 0 ? size * 0.5f : size + (order - 0.5f) * size * 0.45f;
    SceneObject& token = AddPicture(pictures, prefix + "Token" + std::to_string(order), {0.5f, 0}, {tokenSize, tokenSize},
                                    {0, y});
    auto& slider = token.AddComponent<VLBonusStreakMultiplierSlider>();
    slider.order = order;
    queue.sliders.push_back(&slider);
  }
  SceneObject& marker = AddPicture(pictures, prefix + "NextHand", {0.5f, 1}, {size, size * 0.4f}, {0, size * 0.2f});
  marker.GetComponent<engine::Image>()->sprite = VarnelSprite("next_hand");
  auto& view = column.AddComponent<VLBonusStreakHandMultiplier>();
  view.NextHandImage = &marker.AddComponent<VLNextHandImage>();
  view.queuedMultipliers = &queue;
  view.Awake();
  handObject.AddComponent<VLBonusStreakHandMultiplierController>().HandMultipliers = &view;
}

GameAudio& AddVarnelAudio(SceneObject& object) {
  auto& audio = object.AddComponent<VLAudioController>();
  audio.MultiplierLow = Clip("bet_2");
  audio.MultiplierMed = Clip("bet_4");
  audio.MultiplierHigh = Clip("glm_multiplier_land");
  return audio;
}

// The status line over the title: whether the multipliers are earned this round.
SceneObject& AddStatusLine(const PokerScreenParts& parts, const std::string& name) {
  SceneObject& status = engine::AddUiChild(parts.title, name);
  status.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  engine::RectTransform& rect = engine::UiRect(status);
  rect.SetAnchors({0, 0}, {1, 0});
  rect.SetPivot({0.5f, 1});
  rect.SetSizeDelta({0, 24});
  AddText(status, "", 18);
  return status;
}

// The multiplier column beside the pay grid: each paying result and the multiplier it earns.
void AddMultiplierTableRows(SceneObject& grid, VLSingleMultiplierTable& table) {
  SceneObject& column = engine::AddUiChild(grid, "VLMultiplierTable");
  engine::AddPreferredSize(column, 200.0f, -1.0f);
  column.AddComponent<engine::Image>().color = engine::Color{0.1f, 0.02f, 0.2f, 0.85f};
  SceneObject& rows = engine::AddUiChild(column, "VLMultiplierRows");
  engine::RectTransform& rowsRect = engine::UiRect(rows);
  // A fixed height, so the rows fit it before the first layout pass too.
  rowsRect.SetAnchors({0, 1}, {1, 1});
  rowsRect.SetPivot({0.5f, 1});
  rowsRect.SetSizeDelta({-12, kMultiplierRowHeight * kMultiplierRows});
  rowsRect.SetAnchoredPosition({0, -8});
  table.RowParent = &rows;
  const auto addTemplate = [&column](const std::string& name, engine::TextAnchor alignment) -> SceneObject& {
    SceneObject& text = engine::AddUiChild(column, name);
    engine::UiRect(text).SetSizeDelta({0, kMultiplierRowHeight});
    AddText(text, "", 14, alignment).horizontalOverflow = engine::Text::Overflow::Overflow;
    text.AddComponent<engine::LayoutElement>().ignoreLayout = true;
    text.SetActive(false);
    return text;
  };
  table.EvalTextTemplate = &addTemplate("VLMultiplierEvalTemplate", engine::TextAnchor::MiddleLeft);
  table.ValTextTemplate = &addTemplate("VLMultiplierValueTemplate", engine::TextAnchor::MiddleRight);
}

// The phone hand area "OtherHands" moves into "HandsArea", which takes its place in the table's
// column, so that a tablet's hands can stand in the same room once the phone's are hidden.
SceneObject* WrapOtherHands(SceneObject& otherHands) {
  SceneObject* column = otherHands.Parent();
  if (!column) return nullptr;
  SceneObject& area = engine::AddUiChild(*column, "HandsArea");
  area.SetSiblingIndex(otherHands.SiblingIndex());
  // The room the phone area took: all the column's spare height.
  engine::LayoutElement& element = engine::AddPreferredSize(area, kPortraitContentWidth, 0.0f);
  element.minHeight = 0;
  element.flexibleHeight = 1;
  auto& layout = Column(area, kTabletRowSpacing, engine::TextAnchor::LowerCenter);
  layout.childControlWidth = layout.childControlHeight = true;
  layout.childForceExpandWidth = true;
  layout.childForceExpandHeight = false;
  otherHands.SetParent(&area);
  return &area;
}

// Tablets see this resizer's hand groups and reference object; it sizes nothing (the phone area
// keeps its own resizer).
DynamicHandResizer& AddTabletHandGroups(SceneObject& object, engine::RectTransform& reference) {
  auto& groups = object.AddComponent<DynamicHandResizer>();
  groups.referenceTransform = &reference;
  return groups;
}

// The five-hand wordmark over the other hands; a tablet hides it and gives its room to them.
void AddFiveHandTablet(VLPokerFiveHandTabletLayoutController& layout, SceneObject& area, SceneObject& otherHands,
                       const std::string& wordmark) {
  SceneObject& branding = engine::AddUiChild(area, "VLBranding");
  branding.SetSiblingIndex(0);
  engine::LayoutElement& element = engine::AddPreferredSize(branding, kPortraitContentWidth, kBrandingHeight);
  element.minHeight = kBrandingHeight;
  element.flexibleHeight = 0;
  SceneObject& logo = engine::AddUiChild(branding, "VLBrandingLogo");
  engine::Stretch(logo);
  AddText(logo, wordmark, 44).color = engine::Color{1, 0.85f, 0.2f, 1};
  layout.brandingLayoutElement = &element;
  layout.dynamicHandResizer = &AddTabletHandGroups(branding, engine::UiRect(logo));
  // The rows keep the height they were given; the wordmark's room takes them in.
  if (auto* rows = otherHands.GetComponent<engine::LayoutElement>()) rows->minHeight = rows->preferredHeight = -1;
}

// The ten-hand rows of the tablet: two mirrored hands a row, the highest hands at the top as on
// the phone. The rows stand in a block that shrinks to fit the hands' room.
void AddTenHandTablet(VLPokerTenHandTabletLayoutManager& layout, SceneObject& area, SceneObject& otherHands,
                      const std::vector<HandPieces>& built) {
  // The highest hand first: the tablet's rows run top down and right to left, mirroring the
  // phone's rows.
  std::vector<SceneObject*> groups;
  for (auto hand = built.rbegin(); hand != built.rend(); ++hand)
    if (hand->object) groups.push_back(hand->object);

  SceneObject& tablet = engine::AddUiChild(area, "HandsTablet");
  tablet.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  engine::Stretch(tablet);
  SceneObject& block = engine::AddUiChild(tablet, "HandsTabletRows");
  engine::RectTransform& blockRect = engine::UiRect(block);
  blockRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  auto& rows = Column(block, kTabletRowSpacing, engine::TextAnchor::MiddleCenter);
  rows.childControlHeight = true;
  rows.childControlWidth = false;
  rows.childForceExpandWidth = rows.childForceExpandHeight = false;
  auto& fitter = block.AddComponent<engine::ContentSizeFitter>();
  fitter.horizontalFit = fitter.verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  block.AddComponent<engine::ScaleToFitParent>();

  auto& resizer = AddTabletHandGroups(tablet, engine::UiRect(otherHands));
  for (SceneObject* group : groups) resizer.groupElements.push_back(group->GetComponent<engine::LayoutElement>());
  for (std::size_t r = 0; r < (groups.size() + 1) / 2; ++r) {
    SceneObject& row = engine::AddUiChild(block, "HandsTabletRow" + std::to_string(r));
    auto& rowLayout = row.AddComponent<engine::HorizontalLayoutGroup>();
    rowLayout.spacing = kTabletRowSpacing;
    // Full rows take the main hand's width; a lone hand's row takes its hand's.
    if (2 * r + 1 == groups.size())
      row.AddComponent<engine::ContentSizeFitter>().horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    row.SetActive(false);
    layout.handsTabletRowTransforms.push_back(row.Rect());
  }
  layout.handsMobileContentTransform = otherHands.Rect();
  layout.handsTabletContentTransform = &blockRect;
  layout.dynamicHandResizer = &resizer;
}

// What the family's tablet layouts read: the stretched background, the feature strip, and on
// the five- and ten-hand screens their own parts.
void AddTabletParts(const PokerScreenParts& parts, SceneObject& featureStrip, const std::string& wordmark) {
  auto* layout = parts.canvas.GetComponent<VLPokerTabletLayoutManager>();
  if (!layout) return;
  if (SceneObject* background = parts.pieces.table.background) layout->slicedBackgroundTransform = background->Rect();
  layout->featureContentTransform = featureStrip.Rect();
  auto* five = dynamic_cast<VLPokerFiveHandTabletLayoutController*>(layout);
  auto* ten = dynamic_cast<VLPokerTenHandTabletLayoutManager*>(layout);
  if (!five && !ten) return;
  if (!parts.pieces.otherHands.area) return;
  SceneObject& otherHands = *parts.pieces.otherHands.area;
  SceneObject* area = WrapOtherHands(otherHands);
  if (!area) return;
  if (five) AddFiveHandTablet(*five, *area, otherHands, wordmark);
  if (ten) AddTenHandTablet(*ten, *area, otherHands, parts.pieces.otherHands.built);
}

void AddVarnelController(const PokerScreenParts& parts) {
  SceneObject& object = parts.game.AddChild("VLController");
  AddVarnelMultiplierSprites(object);
  object.AddComponent<VLSingleMultiplierMapping>();
  object.AddComponent<VLSingleBonusController>();

  SceneObject& status = AddStatusLine(parts, "VLStatus");
  auto& table = status.AddComponent<VLSingleMultiplierTable>();
  table.StatusText = status.GetComponent<engine::Text>();
  if (SceneObject* grid = parts.pieces.payGrid.grid) AddMultiplierTableRows(*grid, table);
  table.BonusEnabledText = "NEXT-HAND MULTIPLIERS ON";
  table.BonusDisabledText = "BET MAX FOR NEXT-HAND MULTIPLIERS";
  table.ActiveTextColor = engine::Color{1, 0.85f, 0.2f, 1};
  table.InactiveTextColor = engine::Color{0.6f, 0.6f, 0.6f, 1};
  status.AddComponent<VLBonusBox>();
  AddSeePaysButton(status);
  AddTabletParts(parts, status, "VARNEL POKER");
}

void AddBonusStreakController(const PokerScreenParts& parts) {
  SceneObject& object = parts.game.AddChild("VLBonusStreakController");
  AddVarnelMultiplierSprites(object);
  if (parts.screen.hands >= 10)
    object.AddComponent<VLBonusStreakTenMultiplierMapping>();
  else if (parts.screen.hands >= 5)
    object.AddComponent<VLBonusStreakFiveMultiplierMapping>();
  else
    object.AddComponent<VLBonusStreakTripleMultiplierMapping>();
  object.AddComponent<VLBonusStreakController>();

  SceneObject& box = AddStatusLine(parts, "VLBonusBox");
  SceneObject& on = engine::AddUiChild(box, "VLBonusBoxEnabled");
  engine::Stretch(on);
  AddText(on, "BONUS STREAK ON", 18);
  SceneObject& off = engine::AddUiChild(box, "VLBonusBoxDisabled");
  engine::Stretch(off);
  AddText(off, "BET MAX FOR THE BONUS STREAK", 18);
  auto& bonusBox = box.AddComponent<VLBonusStreakBonusBox>();
  bonusBox.enabledImage = &on;
  bonusBox.disabledImage = &off;
  bonusBox.disabledText = &off;
  AddSeePaysButton(box);
  AddTabletParts(parts, box, "VARNEL BONUS STREAK");
}

// The tablet layout of each hand count.
template <typename Layout>
PokerTabletLayoutManager& AddTabletLayout(SceneObject& canvas) {
  return canvas.AddComponent<Layout>();
}

PokerFamily VarnelFamily() {
  PokerFamily family = PlainPokerFamily();
  family.sceneBase = GameName(Game::VL);
  family.addAudio = AddVarnelAudio;
  family.addHand = [](SceneObject& o) -> Hands::Hand& {
    // The queue first, so the hand finds it when it is created.
    o.AddComponent<VLMultiplierQueue>();
    return o.AddComponent<VLHand>();
  };
  family.addHandParts = AddHandMultiplierViews;
  family.addBetManager = [](SceneObject& o, const PokerScreen& s) -> BetManager& { return AddBets<VLHandBetManager>(o, s, 0); };
  family.addStates = RoundStates<VLIdle>;
  family.addPaytables = [](SceneObject& holder, const BetLimits* limits) { return VarnelGameTypes(holder, limits, true); };
  family.addTabletLayout = AddTabletLayout<VLPokerTabletLayoutManager>;
  family.addPayTable = [](SceneObject& o) -> GameSeePaysTable& { return o.AddComponent<VLSeePaysTable>(); };
  family.payColumns = 3;
  family.addExtras = AddVarnelController;
  return family;
}

PokerFamily BonusStreakFamily() {
  PokerFamily family = VarnelFamily();
  family.sceneBase = GameName(Game::VLBonusStreak);
  family.addHand = [](SceneObject& o) -> Hands::Hand& {
    o.AddComponent<VLBonusStreakMultiplierQueue>();
    return o.AddComponent<VLBonusStreakHand>();
  };
  family.addHandParts = AddStreakViews;
  family.addPaytables = [](SceneObject& holder, const BetLimits* limits) { return VarnelGameTypes(holder, limits, false); };
  family.addExtras = AddBonusStreakController;
  return family;
}

// The five- and ten-hand screens re-lay their own way on tablets.
PokerFamily WithTabletLayout(PokerFamily family, int hands) {
  if (hands >= 10)
    family.addTabletLayout = AddTabletLayout<VLPokerTenHandTabletLayoutManager>;
  else if (hands >= 5)
    family.addTabletLayout = AddTabletLayout<VLPokerFiveHandTabletLayoutController>;
  return family;
}

constexpr std::array<int, 3> kHandCounts{3, 5, 10};

// One description a hand count, so each screen takes its own tablet layout.
std::vector<PokerFamily> ByHandCount(PokerFamily (*make)()) {
  std::vector<PokerFamily> families;
  for (int hands : kHandCounts) families.push_back(WithTabletLayout(make(), hands));
  return families;
}

// The three-, five- and ten-hand screens, each with the description of its hand count.
std::vector<PokerScreen> MultiHandScreens(Game game, const std::vector<PokerFamily>& families) {
  std::vector<PokerScreen> screens;
  for (std::size_t i = 0; i < families.size(); ++i)
    for (const PokerScreen& screen : FamilyScreens(game, families[i]))
      if (screen.hands == kHandCounts[i]) screens.push_back(screen);
  return screens;
}


const std::vector<PokerFamily>& VarnelFamilies() {
  static const std::vector<PokerFamily> families = ByHandCount(VarnelFamily);
  return families;
}

const std::vector<PokerFamily>& BonusStreakFamilies() {
  static const std::vector<PokerFamily> families = ByHandCount(BonusStreakFamily);
  return families;
}

}  // namespace

// The pay schedules whose rows the multiplier lists cover: the first eight game types and the
// kings-or-better joker game; the twelve-row deuces schedule is longer than its list.
std::vector<GameTypeConfig> VarnelGameTypes(SceneObject& holder, const BetLimits* betLimits, bool withJoker) {
  std::vector<GameTypeConfig> configs;
  for (const GameTypeFamilies& type : BuiltInGameTypes()) {
    const bool covered = type.familyType <= Paytable::DeucesWildBonus || (withJoker && type.familyType == Paytable::JokerPokerKB);
    if (!covered) continue;
    GameTypeConfig config{type.familyType, {}};
    for (Paytable::Family family : type.families) {
      if (family == Paytable::F189SF1) continue;
      auto& paytable = holder.AddChild(Paytable::GetFamilyName(family)).AddComponent<Paytable>();
      if (!PaytableValues::FillPaytable(paytable, family)) {
        LogManager::LogError("No pay schedule for " + Paytable::GetFamilyName(family));
        continue;
      }
      paytable.betLimits = betLimits;
      config.paytables.push_back(&paytable);
    }
    if (!config.paytables.empty()) configs.push_back(std::move(config));
  }
  return configs;
}

void AddVarnelMultiplierSprites(SceneObject& object) {
  auto& sprites = object.AddComponent<VLMultiplierSprites>();
  for (int value = 2; value <= kLargestMultiplier; ++value) {
    sprites.Active.push_back(VarnelSprite("multiplier_" + std::to_string(value) + "_active"));
    sprites.Next.push_back(VarnelSprite("multiplier_" + std::to_string(value) + "_next"));
    sprites.Inactive.push_back(VarnelSprite("multiplier_" + std::to_string(value) + "_inactive"));
  }
}

const PokerFamily& VarnelPokerFamily() { return VarnelFamilies().front(); }

const PokerFamily& VarnelBonusStreakPokerFamily() { return BonusStreakFamilies().front(); }

std::vector<PokerScreen> VarnelScreens() { return MultiHandScreens(Game::VL, VarnelFamilies()); }

std::vector<PokerScreen> VarnelBonusStreakScreens() {
  return MultiHandScreens(Game::VLBonusStreak, BonusStreakFamilies());
}

}  // namespace scenes

#include "engine/layout_element.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "keno/engine/keno_bet_manager.h"
#include "keno/engine/keno_states.h"
#include "keno/games/eight_card_keno_bet_manager.h"
#include "keno/games/vl_keno_audio.h"
#include "keno/games/vl_keno_cards_controller.h"
#include "keno/games/vl_keno_draw.h"
#include "keno/games/vl_keno_game.h"
#include "keno/games/vl_keno_paytable_board.h"
#include "scenes/keno_title_screen.h"
#include "scenes/multiplier_keno_screens.h"
#include "scenes/screen_widgets.h"

namespace scenes {
namespace {

using engine::SceneObject;

// The award table covers 0 to 8 picks and bets of 0 to 10.
constexpr int kMaximumPicks = kVLKenoMaximumPicks;
constexpr KenoPaytable::Key kPaytable = kVLKenoPaytable;

std::vector<State*> VarnelStates(SceneObject& states) {
  return {&states.AddChild("Pick").AddComponent<State::Pick>(), &states.AddChild("Draw").AddComponent<VLKenoDraw>(),
          &states.AddChild("Rollup").AddComponent<State::Rollup>()};
}

template <typename Game>
KenoGame& AddVarnelGame(SceneObject& object) {
  auto& game = object.AddComponent<Game>();
  game.maximumPicks = kMaximumPicks;
  return game;
}

KenoGameAudio& AddVarnelAudio(SceneObject& object) {
  auto& audio = object.AddComponent<VLKenoAudio>();
  audio.multiLow = Clip("bet_2");
  audio.multiMedium = Clip("bet_4");
  audio.multiHigh = Clip("glm_multiplier_land");
  return audio;
}

// A label over the row's right end, out of its layout.
engine::Text& AddMultiplierLabel(SceneObject& row, const char* name, float right, float width) {
  SceneObject& object = engine::AddUiChild(row, name);
  object.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  engine::RectTransform& rect = engine::UiRect(object);
  rect.SetAnchors({1, 0}, {1, 1});
  rect.SetPivot({1, 0.5f});
  rect.SetSizeDelta({width, 0});
  rect.SetAnchoredPosition({-right, 0});
  engine::Text& text = AddText(object, "", 14);
  text.color = VLMultiplierColourGradients::Yellow;
  return text;
}

// The next-game caption, the next multiplier under it and the current one at the row's end.
void AddMultiplierLabels(SceneObject& row, VLMultiplierRowLabels& labels) {
  labels.currMulti = &AddMultiplierLabel(row, "CurrMulti", 0.0f, 40.0f);
  engine::Text& caption = AddMultiplierLabel(row, "NextGame", 84.0f, 44.0f);
  caption.SetText("NEXT");
  caption.fontSize = 10;
  labels.nextGame = &caption.Object();
  labels.nextMulti = &AddMultiplierLabel(row, "NextMulti", 44.0f, 40.0f);
}

KenoPaytableBoardOverviewRow& AddVarnelSummaryRow(SceneObject& object) {
  auto& row = object.AddComponent<VLKenoPaytableBoardOverviewRow>();
  AddMultiplierLabels(object, row);
  return row;
}

EightCardKenoPaytableBoardRow& AddVarnelCardRow(SceneObject& object) {
  auto& row = object.AddComponent<VLOmbriskPaytableBoardOverviewRow>();
  AddMultiplierLabels(object, row);
  return row;
}

KenoCardsController& AddVarnelCards(SceneObject& object) { return object.AddComponent<VLKenoCardsController>(); }

template <typename Game>
KenoTitleScreen VarnelTitle(const char* name, ::Game game) {
  KenoTitleScreen title;
  title.title = name;
  title.game = game;
  title.paytable = kPaytable;
  title.addGame = AddVarnelGame<Game>;
  title.addCardsController = AddVarnelCards;
  title.addStates = VarnelStates;
  title.addAudio = AddVarnelAudio;
  return title;
}

}  // namespace

void BuildVLKenoScreen(engine::Scene& scene) {
  KenoTitleScreen title = VarnelTitle<VLKenoGame>("VARNEL KENO", Game::VLKeno);
  title.addBetManager = [](SceneObject& object) -> KenoBetManager& {
    auto& bets = object.AddComponent<KenoBetManager>();
    bets.maxBet = 8;
    return bets;
  };
  title.addPaytable = [](SceneObject& object) -> MultiKenoPaytableBoard& {
    return object.AddComponent<VLKenoPaytableBoard>();
  };
  title.addOverviewRow = AddVarnelSummaryRow;
  title.addParts = [](SceneObject& game, SceneObject&) { game.AddComponent<VLMultiplierColourGradients>(); };
  BuildKenoTitleScreen(scene, KenoBaseScreen::VarnelFourCard, title);
}

void BuildFourCardVLKenoScreen(engine::Scene& scene) {
  KenoTitleScreen title = VarnelTitle<VLOmbriskGame>("FOUR CARD VARNEL", Game::FourCardVLKeno);
  title.addPaytable = [](SceneObject& object) -> MultiKenoPaytableBoard& {
    return object.AddComponent<VLOmbriskPaytableBoard>();
  };
  title.addCardRow = AddVarnelCardRow;
  BuildKenoTitleScreen(scene, KenoBaseScreen::Star, title);
}

}  // namespace scenes

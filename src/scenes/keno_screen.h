#pragma once

namespace engine {
class Scene;
}  // namespace engine

namespace scenes {

// The single-card keno screen's scene name, which is also its game's name.
inline constexpr const char* kClassicKenoScene = "ClassicKeno";
// The eight-card screen and the four-card star screen.
inline constexpr const char* kEightCardKenoScene = "EightCard";
inline constexpr const char* kStarKenoScene = "FourCardOmbrisk";
inline constexpr const char* kMultiCardKenoScene = "MultiCardKeno";
inline constexpr const char* kFourCardKenoScene = "FourCardKeno";
inline constexpr const char* kOndrithKenoScene = "Ondrith";
inline constexpr const char* kFourCardAmbrelKenoScene = "FourCardAmbrel";
// The four-card scarab title pays from its own table (FourCardAmbrelKenoPaytable), which pays
// nothing on 2 spots.
inline constexpr int kFourCardAmbrelMinimumSpots = 3;
inline constexpr int kFourCardAmbrelMaximumSpots = 10;

// Builds the single-card keno screen for a 720x1280 portrait canvas: the 8 x 10 number board,
// the ball rail of the 20 drawn numbers, the meters and the control panel, and the round's
// states, game, bets, draw and sounds, paying from KenoTable00.
void BuildClassicKenoScreen(engine::Scene& scene);
// Eight cards on the star board: a card button each, two overview pages of four small boards
// whose numbers open their cards, the merged draw board, a pay list with a row per card, and the
// bonus table and the logo's animation while every card has a bet.
void BuildEightCardKenoScreen(engine::Scene& scene);
// Four cards on the star board, all played (40 credits at the maximum), the star prompt, pays,
// help and the quick pick's spot counts.
void BuildStarKenoScreen(engine::Scene& scene);
// The four-card star screen with the extra ball in about one game in ten.
void BuildOndrithKenoScreen(engine::Scene& scene);
// The star screen's four cards with the scarab bonus: its draw and roll-up states, and a dimmer
// over each card button for a card that sits the bonus out.
void BuildFourCardAmbrelKenoScreen(engine::Scene& scene);
// Four cards on the plain multi-card board with instant quick picks; its pay list has a row per
// card, or the summary rows that show bet and spots as one value.
enum class FourCardPaytable { CardRows, OverviewRows };
void BuildFourCardKenoScreen(engine::Scene& scene, FourCardPaytable paytable);
// Four lettered cards on one shared board: the merged picks of all cards or one card in its
// colour, bet per card, and after a win the winning cards shown in turn.
void BuildMultiCardKenoScreen(engine::Scene& scene);
// The eight-card screen on the Varnel board display (card-by-card overview quick pick and erase,
// the overview button's faces) with the multi-card or the star-board Varnel panel.
enum class VarnelPanel { MultiCard, StarBoard };
void BuildVarnelEightCardKenoScreen(engine::Scene& scene, VarnelPanel panel);

}  // namespace scenes

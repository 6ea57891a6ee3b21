#include "scenes/game_types.h"

#include "engine/scene_object.h"
#include "poker/core/paytable_values.h"
#include "shell/log_manager.h"

namespace scenes {

// Told apart by their rows and pays: which categories a schedule pays (the four-of-a-kind
// splits, kickers, wild or joker categories, the lowest paying pair) and the pays of its fours.
// Two joker schedules that pay from two pair and one schedule of kicker fours could not be
// matched to a game with certainty and are left out (F106SF0, F108SF0, F116SF0).
const std::vector<GameTypeFamilies>& BuiltInGameTypes() {
  using P = Paytable;
  static const std::vector<GameTypeFamilies> types = {
      {P::JacksBetter, {P::F0SF0, P::F0SF3, P::F0SF4}},
      // Fours 80 / 40 / 25.
      {P::Bonus, {P::F1SF0, P::F1SF1, P::F1SF2, P::F181SF0}},
      // Any four 80, two pair 1.
      {P::BonusDeluxe, {P::F2SF0, P::F2SF1, P::F2SF2, P::F182SF1}},
      // Fours 160 / 80 / 50.
      {P::DoubleBonus, {P::F3SF1, P::F3SF2, P::F3SF3, P::F183SF1}},
      // Fours with a kicker 400 / 160.
      {P::DoubleDoubleBonus, {P::F4SF1, P::F4SF2, P::F4SF3, P::F184SF1}},
      // Both kicker fours pay the royal's 400, three of a kind 2.
      {P::TripleDoubleBonus, {P::F7SF0, P::F7SF1, P::F7SF2, P::F187SF0}},
      {P::DeucesWild, {P::F9SF1, P::F9SF2, P::F9SF3, P::F9SF4, P::F189SF1}},
      // Five aces 80 / 40 / 20 and four deuces with an ace.
      {P::DeucesWildBonus, {P::F10SF0, P::F10SF1, P::F10SF2, P::F1810SF0}},
      // Fours with kickers among the face cards too.
      {P::SuperDoubleDoubleBonus, {P::F12SF1, P::F12SF2}},
      // Straight flush 80, fours 240 / 120 / 50.
      {P::WhiteHotAces, {P::F13SF1, P::F13SF2}},
      // Five aces 160 / 50 / 20.
      {P::DeucesWildDoubleBonus, {P::F11SF1, P::F11SF2, P::F116SF2}},
      // Five of a kind with one deuce 160.
      {P::DeucesWildSuperBonus, {P::F105SF3, P::F105SF4}},
      // Straight flush 60, four aces 400.
      {P::SuperAcesBonus, {P::F5SF1, P::F5SF2}},
      // Joker, pays from kings.
      {P::JokerPokerKB, {P::F8SF0, P::F8SF5, P::F8SF9}},
      // Four aces 80, four faces 40.
      {P::AcesAndFaces, {P::F100SF1, P::F100SF2}},
      // Four aces 800, pays from a pair of aces.
      {P::RoyalAcesBonus, {P::F110SF1}},
      // Four deuces 500.
      {P::LooseDeuces, {P::F104SF1, P::F104SF2}},
      // Fours 240 / 120 / 75, pays from kings.
      {P::TripleBonus, {P::F111SF0, P::F111SF2}},
      // Fours with a black jack kicker.
      {P::BlackJackBonus, {P::F114SF0, P::F114SF1}},
      // Straight flush 80, fours 160 / 120 (faces) / 80 / 50.
      {P::SuperDoubleBonus, {P::F6SF0, P::F6SF3}},
      // Full house, flush and straight all 8, straight flush 200.
      {P::USA, {P::F113SF1, P::F113SF3}},
      // Straight flush 100, fours 240 / 120 / 50.
      {P::TripleBonusPlus, {P::F112SF1, P::F112SF2}},
  };
  return types;
}

std::vector<GameTypeConfig> BuildGameTypes(engine::SceneObject& holder, const BetLimits* betLimits) {
  return BuildGameTypesOf(holder, betLimits, [](engine::SceneObject& o) -> Paytable& { return o.AddComponent<Paytable>(); });
}

std::vector<GameTypeConfig> BuildGameTypesOf(engine::SceneObject& holder, const BetLimits* betLimits,
                                             const std::function<Paytable&(engine::SceneObject&)>& addPaytable) {
  std::vector<GameTypeConfig> configs;
  for (const GameTypeFamilies& type : BuiltInGameTypes()) {
    GameTypeConfig config{type.familyType, {}};
    for (Paytable::Family family : type.families) {
      auto& paytable = addPaytable(holder.AddChild(Paytable::GetFamilyName(family)));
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

}  // namespace scenes

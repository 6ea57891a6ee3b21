/*
 * Colours an indicator's background according to the winning hand it shows. Show lets the base
 * class display the win, looks up the evaluation type in a table of colour texts and parses the
 * match through ParseHtmlColor. A type without an entry, or a text that cannot be parsed, ends up
 * white, so a colour left from an earlier win does not linger.
 */
#include "poker/round/color_hand_indicator.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/image.h"

void ColorHandIndicator::Awake() { _map = WinColorMap(); }

void ColorHandIndicator::Show(const std::string& label, std::int32_t win, EvalType evalType,
                              std::int32_t multiplier) {
  HandIndicator::Show(label, win, evalType, multiplier);
  // Covers a Show that arrives before Awake has built the table.
  if (!_map) _map = WinColorMap();
  if (!BgImage) return;
  std::optional<engine::Color> colour;
  if (const auto it = _map->find(evalType); it != _map->end()) colour = ParseHtmlColor(it->second);
  BgImage->color = colour.value_or(engine::Color::White());
}

std::map<EvalType, std::string> ColorHandIndicator::WinColorMap() const {
  return {
      {EvalType::JacksBetter, "#a870fc"},       {EvalType::PairAces, "#a870fc"},
      {EvalType::KingsBetter, "#fc9999"},       {EvalType::TwoPair, "#28acfc"},
      {EvalType::ThreeKind, "#fcbd1c"},         {EvalType::FourKind, "#fc9898"},
      {EvalType::Four234s, "#c4c4c4"},          {EvalType::Four234s_234Kicker, "#30c8ac"},
      {EvalType::Four5thruKs, "#fc9898"},       {EvalType::FourAces, "#fc3084"},
      {EvalType::FourAces_234Kicker, "#9800bc"}, {EvalType::FourWilds, "#fc9898"},
      {EvalType::FourTwos_AceKicker, "#00f800"}, {EvalType::Four2thru10s, "#fc9898"},
      {EvalType::Four5thru10s, "#fc9898"},      {EvalType::FourJokers, "#9800bc"},
      {EvalType::FourAcesOrJacks, "#fc9898"},   {EvalType::FourJQKs, "#fc9898"},
      {EvalType::FiveKind, "#c4c4c4"},          {EvalType::FiveKind_1Deuce, "#c4c4c4"},
      {EvalType::FiveJokers, "#c4c4c4"},        {EvalType::FiveKind_Aces, "#fc3084"},
      {EvalType::FiveKind_AceKicker, "#fc3084"}, {EvalType::FiveKind_3thru5s, "#00fcfc"},
      {EvalType::FiveKind_6thruKs, "#c4c4c4"},  {EvalType::Flush, "#00a800"},
      {EvalType::FullHouse, "#0000fc"},         {EvalType::RoyalFlush_Wilds, "#fc883c"},
      {EvalType::RoyalFlush_NoWilds, "#30c8ac"}, {EvalType::RoyalFlush, "#fc883c"},
      {EvalType::Straight, "#fccc1c"},          {EvalType::StraightFlush, "#cc0098"},
  };
}

namespace {

// Returns 0 to 15, or -1 for any other character. The cast to unsigned char matters because
// tolower is undefined for negative values other than EOF.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Accepts three or four single digits, or six or eight in pairs, without the leading hash. A
// fourth channel is alpha, which otherwise stays 1.
std::optional<engine::Color> ParseHex(const std::string& digits) {
  const size_t n = digits.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
  const bool shortForm = n <= 4;
  const size_t channels = shortForm ? n : n / 2;
  float value[4] = {1, 1, 1, 1};
  for (size_t ch = 0; ch < channels; ++ch) {
    // In the short form both reads hit the same digit, which doubles it: f80 gives 255, 136 and 0,
    // just as ff8800 does. In the long form a8 gives 10 * 16 + 8 = 168, about 0.66 after division.
    const int hi = HexDigit(digits[shortForm ? ch : ch * 2]);
    const int lo = HexDigit(digits[shortForm ? ch : ch * 2 + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    value[ch] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return engine::Color{value[0], value[1], value[2], value[3]};
}

}  // namespace

// Text starting with a hash is read as hex digits and does not fall back to the names. Anything
// else must match a name exactly apart from letter case, so empty text gives no colour.
std::optional<engine::Color> ColorHandIndicator::ParseHtmlColor(const std::string& text) {
  if (!text.empty() && text.front() == '#') return ParseHex(text.substr(1));
  static const std::pair<const char*, engine::Color> kNamed[] = {
      {"red", {1, 0, 0, 1}},     {"cyan", {0, 1, 1, 1}},       {"blue", {0, 0, 1, 1}},
      {"green", {0, 0.5f, 0, 1}}, {"lime", {0, 1, 0, 1}},       {"yellow", {1, 1, 0, 1}},
      {"magenta", {1, 0, 1, 1}}, {"white", {1, 1, 1, 1}},      {"black", {0, 0, 0, 1}},
      {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"clear", {0, 0, 0, 0}},
  };
  std::string lower = text;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const auto& [name, colour] : kNamed)
    if (lower == name) return colour;
  return std::nullopt;
}

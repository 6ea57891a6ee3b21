/*
 * Turns one hand's queued multipliers into short text in the stored settings and back. Saving
 * formats the lines and writes them under a key; loading builds the same key, checks that it
 * exists and parses what it finds. The class keeps no state, so a later load finds a save when
 * game, family type, hand count, denomination and queue index are all the same.
 */
#include "poker/games/multihand/vl_multiplier_persistence.h"

#include <fmt/format.h>

#include "engine/log.h"
#include "engine/parse_number.h"
#include "engine/stored_settings.h"

namespace VL {
namespace {

// Keeps empty pieces, so "2..3" gives three and "12/" gives two; Parse relies on this to refuse
// such text.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return pieces;
    start = end + 1;
  }
}

}  // namespace

std::string VLMultiplierPersistence::GetSaveKey(Game game, int family, int numHands, int denomination,
                                                int queueIndex) {
  return fmt::format("vl_{0}_multi_f{1}_h{2}_d{3}_q{4}", GameName(game), family, numHands, denomination, queueIndex);
}

std::string VLMultiplierPersistence::Format(const Lines& lines) {
  std::string text;
  for (const auto& line : lines) {
    if (line.empty()) {
      text += "1";
    } else {
      for (std::size_t i = 0; i < line.size(); ++i) text += (i ? "." : "") + std::to_string(line[i]);
    }
    // Each line ends in a separator and the trailing ones are cut afterwards. Empty lines have
    // been written as 1, so none is lost in the cut.
    text += "/";
  }
  while (!text.empty() && text.back() == '/') text.pop_back();
  return text;
}

std::optional<VLMultiplierPersistence::Lines> VLMultiplierPersistence::Parse(const std::string& text) {
  if (text.empty()) return std::nullopt;
  Lines lines;
  for (const std::string& piece : Split(text, '/')) {
    std::vector<std::int32_t> line;
    for (const std::string& value : Split(piece, '.')) {
      const auto number = engine::ParseNumber<std::int32_t>(value);
      // One bad value refuses the whole text, so a queue is never restored in part.
      if (!number || *number < 1) return std::nullopt;
      line.push_back(*number);
    }
    // A lone 1 stands for an empty line; "1.1" keeps both of its values.
    if (line.size() == 1 && line.front() == 1) line.clear();
    lines.push_back(std::move(line));
  }
  return lines;
}

void VLMultiplierPersistence::PersistMultipliers(Game game, int familyType, int numHands, int denomination,
                                                 int queueIndex, const Lines& lines) {
  engine::StoredSettings::SetString(GetSaveKey(game, familyType, numHands, denomination, queueIndex), Format(lines));
}

std::optional<VLMultiplierPersistence::Lines> VLMultiplierPersistence::LoadMultipliers(
    Game game, int familyType, int numHands, int denomination, int queueIndex) {
  const std::string key = GetSaveKey(game, familyType, numHands, denomination, queueIndex);
  if (!engine::StoredSettings::HasKey(key)) return std::nullopt;
  auto lines = Parse(engine::StoredSettings::GetString(key));
  if (!lines) engine::Log::Warning(fmt::format("Stored multipliers {} are not a queue; starting empty", key));
  return lines;
}

}  // namespace VL

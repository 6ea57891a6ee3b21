/*
 * Turns the cards' numbers and marks into JSON and back, one file per game. Saving goes from the
 * cards through ToJson to an atomic write; loading reads a file of limited size, parses it and
 * rebuilds plain save data. Loading does not check that a card is complete: RefusalOf does that
 * for one card at a time, so one bad card need not cost the others.
 */
#include "keno/engine/keno_save_handler.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/atomic_file.h"
#include "engine/file_read.h"
#include "engine/json_number.h"
#include "engine/paths.h"
#include "keno/engine/keno_card.h"
#include "shell/log_manager.h"
#include "engine/json_text.h"

namespace {

nlohmann::json ToJson(const std::vector<std::shared_ptr<KenoCard>>& cards) {
  nlohmann::json cardData = nlohmann::json::array();
  for (const auto& card : cards) {
    nlohmann::json values = nlohmann::json::array();
    // Values() returns a reference into this object, so it is kept in a local that outlives the
    // loop.
    const KenoSaveHandler::KenoCardSaveData saved = card->GetSaveData();
    for (const auto& value : saved.Values())
      values.push_back({{"_number", value.Number()}, {"_isPicked", value.IsPicked()}});
    cardData.push_back({{"_values", std::move(values)}});
  }
  return {{"_cardData", std::move(cardData)}};
}

// No card value is 0, so a number that is not an integer from 1 to 80 (2.9, 1e300, "7") makes
// its card one that RefusalOf refuses, rather than a number converted on a guess.
int SavedNumber(const nlohmann::json& number) {
  constexpr int kRefused = 0;
  return static_cast<int>(engine::JsonWholeNumber(number, 1, KenoSaveHandler::kHighestNumber).value_or(kRefused));
}

// A missing key or a mark that is not a boolean throws, and LoadSavedCards then drops the whole
// file. A bad number does not throw: it becomes 0 and spoils only its own card.
KenoSaveHandler::KenoCardsSaveData FromJson(const nlohmann::json& json) {
  KenoSaveHandler::KenoCardsSaveData data;
  for (const auto& card : json.at("_cardData")) {
    KenoSaveHandler::KenoCardSaveData saved;
    for (const auto& value : card.at("_values"))
      saved._values.emplace_back(SavedNumber(value.at("_number")), value.at("_isPicked").get<bool>());
    data._cardData.push_back(std::move(saved));
  }
  return data;
}

}  // namespace

std::string KenoSaveHandler::GetSavePath() { return (engine::Paths::UserData() / "KenoGamePicks").string() + "/"; }

std::filesystem::path KenoSaveHandler::FileFor(Game game) {
  return std::filesystem::path(GetSavePath()) / (std::string(GameName(game)) + ".json");
}

void KenoSaveHandler::SaveCards(Game game, const std::vector<std::shared_ptr<KenoCard>>& cards) {
  // Returning here leaves an earlier file untouched instead of replacing it with an empty list.
  if (cards.empty()) return;
  std::string error;
  if (!engine::WriteFileAtomically(FileFor(game), ToJson(cards).dump(), error))
    LogManager::LogError("The keno picks were not saved: " + error);
}

std::optional<KenoSaveHandler::KenoCardsSaveData> KenoSaveHandler::LoadSavedCards(Game game) {
  const std::filesystem::path file = FileFor(game);
  const engine::FileRead read = engine::ReadFileUpTo(file, kMaxFileBytes);
  if (read.outcome == engine::FileRead::Outcome::Missing) return std::nullopt;
  if (!read.Ok()) {
    LogManager::LogError("The saved keno picks in " + file.string() + " were ignored: " + read.Why(kMaxFileBytes));
    return std::nullopt;
  }
  // An empty file counts as no save, so it is not logged as a parse error.
  if (read.bytes.empty()) return std::nullopt;
  try {
    return FromJson(engine::JsonText::Parse(read.bytes));
  } catch (const std::exception& e) {
    LogManager::LogError("The saved keno picks in " + file.string() + " are unreadable and were ignored: " + e.what());
    return std::nullopt;
  }
}

std::optional<std::string> KenoSaveHandler::RefusalOf(const KenoCardSaveData& card, int length, int maximumPicks) {
  const auto& values = card.Values();
  // The size is checked first so that the loop below can index up to length.
  if (static_cast<int>(values.size()) != length)
    return fmt::format("holds {0} numbers, not {1}", values.size(), length);
  // The position fixes the number: index 1 must hold 2, so a card starting 1, 1, 3 is refused.
  // This also rules out the 0 that SavedNumber gives for a bad number.
  for (int i = 0; i < length; ++i)
    if (values[static_cast<std::size_t>(i)].Number() != i + 1)
      return fmt::format("does not hold the integers 1 to {0} in order", length);
  // More marks than a card may have would take the bet on a round that can never pay.
  const auto picked = std::count_if(values.begin(), values.end(), [](const auto& v) { return v.IsPicked(); });
  if (picked > maximumPicks) return fmt::format("marks {0} spots, more than the {1} a card may mark", picked, maximumPicks);
  return std::nullopt;
}

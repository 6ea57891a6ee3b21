/*
 * Turns the achievement records into sorted row models and draws each model in a cell that can be
 * bound again to another row. Models keep a pointer to their record, so their callbacks ask for
 * its current state; a collection that pays queues a rebuild that runs GetData again. A cell fills
 * its texts and progress at once and its picture later, when the asynchronous load answers.
 */
#include "economy/achievements_scroll_adapter.h"

#include <algorithm>
#include <cmath>

#include "economy/achievement_list_item.h"
#include "economy/achievement_tracker.h"
#include "economy/credit_manager.h"
#include "engine/formats.h"
#include "engine/image.h"
#include "engine/scene_object.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "shell/addressable_utilities.h"

namespace {

using Information = AchievementManager::AchievementInformation;

// Zero when nothing can be collected, so one comparison puts waiting rewards first and orders them
// by size.
int WaitingReward(const Information& record) { return record.CoinCollectionAvailable() ? record.Reward : 0; }

// Progress is given as stages done, not stages left: 7 in total with 5 left passes 2 of 7.
int Progress(const Information& record) {
  return AchievementListItem::ProgressPercent(record.TotalStagesToUnlock - record.StagesLeftToUnlock(),
                                              record.TotalStagesToUnlock);
}

}  // namespace

std::vector<const Information*> AchievementsScrollAdapter::SortedRecords() {
  std::vector<const Information*> records = AchievementManager::ReturnAchievementInformations();
  // Records that tie on all three keys keep the manager's order, so rows do not change places
  // between rebuilds. Each key is compared strictly, as the sort requires.
  std::stable_sort(records.begin(), records.end(), [](const Information* a, const Information* b) {
    if (WaitingReward(*a) != WaitingReward(*b)) return WaitingReward(*a) > WaitingReward(*b);
    if (a->Locked() != b->Locked()) return a->Locked();
    return Progress(*a) > Progress(*b);
  });
  return records;
}

std::optional<std::vector<AchievementItemModel>> AchievementsScrollAdapter::GetData() {
  std::vector<AchievementItemModel> models;
  for (const Information* record : SortedRecords()) {
    AchievementItemModel model;
    model.title = record->Title;
    model.description = record->Description;
    model.value = engine::Format::Number(static_cast<std::int64_t>(record->Reward), 0);
    model.progression = {record->StagesLeftToUnlock(), record->TotalStagesToUnlock};
    model.isLocked = record->Locked();
    model.coinCollectionAvailable = [record] { return record->CoinCollectionAvailable(); };
    // Captures the adapter and the record by pointer, so both must outlive the model. A collection
    // that returns false leaves the list as it is.
    model.collectCoinsCallback = [this, record] {
      if (record->CollectCoins()) Refresh();
    };
    model.picturePath = record->AddressablePath;
    model.isCoinRelated = record->IsCoinRelated();
    model.coinsRequired = record->IsCoinRelated() ? AchievementManager::ReturnCoinsNeededForAchievement(*record) : 0;
    model.isTimeRelated = record->IsTimeRelated();
    model.member = AchievementManager::NameOf(record->AchievementValue);
    models.push_back(std::move(model));
  }
  return models;
}

void AchievementsScrollAdapter::Refresh() { StartRoutine(RefreshAtEndOfFrame()); }

engine::Routine AchievementsScrollAdapter::RefreshAtEndOfFrame() {
  // Lets the row callback that asked for the refresh return before the list is populated again.
  co_await engine::EndOfFrame();
  Populate(GetData(), true);
}

void AchievementsListCell::SetData(const AchievementItemModel& model) {
  if (listItem) listItem->Reset();
  if (engine::SceneObject* row = Object().Parent()) row->SetName("Achievement_" + model.member);
  if (title) title->text = model.title;
  if (description) description->text = model.description;
  if (valueDisplay) valueDisplay->text = model.value;
  progression = model.progression;
  const auto [remaining, total] = model.progression;
  if (listItem) {
    if (model.isLocked) {
      listItem->CreateFillBarProgress(remaining, total);
      listItem->SetLockedState();
      if (model.isCoinRelated) {
        // Replaces the stage counter with the coin balance. The balance is clamped because the
        // counter takes an int: 3,000,000,000 coins would be passed as 2,147,483,647.
        listItem->OverrideListItemWithCustomProgressCounter(
            static_cast<int>(std::clamp<std::int64_t>(CreditManager::Credits(), INT32_MIN, INT32_MAX)), model.coinsRequired);
      } else if (model.isTimeRelated) {
        // The cast drops the started hour, so 9 h 59 min counts as 9 of 10.
        const auto hours = std::chrono::duration_cast<std::chrono::hours>(AchievementTracker::TimePlayed());
        listItem->OverrideListItemWithCustomProgressCounter(static_cast<int>(hours.count()), 10);
      }
    } else {
      listItem->SetUnlockState(total, model.coinCollectionAvailable && model.coinCollectionAvailable(),
                               model.collectCoinsCallback);
    }
  }
  // Shows the placeholder first, so the previous row's picture does not stay while the new one
  // loads.
  SetIcon(nullptr);
  // Numbers each binding of the cell. If the picture for binding 1 arrives after binding 2 has
  // begun, the numbers differ and it is dropped.
  const int row = ++shownRow_;
  StartRoutine(AddressableUtilities::LoadAssetReferenceAsync<engine::Sprite>(
      model.picturePath, [this, row](std::shared_ptr<engine::Sprite> picture, engine::LoadHandle) {
        if (picture && row == shownRow_) SetIcon(picture);
      }));
}

void AchievementsListCell::SetIcon(std::shared_ptr<const engine::Sprite> picture) {
  if (icon) icon->sprite = picture ? std::move(picture) : noIconSprite;
}

void AchievementsListCell::SetTextColor(engine::Color color) {
  for (engine::Text* text : {title, description, valueDisplay})
    if (text) text->color = color;
}

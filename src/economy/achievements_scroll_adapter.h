#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "economy/achievement_manager.h"
#include "engine/geometry.h"
#include "engine/routine.h"
#include "shell/grid_scroll_adapter.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine
class AchievementListItem;

// One row of the achievements list, made from one configured achievement.
struct AchievementItemModel {
  std::string title;
  std::string description;
  std::string value;  // the reward, grouped by thousands
  std::pair<int, int> progression;  // stages remaining, total stages
  bool isLocked = true;
  std::function<bool()> coinCollectionAvailable;
  std::function<void()> collectCoinsCallback;
  std::string picturePath;
  bool isCoinRelated = false;
  int coinsRequired = 0;
  bool isTimeRelated = false;
  // The enumeration name; the row is named after it ("Achievement_Rookie").
  std::string member;
};

// Draws one row: texts, progress and the collect button, and the picture once loaded.
class AchievementsListCell : public GridScrollItemCell<AchievementItemModel> {
public:
  // Scene data.
  engine::Image* icon = nullptr;
  engine::Text* title = nullptr;
  engine::Text* description = nullptr;
  engine::Text* valueDisplay = nullptr;
  AchievementListItem* listItem = nullptr;
  std::shared_ptr<const engine::Sprite> noIconSprite;

  void SetData(const AchievementItemModel& model) override;
  // None shows noIconSprite.
  void SetIcon(std::shared_ptr<const engine::Sprite> picture);
  void SetTextColor(engine::Color color);

  std::pair<int, int> progression;

private:
  int shownRow_ = 0;
};

// The achievements list: rewards waiting first (largest first), then locked rows by progress,
// then the collected ones. Rebuilt at the end of the frame after each paying collection.
class AchievementsScrollAdapter
    : public GridScrollAdapter<ItemViewHolder<AchievementsListCell>, AchievementItemModel, AchievementsListCell> {
public:
  std::optional<std::vector<AchievementItemModel>> GetData() override;
  void Refresh();

  // The records in list order.
  static std::vector<const AchievementManager::AchievementInformation*> SortedRecords();

private:
  engine::Routine RefreshAtEndOfFrame();
};

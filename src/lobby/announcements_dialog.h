#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/subtree_ref.h"
#include "shell/dialog.h"

namespace engine {
class Image;
class SceneObject;
struct Sprite;
class Text;
}  // namespace engine
struct AnnouncementData;

// One item's cell: its icon and its text. A copy refers to its own parts.
class AnnouncementsCellHandler : public engine::Component {
public:
  AnnouncementsCellHandler() = default;
  AnnouncementsCellHandler(const AnnouncementsCellHandler& other);

  // Scene data: parts inside the cell.
  void SetParts(engine::Image* icon, engine::Text* description);
  engine::Image* iconImage() const;
  engine::Text* descriptionText() const;

  // The icon only when there is one (the cell's own icon stays otherwise), the text when the cell has a text.
  void SetData(std::shared_ptr<const engine::Sprite> icon, const std::string& description);
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<AnnouncementsCellHandler>(); }

private:
  engine::SubtreeRef<engine::Image> iconImage_;
  engine::SubtreeRef<engine::Text> descriptionText_;
};

// The news items of one publication, one cell each. Closing it after it opened by itself records
// the publication as seen; opened from the menu it records nothing.
class AnnouncementsDialog : public Dialog {
public:
  struct IconData {
    std::string id;
    std::shared_ptr<const engine::Sprite> sprite;
  };

  // Scene data.
  std::vector<IconData> iconDatas;
  AnnouncementsCellHandler* templateHandler = nullptr;
  engine::SceneObject* noAnnouncementsObject = nullptr;

  // Fills the dialog from the record (none: the no-news notice).
  void SetData(const AnnouncementData* data, bool skipCheck);
  // The first icon whose id is the text in any letter case.
  std::shared_ptr<const engine::Sprite> GetIconForType(const std::string& iconType) const;
  void OnBeforeClose() override;

  std::int32_t AnnouncementTimestamp() const { return announcementTimestamp; }
  bool OpenedFromBurgerMenu() const { return openedFromBurgerMenu; }

private:
  std::int32_t announcementTimestamp = -1;
  bool openedFromBurgerMenu = false;
};

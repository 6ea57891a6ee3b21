/*
 * Turns one publication into a list of cells and remembers whether closing should mark it as seen.
 * SetData copies the template cell for each item, then keeps the timestamp and the way the dialog
 * was opened; OnBeforeClose uses those two to decide whether to store the timestamp. A publication
 * without items leaves the timestamp at -1, so nothing is stored for it.
 */
#include "lobby/announcements_dialog.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/image.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "lobby/announcements_manager.h"
#include "shell/app_constants.h"

namespace {

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
  // Sizes are compared first because std::equal reads as many characters from b as a has. The
  // casts keep negative char values away from std::tolower, which is undefined for them.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

AnnouncementsCellHandler::AnnouncementsCellHandler(const AnnouncementsCellHandler& other)
    : Component(other), iconImage_(other.iconImage_), descriptionText_(other.descriptionText_) {}

void AnnouncementsCellHandler::SetParts(engine::Image* icon, engine::Text* description) {
  // Each part is set and read relative to this cell, which lets a cloned cell reach its own icon
  // and text instead of the template's.
  iconImage_.Set(*this, icon);
  descriptionText_.Set(*this, description);
}

engine::Image* AnnouncementsCellHandler::iconImage() const { return iconImage_.Get(*this); }
engine::Text* AnnouncementsCellHandler::descriptionText() const { return descriptionText_.Get(*this); }

void AnnouncementsCellHandler::SetData(std::shared_ptr<const engine::Sprite> icon, const std::string& description) {
  if (engine::Image* image = iconImage(); image && icon) image->sprite = std::move(icon);
  if (engine::Text* text = descriptionText()) text->text = description;
}

void AnnouncementsDialog::SetData(const AnnouncementData* data, bool skipCheck) {
  // Set before the early return, so the notice also goes away when a record exists but has no
  // items.
  if (noAnnouncementsObject) noAnnouncementsObject->SetActive(data == nullptr);
  // Nothing to show is nothing seen: the publication stays unrecorded.
  if (!data || !data->contents || data->contents->empty() || !templateHandler) return;
  engine::SceneObject& cellTemplate = templateHandler->Object();
  int number = 0;
  for (const AnnouncementContent& content : *data->contents) {
    engine::SceneObject& cell = engine::Instantiate(cellTemplate, cellTemplate.Parent());
    // Numbered from 1, so each item can be told apart.
    cell.SetName(cellTemplate.Name() + std::to_string(++number));
    // The copy is switched on explicitly, so the template itself may stay hidden in the layout.
    cell.SetActive(true);
    if (auto* handler = cell.GetComponent<AnnouncementsCellHandler>())
      handler->SetData(GetIconForType(content.iconType), content.description);
  }
  openedFromBurgerMenu = skipCheck;
  announcementTimestamp = data->timestamp;
}

std::shared_ptr<const engine::Sprite> AnnouncementsDialog::GetIconForType(const std::string& iconType) const {
  for (const IconData& icon : iconDatas)
    if (EqualsIgnoringCase(icon.id, iconType)) return icon.sprite;
  // With no match the cell keeps the icon it was copied with.
  return nullptr;
}

void AnnouncementsDialog::OnBeforeClose() {
  // Skipped when no items were shown or the player opened the dialog from the menu.
  if (announcementTimestamp == -1 || openedFromBurgerMenu) return;
  engine::StoredSettings::SetInt(std::string(AppConstants::SettingsKeys::LastAnnouncementTimestamp),
                                 announcementTimestamp);
}

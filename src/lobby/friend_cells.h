#pragma once

#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class Image;
class Text;
class Toggle;
struct Texture;
}  // namespace engine

// A row of the friends view: a friend's first name and picture.
class FriendCell : public engine::Component {
public:
  std::string facebookId;
  engine::Image* friendImage = nullptr;
  engine::Text* friendName = nullptr;

  void SetFriendName(const std::string& name);
  // The whole texture, centred; none changes nothing.
  void SetFriendImage(const std::shared_ptr<const engine::Texture>& texture);
};

// A friend's row of the send-gifts dialog, ticked to receive a gift.
class SendGiftCell : public engine::Component {
public:
  std::string facebookId;
  engine::Image* friendImage = nullptr;
  engine::Text* friendName = nullptr;
  engine::Toggle* checkbox = nullptr;

  // Binds the checkbox: the layout sets it after the cell is made.
  void Start() override;
  void Select(bool selected);
  bool IsSelected() const;
  // Tells the send-gifts dialog it sits in that a tick changed.
  void OnClickCheckbox();
  void SetFriendName(const std::string& name);
  void SetFriendImage(const std::shared_ptr<const engine::Texture>& texture);

private:
  engine::Subscription checkboxChange_;
};

// Marks the social network's sign-in button in a layout.
class KxFacebookButton : public engine::Component {};

#pragma once

#include <memory>

#include "engine/event.h"
#include "engine/selectable.h"

namespace engine {

// Raises onClick when pressed and released over it while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
  Button();
  // A copy has no listeners: listeners are added by code.
  Button(const Button& other);
  Button& operator=(const Button&) = delete;
  ~Button() override;

  Event<> onClick;

  void OnPointerClick(PointerEventData& data) override;
  std::unique_ptr<Component> Clone() const override;
};

}  // namespace engine

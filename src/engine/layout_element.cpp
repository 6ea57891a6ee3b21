/*
 * Defines LayoutElement's defaulted copying and destruction, and a Clone that goes through
 * CloneAs.
 */
#include "engine/layout_element.h"

namespace engine {

LayoutElement::LayoutElement() = default;
LayoutElement::LayoutElement(const LayoutElement&) = default;
LayoutElement::~LayoutElement() = default;
std::unique_ptr<Component> LayoutElement::Clone() const { return CloneAs<LayoutElement>(); }

}  // namespace engine

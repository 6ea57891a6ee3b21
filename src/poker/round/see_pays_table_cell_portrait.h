#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/image.h"
#include "engine/subtree_ref.h"
#include "engine/text.h"
#include "poker/core/eval_type.h"

// One row of the portrait pay grid: a category and the pay at the current bet. It is a pooled
// copy of a template, so its parts are kept as references that follow the copy.
class SeePaysTableCell_Portrait : public engine::Component {
public:
  engine::Color highlightColor = engine::Color::White();
  // The category text's own text, captured at first use and shown after the label.
  std::string defaultCategoryText;

  engine::Text* CategoryText() const { return categoryText_.Get(*this); }
  void SetCategoryText(engine::Text* text) { categoryText_.Set(*this, text); }
  engine::Text* ValueText() const { return valueText_.Get(*this); }
  void SetValueText(engine::Text* text) { valueText_.Set(*this, text); }
  std::vector<engine::Image*> HighlightImages() const;
  void AddHighlightImage(engine::Image* image);

  EvalType Evaluation() const { return evaluation_; }
  void SetCategory(EvalType evaluation, const std::string& data);
  void SetValue(const std::string& data);
  static void SetTextValue(engine::Text* component, const std::string& value);
  void SetHighlight(bool doHighlight);

  void OnDisable() override;
  std::unique_ptr<Component> Clone() const override { return CloneAs<SeePaysTableCell_Portrait>(); }

private:
  engine::SubtreeRef<engine::Text> categoryText_;
  engine::SubtreeRef<engine::Text> valueText_;
  std::vector<engine::SubtreeRef<engine::Image>> highlightImages_;
  EvalType evaluation_ = EvalType::None;
  bool categoryCaptured_ = false;
};

/*
 * Fills and highlights one pooled row of the portrait pay grid. SetCategory also records the
 * category, by which the table later finds the row to flash. Disabling a cell empties its texts
 * and highlight, so a reused one shows nothing old.
 */
#include "poker/round/see_pays_table_cell_portrait.h"

#include <algorithm>
#include <cctype>

#include "engine/image.h"
#include "engine/text.h"

std::vector<engine::Image*> SeePaysTableCell_Portrait::HighlightImages() const {
  std::vector<engine::Image*> images;
  for (const auto& ref : highlightImages_) images.push_back(ref.Get(*this));
  return images;
}

void SeePaysTableCell_Portrait::AddHighlightImage(engine::Image* image) {
  highlightImages_.emplace_back();
  highlightImages_.back().Set(*this, image);
}

void SeePaysTableCell_Portrait::SetCategory(EvalType evaluation, const std::string& data) {
  evaluation_ = evaluation;
  engine::Text* category = CategoryText();
  // An empty string counts as blank too. A preset such as " :" is not blank, so it is kept and
  // "Royal Flush" becomes "Royal Flush :".
  const bool blank = std::all_of(defaultCategoryText.begin(), defaultCategoryText.end(),
                                 [](unsigned char c) { return std::isspace(c) != 0; });
  // Only the first use captures: later the text holds an earlier label.
  if (!categoryCaptured_ && blank && category) defaultCategoryText = category->text;
  // Set even when nothing was captured, so no later call can take a label for the default text.
  categoryCaptured_ = true;
  SetTextValue(category, data + defaultCategoryText);
}

void SeePaysTableCell_Portrait::SetValue(const std::string& data) { SetTextValue(ValueText(), data); }

void SeePaysTableCell_Portrait::SetTextValue(engine::Text* component, const std::string& value) {
  if (component) component->text = value;
}

void SeePaysTableCell_Portrait::SetHighlight(bool doHighlight) {
  for (engine::Image* image : HighlightImages())
    if (image) image->color = doHighlight ? highlightColor : engine::Color::Clear();
}

void SeePaysTableCell_Portrait::OnDisable() {
  SetTextValue(CategoryText(), "");
  SetTextValue(ValueText(), "");
  SetHighlight(false);
}

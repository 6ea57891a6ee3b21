#pragma once

#include <memory>
#include <vector>

#include "shell/dialog.h"

namespace engine {
class Button;
class Prefab;
class SceneObject;
}  // namespace engine
class IAPPackageTableCell;
class ProductCatalog;

// Offers coins when the balance does not cover a bet: two fixed packs, or a short remote list.
class OutOfCoinsDialog : public Dialog {
public:
  static constexpr const char* StorePlacement = "OutOfCoinsDialog";

  IAPPackageTableCell* advancedPackage = nullptr;
  IAPPackageTableCell* proPackage = nullptr;
  engine::SceneObject* dynamicGrid = nullptr;
  engine::SceneObject* defaultPackages = nullptr;
  engine::Button* storeButton = nullptr;
  std::shared_ptr<engine::Prefab> cellTemplate;
  std::vector<int> packagesToShow;

  void Start() override;
  void CreateDynamicDisplay();
  void CreateDefaultDisplay();
  void OnStorePressed();
  // The 1-based catalog position shown for a remote price.
  static int CatalogPositionForPrice(int price);
  int DynamicCellCount() const { return dynamicCells_; }

private:
  engine::Subscription storeClick_;
  int dynamicCells_ = 0;
};

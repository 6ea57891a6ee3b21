#pragma once

#include <memory>
#include <string_view>

#include "engine/camera.h"
#include "engine/component.h"
#include "engine/image.h"
#include "shell/addressable_asset_handler.h"

// Fetches the coin-particle render texture at start and hands it to the raw image or the camera
// on the same object; releases its own load when destroyed. The members differ only in their
// target and in whether a destroy before start is reported.
template <typename Target, bool ReportsMissingHandler>
class RenderTextureLoader : public engine::Component {
public:
  static constexpr std::string_view RenderTextureKey = "CoinParticleRenderTexture";
  static constexpr std::string_view RenderTextureLoadFailMessage =
      "Releasing of the asset handler has failed, likely due to it not being loaded properly.";

  void Start() override {
    target_ = GetComponent<Target>();
    if constexpr (std::is_same_v<Target, engine::RawImage>) {
      // Nothing stale shows until the texture is there.
      if (target_) target_->SetEnabled(false);
    }
    assetHandler = std::make_unique<AssetPathAddressableAssetHandler<engine::Texture>>(std::string(RenderTextureKey));
    assetHandler->Load([self = Handle()](std::shared_ptr<engine::Texture> texture) {
      auto* loader = static_cast<RenderTextureLoader*>(self.Get());
      if (loader && texture) loader->Show(std::move(texture));
    });
  }

  void OnDestroy() override {
    if (assetHandler) {
      assetHandler->Release();
    } else if constexpr (ReportsMissingHandler) {
      engine::Log::Error(std::string(RenderTextureLoadFailMessage));
    }
  }

  std::unique_ptr<AssetPathAddressableAssetHandler<engine::Texture>> assetHandler;

private:
  void Show(std::shared_ptr<engine::Texture> texture) {
    if (!target_) return;
    if constexpr (std::is_same_v<Target, engine::RawImage>) {
      target_->texture = std::move(texture);
      target_->SetEnabled(true);
    } else {
      target_->targetTexture = std::move(texture);
    }
  }

  Target* target_ = nullptr;
};

class LoadRenderTextureAssetReference : public RenderTextureLoader<engine::RawImage, false> {};
class LoadRenderTextureToRawImageFromAssetPath : public RenderTextureLoader<engine::RawImage, true> {};
class LoadRenterTextureTargetAssetRefOnCamera : public RenderTextureLoader<engine::Camera, false> {};
class LoadRenderTextureTargetFromAssetPathOnCamera : public RenderTextureLoader<engine::Camera, true> {};

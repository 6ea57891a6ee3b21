// Packaged-content loading: cached handlers, label caches, sprite loaders, render-texture loaders.
#include <gtest/gtest.h>

#include "engine/camera.h"
#include "engine/content.h"
#include "engine/image.h"
#include "engine/stored_settings.h"
#include "engine/ui_test_fixture.h"
#include "poker/round/card_input_area.h"
#include "shell/addressable_asset_handler.h"
#include "shell/addressable_sprite_loader.h"
#include "shell/addressable_utilities.h"
#include "shell/render_texture_loaders.h"

namespace {

// Gives each test a small manifest and fresh static state. Content is not initialised by SetUp, so
// a test can check the waiting phase before it calls Initialised.
class AddressableTest : public engine::UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    AddressableUtilities::ResetForTests();
    AddressableSpriteLoadManager::ResetForTests();
    engine::StoredSettings::UseInMemory();
    // The entries cover the cases: CardBack loads, CoinStoreBackground is a known key whose file
    // fails to load, and "back" and "joker" share the label "cards". A failed assertion here also
    // skips the test body.
    ASSERT_TRUE(engine::Content::LoadManifestText(R"({"assets": [
        {"key": "CardBack", "type": "sprite", "path": "sprites/cards/back.png"},
        {"key": "CoinStoreBackground", "type": "sprite", "path": "sprites/missing.png"},
        {"key": "CoinParticleRenderTexture", "type": "texture", "path": "textures/coin_particles.png"},
        {"key": "back", "type": "sprite", "path": "sprites/cards/back.png", "labels": ["cards"]},
        {"key": "joker", "type": "sprite", "path": "sprites/cards/joker.png", "labels": ["cards"]}]})"));
  }
  // The content and loader state is static and would otherwise carry over into the next test.
  void TearDown() override {
    AddressableUtilities::ResetForTests();
    AddressableSpriteLoadManager::ResetForTests();
    UiTest::TearDown();
  }
  static void Initialised() {
    AddressableUtilities::Initialise();
    // Initialising takes effect over a frame, so one must pass before the check.
    Frames(1);
    ASSERT_TRUE(AddressableUtilities::IsInitialised());
  }
};

TEST_F(AddressableTest, ConcurrentFirstLoadsShareOneLoadAndCallBackOnTheMainThreadLater) {
  Initialised();
  AssetPathAddressableAssetHandler<engine::Sprite> handler("CardBack");
  std::vector<std::shared_ptr<engine::Sprite>> received;
  handler.Load([&](auto sprite) { received.push_back(sprite); });
  handler.Load([&](auto sprite) { received.push_back(sprite); });
  // Nothing is cached yet, so neither callback may run inside Load.
  EXPECT_TRUE(received.empty());
  Frames(5);
  ASSERT_EQ(received.size(), 2u);
  ASSERT_NE(received[0], nullptr);
  EXPECT_EQ(received[0], received[1]);
  // Two Load calls but one open handle: the second call joined the first one's load.
  EXPECT_EQ(engine::Content::OpenHandles(), 1);

  // Cached: the callback runs inside Load.
  bool now = false;
  // The flag is read without running a frame, so it is true only if the callback came
  // synchronously.
  handler.Load([&](auto sprite) { now = sprite == received[0]; });
  EXPECT_TRUE(now);
  // Release drops both the cached sprite and the handle, which brings the open count back to 0.
  handler.Release();
  EXPECT_FALSE(handler.IsLoaded());
  EXPECT_EQ(engine::Content::OpenHandles(), 0);
}

TEST_F(AddressableTest, AnUnknownKeyCallsBackWithNoneOnceContentIsReady) {
  AssetPathAddressableAssetHandler<engine::Sprite> handler("Nope");
  bool called = false;
  // Starts as a real sprite, so the null check at the end proves that the callback overwrote it.
  std::shared_ptr<engine::Sprite> got = std::make_shared<engine::Sprite>();
  handler.Load([&](auto sprite) {
    called = true;
    got = sprite;
  });
  Frames(3);
  // The load routine is still waiting for initialisation, so even an unknown key isn't answered
  // yet.
  EXPECT_FALSE(called);  // packaged content has not started
  Initialised();
  Frames(6);
  EXPECT_TRUE(called);
  EXPECT_EQ(got, nullptr);
}

TEST_F(AddressableTest, ALabelCacheLoadsByNameAndAMissingLabelStillEnds) {
  Initialised();
  bool outcome = false;
  MultiAddressableAssetHandler<engine::Sprite> cards("cards", [&](bool ok) { outcome = ok; });
  engine::LogCapture early;
  // The constructor has only started the label's load, so a lookup before any frame finds an empty
  // cache, logs an error and returns null.
  EXPECT_EQ(cards.Load("joker"), nullptr);
  EXPECT_TRUE(early.Contains(engine::LogLevel::Error, "Addressable with key joker not found"));
  Frames(3);
  EXPECT_TRUE(cards.IsLoaded());
  EXPECT_TRUE(outcome);
  ASSERT_NE(cards.Load("joker"), nullptr);

  engine::LogCapture log;
  // outcome is still true from the first label, so finding it false below shows that the failure
  // callback ran.
  MultiAddressableAssetHandler<engine::Sprite> none("nothing", [&](bool ok) { outcome = ok; });
  Frames(2);
  // Loaded means ended, not succeeded: the flag is set here although the cache is empty.
  EXPECT_TRUE(none.IsLoaded());
  EXPECT_FALSE(none.Any());
  EXPECT_FALSE(outcome);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Asset with label, 'nothing' not found. Backing out."));
}

TEST_F(AddressableTest, SpriteLoadersShowTheirPictureOrHideTheImage) {
  // Turned off so that the card back loader sets its image but must leave the slot's own back
  // alone.
  engine::StoredSettings::SetInt("seasonal_card_backs_enabled", 0);
  engine::SceneObject& canvas = MakeCanvas();
  auto makeLoader = [&](AddressableContentConfig::ContentItemType item) -> AddressableSpriteLoader& {
    engine::SceneObject& object = engine::AddUiChild(canvas, "Loader");
    object.AddComponent<engine::Image>();
    object.AddComponent<CardInputArea>();
    auto& loader = object.AddComponent<AddressableSpriteLoader>();
    // Setting the item after AddComponent is in time, because LoadSprite reads it only once
    // content is ready.
    loader.contentItem = item;
    return loader;
  };
  auto& back = makeLoader(AddressableContentConfig::ContentItemType::CardBack);
  // This key is not in the manifest, so the loader gives up before it loads anything.
  auto& missing = makeLoader(AddressableContentConfig::ContentItemType::CoinSaleBackground);
  // This key is in the manifest but its file can't be loaded, so the loader gives up after the
  // load instead.
  auto& broken = makeLoader(AddressableContentConfig::ContentItemType::CoinStoreBackground);
  auto& disabled = makeLoader(AddressableContentConfig::ContentItemType::CardBack);
  // Deactivated before any frame, so its routine never starts, and disabling takes it off the
  // active list.
  disabled.Object().SetActive(false);
  const auto sceneBack = back.GetComponent<CardInputArea>()->cardBack;

  Frames(2);
  EXPECT_TRUE(AddressableSpriteLoadManager::IsLoadingSprites());  // content not ready: they wait
  Initialised();
  Frames(3);
  EXPECT_FALSE(AddressableSpriteLoadManager::IsLoadingSprites());
  EXPECT_EQ(back.GetComponent<engine::Image>()->SpriteName(), "CardBack");
  EXPECT_EQ(back.GetComponent<CardInputArea>()->cardBack, sceneBack);  // seasonal backs are off
  EXPECT_FALSE(missing.GetComponent<engine::Image>()->Enabled());
  EXPECT_FALSE(broken.GetComponent<engine::Image>()->Enabled());
  // Its own flag is still true, yet IsLoadingSprites was false above: a disabled loader doesn't
  // hold up the loading screen.
  EXPECT_TRUE(disabled.IsLoading());
}

// This test stores no setting, so the default of 1 applies and the loader passes its sprite to the
// slot as well as to the image.
TEST_F(AddressableTest, CardBacksBecomeTheSlotsBackWhileSeasonalBacksAreOn) {
  Initialised();
  engine::SceneObject& object = engine::AddUiChild(MakeCanvas(), "Card");
  object.AddComponent<engine::Image>();
  auto& slot = object.AddComponent<CardInputArea>();
  // contentItem keeps its default, CardBack, the one item that also reaches the slot.
  object.AddComponent<AddressableSpriteLoader>();
  Frames(3);
  ASSERT_NE(slot.cardBack, nullptr);
  EXPECT_EQ(slot.cardBack->name, "CardBack");

  // A key added after start-up is unknown to the loaders.
  EXPECT_FALSE(AddressableSpriteLoadManager::UpdateExists("Later"));
}

TEST_F(AddressableTest, RenderTextureLoadersFeedTheirTargetAndReleaseOnlyTheirOwnLoad) {
  Initialised();
  engine::SceneObject& canvas = MakeCanvas();
  engine::SceneObject& display = engine::AddUiChild(canvas, "Display");
  auto& raw = display.AddComponent<engine::RawImage>();
  display.AddComponent<LoadRenderTextureToRawImageFromAssetPath>();
  engine::SceneObject& eye = ActiveScene().CreateObject("ParticleCamera");
  auto& camera = eye.AddComponent<engine::Camera>();
  eye.AddComponent<LoadRenderTextureTargetFromAssetPathOnCamera>();
  Frames(1);
  // The raw image stays hidden while its texture is on the way.
  EXPECT_FALSE(raw.Enabled());
  Frames(6);
  ASSERT_NE(raw.texture, nullptr);
  EXPECT_TRUE(raw.Enabled());
  // One texture: what the camera draws into is what the display shows.
  EXPECT_EQ(camera.targetTexture, raw.texture);
  EXPECT_EQ(camera.PixelRect().width, 128);
  // The two loaders show one texture but hold a handle each, so two are open.
  EXPECT_EQ(engine::Content::OpenHandles(), 2);

  display.Destroy();
  Frames(1);
  // Destroying the display ends its own claim only; the camera's loader still holds the other.
  EXPECT_EQ(engine::Content::OpenHandles(), 1);
}

// Pass 0 uses the loader that stays silent and pass 1 the one that reports.
TEST_F(AddressableTest, DestroyedBeforeStartOnlyTheReportingMembersLogAnError) {
  engine::SceneObject& canvas = MakeCanvas();
  engine::LogCapture log;
  for (int reporting = 0; reporting < 2; ++reporting) {
    engine::SceneObject& a = engine::AddUiChild(canvas, "A");
    // The cast gives both branches of the conditional one type, the component base.
    engine::Component& loader = reporting
                                    ? static_cast<engine::Component&>(a.AddComponent<LoadRenderTextureTargetFromAssetPathOnCamera>())
                                    : a.AddComponent<LoadRenderTextureAssetReference>();
    loader.SetEnabled(false);  // so its start never runs
    a.Destroy();
    Frames(1);
    int errors = 0;
    for (const auto& entry : log.Entries()) errors += entry.level == engine::LogLevel::Error;
    // The capture spans both passes, so the count is a running total: 0 after the first and 0 + 1
    // = 1 after the second, equal to the loop variable each time.
    EXPECT_EQ(errors, reporting);
  }

  engine::SceneObject& failing = engine::AddUiChild(canvas, "Failing");
  auto& raw = failing.AddComponent<engine::RawImage>();
  failing.AddComponent<LoadRenderTextureAssetReference>();
  Frames(5);  // packaged content never initialises here
  EXPECT_FALSE(raw.Enabled());
}

}  // namespace

/*
 * Drives the cache against a real temporary directory and inspects the files it leaves there. The
 * fixture points the engine's paths at that directory and steps frames by hand, so a test can tell
 * work done by the workers from results delivered on the main thread. Tests wait for the queues
 * before they look at or alter files, since saves and removals return before the disk has changed.
 */
#include "services/web/file_cache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/engine_test_fixture.h"
#include "engine/image_codec.h"
#include "engine/paths.h"
#include "engine/scene_manager.h"
#include "services/web/network_request.h"

namespace {

namespace fs = std::filesystem;
using Bytes = FileCache::Bytes;

class FileCacheTest : public engine::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The process id keeps test processes that run side by side out of each other's files. The
    // folder is also cleared first, in case an earlier process with the same id left one behind.
    root = fs::temp_directory_path() / ("file_cache_test_" + std::to_string(::getpid()));
    fs::remove_all(root);
    engine::Paths::SetRootForTests(root);
    NetworkRequest::ResetForTests();
  }
  void TearDown() override {
    // Must come first: queued work still resolves its paths through the test root and could write
    // into the folder while it is being removed.
    FileCache::WaitUntilIdle();
    engine::Paths::ResetForTests();
    fs::remove_all(root);
    EngineTest::TearDown();
  }

  static void Frame() { engine::Engine::Instance().Step(0.02f); }
  // Waits for the workers, then lets the main thread take their results.
  static void Settle() {
    FileCache::WaitUntilIdle();
    Frame();
  }
  // Takes the result from the task itself without stepping a frame, so it does not exercise
  // main-thread delivery.
  static std::optional<Bytes> Load(const std::string& key) {
    auto task = FileCache::LoadFromCacheAsync(key);
    return task.Result();
  }
  static void Write(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static fs::path Data(const std::string& key) { return *FileCache::GetFilePathForKey(key); }
  static fs::path Hash(const std::string& key) { return *FileCache::GetHashFilePathForKey(key); }

  static std::shared_ptr<engine::Texture> Picture(std::uint8_t shade) {
    // Two pixels by one at four bytes each make the 8 bytes.
    return std::make_shared<engine::Texture>(engine::Texture{"pic", 2, 1, Bytes(8, shade)});
  }

  fs::path root;
};

TEST_F(FileCacheTest, KeysBecomeEscapedFileNamesAndUnusableKeysAreRefused) {
  EXPECT_EQ(FileCache::EscapeFilename("a%b/c"), "a%0025b%002Fc");
  EXPECT_EQ(FileCache::EscapeFilename("fb_42.png"), "fb_42.png");
  // The length is passed because a plain literal would end at the NUL and give just "n".
  EXPECT_EQ(FileCache::EscapeFilename(std::string("n\0l", 3)), "n%0000l");
  EXPECT_EQ(Hash("a%b/c").filename(), "a%0025b%002Fc.hash");
  for (const std::string bad : {"", ".", ".."}) {
    EXPECT_FALSE(FileCache::EscapeFilename(bad)) << bad;
    // An unusable key has to be turned away before anything is queued, so the call simply has no
    // effect.
    FileCache::SaveToCache(bad, Bytes{1});
    EXPECT_FALSE(FileCache::Contains(bad));
  }
  // 300 bytes pass the limit of 200, so the name is the 64-character digest. One more character at
  // the end must change it, which a name cut to length would not do.
  const std::string longKey(300, 'k');
  const auto name = FileCache::EscapeFilename(longKey);
  ASSERT_TRUE(name);
  EXPECT_LE(name->size(), 200u);
  EXPECT_NE(FileCache::EscapeFilename(longKey + "x"), name);
}

TEST_F(FileCacheTest, ASavedEntryHoldsTheBytesAndTheirRawMd5) {
  const Bytes bytes{'h', 'e', 'l', 'l', 'o'};
  // The slashes in this key are escaped, so the entry is one flat file and needs no subfolders.
  FileCache::SaveToCache("gLogin_pic_http://x/y.png", bytes);
  FileCache::SaveToCache("empty", {});
  FileCache::WaitUntilIdle();
  EXPECT_EQ(Read(Data("gLogin_pic_http://x/y.png")), "hello");
  // MD5 of "hello", as 16 raw bytes.
  EXPECT_EQ(Read(Hash("gLogin_pic_http://x/y.png")),
            std::string("\x5d\x41\x40\x2a\xbc\x4b\x2a\x76\xb9\x71\x9d\x91\x10\x17\xc5\x92", 16));
  EXPECT_EQ(Load("gLogin_pic_http://x/y.png"), bytes);
  EXPECT_FALSE(FileCache::Contains("empty"));
}

TEST_F(FileCacheTest, AWrongDigestOrAnEmptyFileIsAMissThatRemovesTheEntry) {
  const std::vector<std::pair<std::string, std::string>> broken{
      {"data", std::string(16, 'x')},  // a digest of other bytes
      {"", std::string(16, 'x')},      // empty data
      {"data", ""},                    // empty side file
  };
  // The first case has the right digest length and fails on content; the other two stop at the
  // tests for emptiness. Each round saves a valid entry first so that both files exist to be
  // overwritten.
  for (const auto& [data, hash] : broken) {
    FileCache::SaveToCache("k", Bytes{1, 2, 3});
    FileCache::WaitUntilIdle();
    Write(Data("k"), data);
    Write(Hash("k"), hash);
    // Capturing starts after the setup, so the final check concerns the load alone: a mismatch
    // removes the entry without logging.
    engine::LogCapture log;
    EXPECT_EQ(Load("k"), std::nullopt);
    FileCache::WaitUntilIdle();
    EXPECT_FALSE(fs::exists(Data("k")));
    EXPECT_FALSE(fs::exists(Hash("k")));
    EXPECT_TRUE(log.Entries().empty());
  }
}

TEST_F(FileCacheTest, AMissingSideFileIsAQuietMissThatKeepsTheData) {
  FileCache::SaveToCache("k", Bytes{1, 2, 3});
  FileCache::WaitUntilIdle();
  fs::remove(Hash("k"));
  engine::LogCapture log;
  // ReadEntry returns on the missing side file before it compares digests, so the step that
  // deletes the entry is not reached.
  EXPECT_EQ(Load("k"), std::nullopt);
  EXPECT_TRUE(fs::exists(Data("k")));
  EXPECT_TRUE(log.Entries().empty());

  // Remove needs the data file; an orphaned side file stays.
  FileCache::SaveToCache("orphan", Bytes{9});
  FileCache::WaitUntilIdle();
  fs::remove(Data("orphan"));
  FileCache::Remove("orphan");
  FileCache::WaitUntilIdle();
  EXPECT_TRUE(fs::exists(Hash("orphan")));
}

// The two saves differ in size, so a load that ran too early would give 1000 bytes or none instead
// of 3. The fill value changes each round to expose leftovers from the round before, and "other"
// keeps a second queue busy alongside.
TEST_F(FileCacheTest, OperationsOnOneKeyRunInTheOrderAsked) {
  for (std::uint8_t round = 1; round <= 20; ++round) {
    FileCache::SaveToCache("k", Bytes(1000, round));
    FileCache::SaveToCache("other", Bytes(10, round));
    FileCache::SaveToCache("k", Bytes(3, round));
    std::optional<Bytes> loaded = Load("k");
    EXPECT_EQ(loaded, Bytes(3, round));
    FileCache::Remove("k");
    EXPECT_EQ(Load("k"), std::nullopt);
  }
}

TEST_F(FileCacheTest, LoadsCallBackOnTheMainThreadInALaterFrame) {
  FileCache::SaveToCache("k", Bytes{7});
  FileCache::WaitUntilIdle();
  const auto mainThread = std::this_thread::get_id();
  bool called = false;
  FileCache::LoadFromCache("k", [&](std::optional<Bytes> bytes) {
    // Becomes true only if both the bytes and the thread are right, so one flag checks the two
    // together.
    called = bytes == Bytes{7} && std::this_thread::get_id() == mainThread;
  });
  FileCache::WaitUntilIdle();
  // The worker has finished reading by now, but no frame has run, so the callback must still be
  // waiting.
  EXPECT_FALSE(called);
  Frame();
  Frame();
  EXPECT_TRUE(called);
}

TEST_F(FileCacheTest, PicturesAreFetchedOnAMissStoredAndThenServedWithoutFetching) {
  int fetches = 0;
  // Answers inside the call, so on a miss the picture is there as soon as GetTexture returns.
  auto fetch = [&](FileCache::TextureCallback receiver) {
    ++fetches;
    receiver(Picture(200));
  };
  std::shared_ptr<engine::Texture> first;
  FileCache::GetTexture("fb_42.png", fetch, [&](auto texture) { first = texture; });
  EXPECT_EQ(fetches, 1);
  ASSERT_NE(first, nullptr);
  // The save must be on disk before the second request; otherwise Contains could report a miss and
  // the picture would be fetched again.
  FileCache::WaitUntilIdle();
  EXPECT_TRUE(engine::ImageCodec::LooksLikePng(FileCache::LoadFromCacheAsync("fb_42.png").Result().value()));

  std::shared_ptr<engine::Texture> second;
  FileCache::GetTexture("fb_42.png", fetch, [&](auto texture) { second = texture; });
  EXPECT_EQ(second, nullptr);  // a hit answers in a later frame, never inside the call
  Settle();
  Frame();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(fetches, 1);
  // PNG is lossless, so the pixels must come back exactly as they were stored.
  EXPECT_EQ(second->pixels, first->pixels);
}

TEST_F(FileCacheTest, AFailedFetchStoresNothingAndAnswersNone) {
  bool called = false;
  // Starts as a real picture so that the null check shows the callback replaced it.
  std::shared_ptr<engine::Texture> got = Picture(1);
  FileCache::GetTexture("fb_profile_pic_1", [](FileCache::TextureCallback receiver) { receiver(nullptr); },
                        [&](auto texture) {
                          called = true;
                          got = texture;
                        });
  EXPECT_TRUE(called);
  EXPECT_EQ(got, nullptr);
  FileCache::WaitUntilIdle();
  EXPECT_FALSE(FileCache::Contains("fb_profile_pic_1"));

  // A download by address that cannot connect answers none.
  NetworkRequest::Build(engine::CreateObject("Network"));
  called = false;
  FileCache::GetTexture("gLogin_pic_x", "https://127.0.0.1:1/p.png", [&](auto texture) {
    called = texture == nullptr;
  });
  // Network time is unknown, so frames are stepped until the answer arrives. The 2000 rounds with
  // a 1 ms sleep bound the wait, at two seconds or somewhat more, if none comes.
  for (int i = 0; i < 2000 && !called; ++i) {
    Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(called);
}

}  // namespace

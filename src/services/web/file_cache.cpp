/*
 * Stores byte entries on disk under file names derived from their keys and checks them against a
 * digest when they are read back. Saves, loads and removals become closures that KeyQueues runs on
 * a detached worker thread for each busy key, so ReadEntry, WriteEntry and DeleteEntry do not
 * overlap for one key. GetTexture sits on top: it looks at the disk on the calling thread, then
 * either fetches a picture and stores it as PNG, or queues a load and decodes what comes back.
 */
#include "services/web/file_cache.h"

#include <openssl/evp.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include <fmt/format.h>

#include "engine/atomic_file.h"
#include "engine/file_read.h"
#include "engine/image_codec.h"
#include "engine/paths.h"
#include "services/web/network_request.h"
#include "shell/log_manager.h"
#include "shell/utilities.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxNameBytes = 200;
constexpr const char* kHashExtension = "hash";

// One queue of work per key, drained by a worker thread while it has work: a key's operations
// run one at a time in the order asked.
class KeyQueues {
public:
  // Never destroyed: workers may still be draining while the process exits.
  static KeyQueues& Instance() {
    static KeyQueues* queues = new KeyQueues;
    return *queues;
  }

  // Starts a thread only when the key has none running; otherwise the running worker picks the new
  // work up. pending_ counts work that is queued or still running, over all keys.
  void Post(const std::string& key, std::function<void()> work) {
    std::lock_guard lock(mutex_);
    Queue& queue = queues_[key];
    queue.work.push_back(std::move(work));
    ++pending_;
    if (queue.running) return;
    queue.running = true;
    std::thread([this, key] { Drain(key); }).detach();
  }

  // Must not be called from queued work: that work is itself counted in pending_, so it would wait
  // for itself.
  void WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return pending_ == 0; });
  }

private:
  struct Queue {
    std::deque<std::function<void()>> work;
    bool running = false;
  };

  void Drain(const std::string& key) {
    for (;;) {
      std::function<void()> next;
      {
        std::lock_guard lock(mutex_);
        Queue& queue = queues_[key];
        // The emptiness test and the clearing of running share one lock. A Post therefore either
        // lands before the test and is drained here, or finds running false and starts a new
        // thread; no work is left without a worker.
        if (queue.work.empty()) {
          queue.running = false;
          return;
        }
        next = std::move(queue.work.front());
        queue.work.pop_front();
      }
      // Runs without the lock, so other keys go on and callers can post meanwhile. The work must
      // not throw: an exception leaving a detached thread ends the process.
      next();
      {
        // Counted down only after the work has run, so WaitUntilIdle also covers the operation in
        // progress.
        std::lock_guard lock(mutex_);
        --pending_;
      }
      idle_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable idle_;
  std::map<std::string, Queue> queues_;
  std::size_t pending_ = 0;
};

// Returns the raw digest bytes, 16 for MD5 and 32 for SHA-256, or an empty string when hashing
// fails.
std::string Digest(const EVP_MD* type, const void* data, std::size_t size) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(data, size, digest, &length, type, nullptr) != 1) return {};
  return std::string(reinterpret_cast<const char*>(digest), length);
}

std::string Md5(const FileCache::Bytes& bytes) { return Digest(EVP_md5(), bytes.data(), bytes.size()); }

// Two lowercase digits per byte, so a SHA-256 gives 64 characters. The loop variable is unsigned
// so that a byte such as 0xC5 prints as "c5" and not as a negative number.
std::string Hex(const std::string& bytes) {
  std::string hex;
  for (unsigned char c : bytes) hex += fmt::format("{:02x}", c);
  return hex;
}

// The sizes must be compared first, because std::equal is given no end for b. The cast matters
// where char is signed: 0xC5 would be -59 on one side and 197 on the other.
bool CompareHash(const std::string& a, const FileCache::Bytes& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, std::uint8_t y) { return static_cast<std::uint8_t>(x) == y; });
}

// Missing is reported apart from other failures: a missing file is a quiet miss.
enum class ReadOutcome { Read, Missing, Failed };

// An entry holds at most a picture the decoder takes; its side file one digest.
constexpr std::size_t kMaxEntryBytes = engine::ImageCodec::Limits{}.maxBytes;
constexpr std::size_t kMaxDigestBytes = 64;

// Fills out only on Read and error only on Failed. A path that is no regular file, such as a
// directory, counts as Missing. The second Missing test covers a file that disappears between the
// check and the read.
ReadOutcome ReadAll(const fs::path& path, std::size_t maxBytes, FileCache::Bytes& out, std::string& error) {
  std::error_code code;
  if (!fs::is_regular_file(path, code)) return ReadOutcome::Missing;
  const engine::FileRead read = engine::ReadFileUpTo(path, maxBytes);
  if (read.outcome == engine::FileRead::Outcome::Missing) return ReadOutcome::Missing;
  if (!read.Ok()) {
    error = path.string() + " is " + read.Why(maxBytes);
    return ReadOutcome::Failed;
  }
  out.assign(read.bytes.begin(), read.bytes.end());
  return ReadOutcome::Read;
}

// Workers of different keys and callers of Contains can get here at once; the lock makes them
// check and create in turn.
bool EnsureCacheDirectoryExists() {
  static std::mutex directoryCheckLock;
  std::lock_guard lock(directoryCheckLock);
  const fs::path path = FileCache::CacheBasePath();
  std::error_code error;
  if (fs::is_directory(path, error)) return true;
  fs::create_directories(path, error);
  if (error) {
    LogManager::LogError("Error creating " + path.string() + " directory\npath: " + path.string());
    return false;
  }
  return true;
}

// Runs in the key's turn. The side file is removed only after the data file went without error,
// and nothing is touched when there is no data file. A side file that is already gone is no error
// to fs::remove.
void DeleteEntry(const std::string& key) {
  const auto data = FileCache::GetFilePathForKey(key);
  const auto hash = FileCache::GetHashFilePathForKey(key);
  if (!data || !hash) return;
  std::error_code error;
  if (!fs::exists(*data, error)) return;
  fs::remove(*data, error);
  if (!error) fs::remove(*hash, error);
  if (error) LogManager::Log(fmt::format("Error deleting key {}, {}", key, error.message()));
}

std::optional<FileCache::Bytes> ReadEntry(const std::string& key) {
  const auto data = FileCache::GetFilePathForKey(key);
  const auto hash = FileCache::GetHashFilePathForKey(key);
  if (!data || !hash || !EnsureCacheDirectoryExists()) return std::nullopt;
  FileCache::Bytes bytes;
  FileCache::Bytes digest;
  std::string error;
  const ReadOutcome dataRead = ReadAll(*data, kMaxEntryBytes, bytes, error);
  // The side file is read only once the data is in; otherwise the data's outcome is carried over,
  // so the checks below treat both files alike.
  const ReadOutcome hashRead = dataRead == ReadOutcome::Read ? ReadAll(*hash, kMaxDigestBytes, digest, error) : dataRead;
  if (dataRead == ReadOutcome::Missing || hashRead == ReadOutcome::Missing) return std::nullopt;
  if (dataRead == ReadOutcome::Failed || hashRead == ReadOutcome::Failed) {
    LogManager::LogError("[FileCache] Error reading file from cache: " + error);
    return std::nullopt;
  }
  if (bytes.empty() || digest.empty() || !CompareHash(Md5(bytes), digest)) {
    // Called directly, since this already is the key's turn. Posting a removal instead would put
    // it behind saves queued in the meantime and delete the newer entry.
    DeleteEntry(key);
    return std::nullopt;
  }
  return bytes;
}

void WriteEntry(const std::string& key, const FileCache::Bytes& bytes) {
  const auto data = FileCache::GetFilePathForKey(key);
  const auto hash = FileCache::GetHashFilePathForKey(key);
  if (!data || !hash || !EnsureCacheDirectoryExists()) return;
  std::string error;
  const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // Data goes first and a failed data write skips the digest. If only the data gets replaced, the
  // old digest no longer matches it, and the next read drops the pair instead of returning
  // unverified bytes.
  if (!engine::WriteFileAtomically(*data, content, error) || !engine::WriteFileAtomically(*hash, Md5(bytes), error))
    LogManager::LogError("[FileCache] Error saving to cache. " + error);
}

}  // namespace

// Escaping "%" keeps different keys apart: "a/b" becomes "a%002Fb", while the key "a%002Fb"
// becomes "a%0025002Fb". The limit applies to the escaped name, so 50 slashes, 250 bytes once
// escaped, are named by the hash of the original key.
std::optional<std::string> FileCache::EscapeFilename(const std::string& key) {
  if (key.empty() || key == "." || key == "..") return std::nullopt;
  std::string name;
  for (char c : key) {
    if (c == '%') name += "%0025";
    else if (c == '/') name += "%002F";
    else if (c == '\0') name += "%0000";
    else name += c;
  }
  // Room for the side file's extension within the usual 255-byte limit.
  if (name.size() > kMaxNameBytes) name = Hex(Digest(EVP_sha256(), key.data(), key.size()));
  return name;
}

std::string FileCache::HashedKeyPart(const std::string& text) {
  return Hex(Digest(EVP_sha256(), text.data(), text.size()));
}

fs::path FileCache::CacheBasePath() { return engine::Paths::Cache() / "fileCache"; }

std::optional<fs::path> FileCache::GetFilePathForKey(const std::string& key) {
  const auto name = EscapeFilename(key);
  if (!name) return std::nullopt;
  return CacheBasePath() / *name;
}

std::optional<fs::path> FileCache::GetHashFilePathForKey(const std::string& key) {
  const auto path = GetFilePathForKey(key);
  if (!path) return std::nullopt;
  // Appended rather than swapped for the existing extension: "fb_42.png" gets "fb_42.png.hash", so
  // it cannot share a side file with "fb_42.jpg".
  return fs::path(path->string() + "." + kHashExtension);
}

// Looks at the disk at once, outside the key's queue, so a save still waiting is not seen. Only
// the data file is tested; its digest may yet fail.
bool FileCache::Contains(const std::string& key) {
  const auto path = GetFilePathForKey(key);
  if (!path || !EnsureCacheDirectoryExists()) return false;
  std::error_code error;
  return fs::exists(*path, error);
}

engine::Task<std::optional<FileCache::Bytes>> FileCache::LoadFromCacheAsync(const std::string& key) {
  using Result = std::optional<Bytes>;
  if (!EscapeFilename(key)) return engine::Task<Result>::FromResult(std::nullopt);
  engine::TaskCompletionSource<Result> source;
  // The existence test runs in the key's turn, so a load sees every save asked before it.
  KeyQueues::Instance().Post(key, [key, source]() mutable {
    source.SetResult(FileCache::Contains(key) ? ReadEntry(key) : std::nullopt);
  });
  return source.GetTask();
}

// A faulted task is reported as none. Without a callback the load still runs, and still removes an
// entry whose digest is wrong.
void FileCache::LoadFromCache(const std::string& key, std::function<void(std::optional<Bytes>)> callback) {
  LoadFromCacheAsync(key).ContinueWith([callback](const engine::Task<std::optional<Bytes>>& task) {
    if (!callback) return;
    callback(task.IsFaulted() ? std::nullopt : task.Result());
  });
}

void FileCache::SaveToCache(const std::string& key, Bytes bytes) {
  if (bytes.empty() || !EscapeFilename(key)) return;
  // The closure owns the bytes, since the worker may run after the caller has returned. A failed
  // write reaches the log only.
  KeyQueues::Instance().Post(key, [key, bytes = std::move(bytes)] { WriteEntry(key, bytes); });
}

void FileCache::Remove(const std::string& key) {
  if (!EscapeFilename(key)) return;
  KeyQueues::Instance().Post(key, [key] { DeleteEntry(key); });
}

void FileCache::OnTextureReceived(const std::string& key, std::shared_ptr<engine::Texture> texture,
                                  TextureCallback callback) {
  // Encoding happens here on the calling thread; only the disk write is queued. The callback below
  // may therefore run before the file exists.
  if (texture) SaveToCache(key, engine::ImageCodec::EncodePng(*texture));
  if (callback) callback(std::move(texture));
}

void FileCache::GetTexture(const std::string& key, Fetch fetch, TextureCallback callback) {
  auto receive = [key, callback](std::shared_ptr<engine::Texture> texture) {
    OnTextureReceived(key, std::move(texture), callback);
  };
  if (!Contains(key)) {
    if (fetch) fetch(receive);
    else receive(nullptr);
    return;
  }
  LoadFromCache(key, [fetch, receive, callback](std::optional<Bytes> bytes) {
    // Bytes that do not decode are as good as none: fetch the picture again.
    auto texture = bytes ? Utilities::CreateTextureFromByteArray(*bytes) : nullptr;
    if (texture) {
      // Goes straight to the callback; passing through receive would encode and save the same
      // picture again.
      if (callback) callback(std::move(texture));
    } else if (fetch) {
      fetch(receive);
    } else {
      receive(nullptr);
    }
  });
}

void FileCache::GetTexture(const std::string& key, const std::string& url, TextureCallback callback) {
  GetTexture(
      key, [url](TextureCallback receiver) { NetworkRequest::SendGetTextureRequest(url, std::move(receiver)); },
      std::move(callback));
}

void FileCache::WaitUntilIdle() { KeyQueues::Instance().WaitUntilIdle(); }

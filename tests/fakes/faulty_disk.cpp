// Replaces the C library's file calls for one folder; see faulty_disk.h. Every call outside the
// folder, and every call while no fault is set, goes straight to the C library.
#undef _FORTIFY_SOURCE
#include "faulty_disk.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <mutex>

namespace faulty_disk {
namespace {

// The folder and length are plain data published by the release store of fault. Read them only
// after Active() has returned a fault other than None.
struct Config {
  std::atomic<Fault> fault{Fault::None};
  char folder[PATH_MAX] = {};
  std::size_t length = 0;
};

// A function-local static is built on first use, so file calls made during static initialisation,
// before main, already find it ready.
Config& Current() {
  static Config config;
  return config;
}

void Store(Fault fault, const char* folder) {
  Config& config = Current();
  // Switched off before the folder is rewritten, and switched on again only when the folder and
  // its length are both in place.
  config.fault.store(Fault::None, std::memory_order_release);
  if (fault == Fault::None) return;
  // The folder must exist. Its resolved form is kept because /proc/self/fd also reports resolved
  // paths, and the two are compared as text. On failure the fault stays None.
  if (!realpath(folder, config.folder)) {
    fprintf(stderr, "faulty disk: no folder %s\n", folder);
    return;
  }
  config.length = strlen(config.folder);
  config.fault.store(fault, std::memory_order_release);
}

void ReadEnvironmentOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    const char* setting = getenv("TRESMONTE_FAULTY_DISK");
    if (!setting) return;
    // For "full:/tmp/disk" the five characters of the prefix are skipped and "/tmp/disk" becomes
    // the folder.
    if (strncmp(setting, "full:", 5) == 0) return Store(Fault::Full, setting + 5);
    if (strncmp(setting, "read-only:", 10) == 0) return Store(Fault::ReadOnly, setting + 10);
    fprintf(stderr, "faulty disk: TRESMONTE_FAULTY_DISK wants full:FOLDER or read-only:FOLDER\n");
  });
}

Fault Active() {
  ReadEnvironmentOnce();
  return Current().fault.load(std::memory_order_acquire);
}

// Compares whole path components. With the folder /tmp/disk (length 9), "/tmp/disk/a" has a slash
// at index 9 and "/tmp/disk" ends there, so both match; "/tmp/disk2" has a '2' there and does not.
bool Inside(const char* resolved) {
  const Config& config = Current();
  return strncmp(resolved, config.folder, config.length) == 0 &&
         (resolved[config.length] == '/' || resolved[config.length] == '\0');
}

// Asks the kernel which path a descriptor stands for. The buffer must hold PATH_MAX bytes. Pipes
// and sockets give names such as "pipe:[123]", which do not start with a slash and so never match
// the folder.
bool FdPath(int fd, char* out) {
  char link[64];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  // readlink adds no terminator, so one byte is kept free for it.
  const ssize_t size = readlink(link, out, PATH_MAX - 1);
  if (size < 0) return false;
  out[size] = '\0';
  return true;
}

bool FdInside(int fd) {
  char path[PATH_MAX];
  return FdPath(fd, path) && Inside(path);
}

// The path made absolute, its folder resolved (the file itself may not exist yet).
bool PathInside(int dirfd, const char* path) {
  if (!path) return false;
  // Twice PATH_MAX leaves room for a base folder joined to a relative path.
  char absolute[2 * PATH_MAX];
  int length = 0;
  if (path[0] == '/') {
    length = snprintf(absolute, sizeof absolute, "%s", path);
  } else {
    char base[PATH_MAX];
    // A relative path starts at the working directory for AT_FDCWD, otherwise at the folder open
    // as dirfd. An absolute path ignores dirfd, as the system calls do.
    if (dirfd == AT_FDCWD ? !getcwd(base, sizeof base) : !FdPath(dirfd, base)) return false;
    length = snprintf(absolute, sizeof absolute, "%s/%s", base, path);
  }
  // A path that would be cut short counts as outside.
  if (length < 0 || static_cast<std::size_t>(length) >= sizeof absolute) return false;
  char* slash = strrchr(absolute, '/');
  // Only the part before the last slash is resolved. From /tmp/disk, "../disk/new" becomes
  // "/tmp/disk/../disk/new", its folder resolves to /tmp/disk, and "/tmp/disk/new" is inside even
  // before it exists. The last name is not followed, so a symbolic link counts by the folder it
  // lies in. A slash at index 0 is left alone, since cutting there would leave an empty folder
  // name.
  if (slash && slash != absolute) {
    *slash = '\0';
    char folder[PATH_MAX];
    if (realpath(absolute, folder)) {
      char resolved[2 * PATH_MAX];
      snprintf(resolved, sizeof resolved, "%s/%s", folder, slash + 1);
      return Inside(resolved);
    }
    *slash = '/';
  }
  // Reached for names directly under the root and for folders that do not resolve; the text is
  // then compared as it stands.
  return Inside(absolute);
}

// Follows symbolic links, so a link to a missing target counts as absent.
bool Exists(int dirfd, const char* path) {
  struct stat status;
  return fstatat(dirfd, path, &status, 0) == 0;
}

template <typename Function>
Function* Real(const char* name) {
  // RTLD_NEXT finds the next definition after this one in the lookup order. A plain call by name
  // would come back to the wrapper.
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

// Each wrapper looks its function up once, on its first call, and takes the pointer's type from
// the declaration of the same name.
#define REAL(name) static auto* const real = Real<decltype(::name)>(#name)

// A write into the folder's files: the error it fails with, or 0.
int WriteError(int fd) {
  const Fault fault = Active();
  // The fault is tested first, so that without one no call pays for the readlink.
  if (fault == Fault::None || !FdInside(fd)) return 0;
  return fault == Fault::Full ? ENOSPC : EROFS;
}

// A change to the folder's entries, or a write access to them: the error, or 0.
int ChangeError(int dirfd, const char* path) {
  // A full disk still lets entries be created, renamed and removed, so only the read-only fault
  // counts here.
  return Active() == Fault::ReadOnly && PathInside(dirfd, path) ? EROFS : 0;
}

int OpenError(int dirfd, const char* path, int flags) {
  if (Active() != Fault::ReadOnly || !PathInside(dirfd, path)) return 0;
  // O_RDONLY is 0 and cannot be tested as a bit, hence the mask. O_TRUNC changes the file even
  // when it is opened for reading.
  const bool writes = (flags & O_ACCMODE) != O_RDONLY || (flags & O_TRUNC);
  // O_CREAT on an existing file creates nothing: O_RDONLY | O_CREAT passes for a present file and
  // fails with EROFS for a missing one.
  const bool creates = (flags & O_CREAT) && !Exists(dirfd, path);
  return writes || creates ? EROFS : 0;
}

// "r+" writes too and is caught by its plus sign; "r" and "rb" are not.
bool WriteMode(const char* mode) { return mode && (strchr(mode, 'w') || strchr(mode, 'a') || strchr(mode, '+')); }

template <typename Result>
Result Fail(int error, Result result) {
  errno = error;
  return result;
}

// Callers pass a mode only with O_CREAT or O_TMPFILE, and reading an argument that was not passed
// is undefined. O_TMPFILE contains the O_DIRECTORY bit, so all of its bits must match; otherwise a
// plain folder open would read a mode.
mode_t ModeArgument(int flags, va_list arguments) {
  return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

}  // namespace

void Set(Fault fault, const std::filesystem::path& folder) {
  // Reads the environment first, so that the first file call afterwards cannot replace this
  // setting with the variable's.
  ReadEnvironmentOnce();
  Store(fault, folder.c_str());
}

}  // namespace faulty_disk

using namespace faulty_disk;

extern "C" {

ssize_t write(int fd, const void* data, size_t size) {
  REAL(write);
  // An empty write stores nothing and goes through to the C library even under a fault.
  if (const int error = WriteError(fd); error && size > 0) return Fail<ssize_t>(error, -1);
  return real(fd, data, size);
}

ssize_t pwrite(int fd, const void* data, size_t size, off_t offset) {
  REAL(pwrite);
  if (const int error = WriteError(fd); error && size > 0) return Fail<ssize_t>(error, -1);
  return real(fd, data, size, offset);
}

ssize_t pwrite64(int fd, const void* data, size_t size, off64_t offset) {
  REAL(pwrite64);
  if (const int error = WriteError(fd); error && size > 0) return Fail<ssize_t>(error, -1);
  return real(fd, data, size, offset);
}

ssize_t writev(int fd, const struct iovec* parts, int count) {
  REAL(writev);
  // Fails whatever the sizes of the parts.
  if (const int error = WriteError(fd)) return Fail<ssize_t>(error, -1);
  return real(fd, parts, count);
}

ssize_t pwritev(int fd, const struct iovec* parts, int count, off_t offset) {
  REAL(pwritev);
  if (const int error = WriteError(fd)) return Fail<ssize_t>(error, -1);
  return real(fd, parts, count, offset);
}

int fallocate(int fd, int mode, off_t offset, off_t length) {
  REAL(fallocate);
  // Reserving space needs free blocks, so a full disk refuses it as it does a write.
  if (const int error = WriteError(fd)) return Fail(error, -1);
  return real(fd, mode, offset, length);
}

int fallocate64(int fd, int mode, off64_t offset, off64_t length) {
  REAL(fallocate64);
  if (const int error = WriteError(fd)) return Fail(error, -1);
  return real(fd, mode, offset, length);
}

int posix_fallocate(int fd, off_t offset, off_t length) {
  REAL(posix_fallocate);
  // This call reports its error as the return value, not as -1 with errno.
  if (const int error = WriteError(fd)) return error;
  return real(fd, offset, length);
}

int posix_fallocate64(int fd, off64_t offset, off64_t length) {
  REAL(posix_fallocate64);
  if (const int error = WriteError(fd)) return error;
  return real(fd, offset, length);
}

ssize_t copy_file_range(int in, off64_t* inOffset, int out, off64_t* outOffset, size_t size, unsigned int flags) {
  REAL(copy_file_range);
  // Only the target counts; copying out of the folder still works.
  if (const int error = WriteError(out)) return Fail<ssize_t>(error, -1);
  return real(in, inOffset, out, outOffset, size, flags);
}

ssize_t sendfile(int out, int in, off_t* offset, size_t size) {
  REAL(sendfile);
  // Here the target is the first descriptor, not the second.
  if (const int error = WriteError(out)) return Fail<ssize_t>(error, -1);
  return real(out, in, offset, size);
}

ssize_t sendfile64(int out, int in, off64_t* offset, size_t size) {
  REAL(sendfile64);
  if (const int error = WriteError(out)) return Fail<ssize_t>(error, -1);
  return real(out, in, offset, size);
}

int ftruncate(int fd, off_t length) {
  REAL(ftruncate);
  // A full disk still takes a truncation (a longer file is sparse); a read-only one does not.
  if (Active() == Fault::ReadOnly && FdInside(fd)) return Fail(EROFS, -1);
  return real(fd, length);
}

int ftruncate64(int fd, off64_t length) {
  REAL(ftruncate64);
  if (Active() == Fault::ReadOnly && FdInside(fd)) return Fail(EROFS, -1);
  return real(fd, length);
}

int open(const char* path, int flags, ...) {
  REAL(open);
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeArgument(flags, arguments);
  va_end(arguments);
  if (const int error = OpenError(AT_FDCWD, path, flags)) return Fail(error, -1);
  // The mode is passed on in every case; it is 0 when the flags call for none, and is then
  // ignored.
  return real(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  REAL(open64);
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeArgument(flags, arguments);
  va_end(arguments);
  if (const int error = OpenError(AT_FDCWD, path, flags)) return Fail(error, -1);
  return real(path, flags, mode);
}

int openat(int dirfd, const char* path, int flags, ...) {
  REAL(openat);
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeArgument(flags, arguments);
  va_end(arguments);
  if (const int error = OpenError(dirfd, path, flags)) return Fail(error, -1);
  return real(dirfd, path, flags, mode);
}

int openat64(int dirfd, const char* path, int flags, ...) {
  REAL(openat64);
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeArgument(flags, arguments);
  va_end(arguments);
  if (const int error = OpenError(dirfd, path, flags)) return Fail(error, -1);
  return real(dirfd, path, flags, mode);
}

// The checked forms that fortified callers use for opens without a mode.
int __open_2(const char* path, int flags) { return open(path, flags); }
int __open64_2(const char* path, int flags) { return open64(path, flags); }
int __openat_2(int dirfd, const char* path, int flags) { return openat(dirfd, path, flags); }
int __openat64_2(int dirfd, const char* path, int flags) { return openat64(dirfd, path, flags); }

// Defined by POSIX as exactly this open. O_TRUNC makes it fail on a read-only folder even when the
// file exists.
int creat(const char* path, mode_t mode) { return open(path, O_CREAT | O_WRONLY | O_TRUNC, mode); }
int creat64(const char* path, mode_t mode) { return open64(path, O_CREAT | O_WRONLY | O_TRUNC, mode); }

// Needs its own check because the C library opens the file internally, without passing through the
// open above.
FILE* fopen(const char* path, const char* mode) {
  REAL(fopen);
  if (WriteMode(mode) && ChangeError(AT_FDCWD, path)) return Fail<FILE*>(EROFS, nullptr);
  return real(path, mode);
}

FILE* fopen64(const char* path, const char* mode) {
  REAL(fopen64);
  if (WriteMode(mode) && ChangeError(AT_FDCWD, path)) return Fail<FILE*>(EROFS, nullptr);
  return real(path, mode);
}

int mkdir(const char* path, mode_t mode) {
  REAL(mkdir);
  // An existing folder goes on to the real call, so the caller gets EEXIST as on a real read-only
  // disk, and code that creates folders without looking first keeps working.
  if (ChangeError(AT_FDCWD, path) && !Exists(AT_FDCWD, path)) return Fail(EROFS, -1);
  return real(path, mode);
}

int mkdirat(int dirfd, const char* path, mode_t mode) {
  REAL(mkdirat);
  if (ChangeError(dirfd, path) && !Exists(dirfd, path)) return Fail(EROFS, -1);
  return real(dirfd, path, mode);
}

int rename(const char* from, const char* to) {
  REAL(rename);
  // One end inside the folder is enough: moving a file out removes an entry there, moving one in
  // adds one.
  if (ChangeError(AT_FDCWD, from) || ChangeError(AT_FDCWD, to)) return Fail(EROFS, -1);
  return real(from, to);
}

int renameat(int fromDir, const char* from, int toDir, const char* to) {
  REAL(renameat);
  // Each path is resolved against its own folder descriptor.
  if (ChangeError(fromDir, from) || ChangeError(toDir, to)) return Fail(EROFS, -1);
  return real(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags) {
  REAL(renameat2);
  if (ChangeError(fromDir, from) || ChangeError(toDir, to)) return Fail(EROFS, -1);
  return real(fromDir, from, toDir, to, flags);
}

int unlink(const char* path) {
  REAL(unlink);
  // A missing file goes to the real call and gives ENOENT rather than EROFS.
  if (ChangeError(AT_FDCWD, path) && Exists(AT_FDCWD, path)) return Fail(EROFS, -1);
  return real(path);
}

int unlinkat(int dirfd, const char* path, int flags) {
  REAL(unlinkat);
  if (ChangeError(dirfd, path) && Exists(dirfd, path)) return Fail(EROFS, -1);
  return real(dirfd, path, flags);
}

int rmdir(const char* path) {
  REAL(rmdir);
  if (ChangeError(AT_FDCWD, path) && Exists(AT_FDCWD, path)) return Fail(EROFS, -1);
  return real(path);
}

// Removes files and empty folders alike, and does so inside the C library, past the unlink and
// rmdir wrappers above.
int remove(const char* path) {
  REAL(remove);
  if (ChangeError(AT_FDCWD, path) && Exists(AT_FDCWD, path)) return Fail(EROFS, -1);
  return real(path);
}

int truncate(const char* path, off_t length) {
  REAL(truncate);
  // Like ftruncate, refused only by the read-only fault.
  if (ChangeError(AT_FDCWD, path)) return Fail(EROFS, -1);
  return real(path, length);
}

int access(const char* path, int mode) {
  REAL(access);
  // Asks first without W_OK, so a missing file keeps its own error. For W_OK alone the mode
  // becomes 0, which is F_OK, a test of existence. Write access is put to the real call only after
  // the folder check has passed.
  const int result = real(path, mode & ~W_OK);
  if (result == 0 && (mode & W_OK) && ChangeError(AT_FDCWD, path)) return Fail(EROFS, -1);
  return (mode & W_OK) && result == 0 ? real(path, mode) : result;
}

int faccessat(int dirfd, const char* path, int mode, int flags) {
  REAL(faccessat);
  // The same two stages as access, with the path taken relative to dirfd.
  const int result = real(dirfd, path, mode & ~W_OK, flags);
  if (result == 0 && (mode & W_OK) && ChangeError(dirfd, path)) return Fail(EROFS, -1);
  return (mode & W_OK) && result == 0 ? real(dirfd, path, mode, flags) : result;
}

}  // extern "C"

#include "platform/device_info.h"

#include <unistd.h>

#include <cstdint>

namespace platform {
namespace {

std::optional<int>& Override() {
  static std::optional<int> megabytes;
  return megabytes;
}

int FromOperatingSystem() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  const std::int64_t megabytes = static_cast<std::int64_t>(pages) * pageSize / (1024 * 1024);
  return megabytes > INT32_MAX ? INT32_MAX : static_cast<int>(megabytes);
}

}  // namespace

int DeviceInfo::SystemMemorySize() { return Override() ? *Override() : FromOperatingSystem(); }

void DeviceInfo::SetSystemMemorySizeForTests(std::optional<int> megabytes) { Override() = megabytes; }

}  // namespace platform

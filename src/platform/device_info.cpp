/*
 * Answers questions about the machine from system calls, environment variables and a file. Memory
 * size, reachability, region and device id each have an optional override that wins while it is
 * set; passing nullopt to the setter brings the real answer back. The overrides are plain statics
 * without a lock, so set them while no other thread is asking. Values that cannot be found come
 * back as 0, false or an empty string rather than as an error.
 */
#include "platform/device_info.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string_view>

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
  // Widened before multiplying so the byte count fits where long has 32 bits. For example, 4194304
  // pages of 4096 bytes give 16384 megabytes.
  const std::int64_t megabytes = static_cast<std::int64_t>(pages) * pageSize / (1024 * 1024);
  return megabytes > INT32_MAX ? INT32_MAX : static_cast<int>(megabytes);
}

std::optional<bool>& ReachableOverride() {
  static std::optional<bool> reachable;
  return reachable;
}

std::optional<std::string>& RegionOverride() {
  static std::optional<std::string> region;
  return region;
}

bool AnyInterfaceUp() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  // Stops at the first interface that is up, running and has an address. Loopback is passed over
  // because it is normally up without any network. This shows a working link, not that a server
  // can be reached.
  for (const ifaddrs* entry = list; entry && !up; entry = entry->ifa_next)
    up = entry->ifa_addr && (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
  // The list belongs to the caller after a successful getifaddrs, so it is freed whichever way the
  // loop ended.
  freeifaddrs(list);
  return up;
}

// The territory of a locale name like "en_US.UTF-8", as its three-letter code.
std::string RegionOfLocale(std::string_view locale) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kCodes{{
      {"US", "USA"}, {"CA", "CAN"}, {"GB", "GBR"}, {"AU", "AUS"}, {"NZ", "NZL"}, {"IE", "IRL"},
      {"DE", "DEU"}, {"FR", "FRA"}, {"ES", "ESP"}, {"IT", "ITA"}, {"MX", "MEX"}, {"BR", "BRA"},
  }};
  const std::size_t underscore = locale.find('_');
  // For "en_US.UTF-8" the underscore is at 2, and the length 11 covers the two letters after it,
  // giving "US" and then "USA". "C" has no underscore and "en_" is too short, so both give an
  // empty region, as does a territory missing from the table.
  if (underscore == std::string_view::npos || locale.size() < underscore + 3) return {};
  const std::string_view territory = locale.substr(underscore + 1, 2);
  for (const auto& [two, three] : kCodes)
    if (two == territory) return std::string(three);
  return {};
}

}  // namespace

bool DeviceInfo::IsNetworkReachable() { return ReachableOverride() ? *ReachableOverride() : AnyInterfaceUp(); }

std::string DeviceInfo::CurrentRegion() {
  if (RegionOverride()) return *RegionOverride();
  // The first variable that is set and not empty decides, in the usual locale precedence. With
  // LC_ALL set to "C" the region is empty even if LANG names a territory.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(name); value && *value) return RegionOfLocale(value);
  return {};
}

void DeviceInfo::SetNetworkReachableForTests(std::optional<bool> reachable) { ReachableOverride() = reachable; }

void DeviceInfo::SetRegionForTests(std::optional<std::string> region) { RegionOverride() = std::move(region); }

int DeviceInfo::SystemMemorySize() { return Override() ? *Override() : FromOperatingSystem(); }

void DeviceInfo::SetSystemMemorySizeForTests(std::optional<int> megabytes) { Override() = megabytes; }

namespace {

std::optional<std::string>& DeviceIdOverride() {
  static std::optional<std::string> id;
  return id;
}

// The machine's own id, which outlives the app's data folder.
std::string MachineId() {
  std::ifstream in("/etc/machine-id");
  std::string id;
  // If the file cannot be opened, the read fails and id stays empty.
  std::getline(in, id);
  while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back()))) id.pop_back();
  return id;
}

}  // namespace

std::string DeviceInfo::UniqueDeviceIdentifier() {
  if (DeviceIdOverride()) return *DeviceIdOverride();
  // Read once, at the first call without an override, and kept for the rest of the run, even when
  // empty. The override is checked first, so tests can still change the answer later.
  static const std::string id = MachineId();
  return id;
}

void DeviceInfo::SetUniqueDeviceIdentifierForTests(std::optional<std::string> id) { DeviceIdOverride() = std::move(id); }

std::string DeviceInfo::DeviceModel() {
  utsname name{};
  // The hardware name, such as "x86_64", not a product name.
  return uname(&name) == 0 ? std::string(name.machine) : std::string();
}

std::string DeviceInfo::OperatingSystem() {
  utsname name{};
  return uname(&name) == 0 ? std::string(name.sysname) + " " + name.release : std::string();
}

}  // namespace platform

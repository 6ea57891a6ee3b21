#pragma once

#include <optional>
#include <string>

namespace platform {

// Facts about the device the app runs on.
class DeviceInfo {
public:
  // The system memory in megabytes, as the OS reports it; 0 when it cannot tell.
  static int SystemMemorySize();
  // Replaces the OS's answer (tests); nullopt restores it.
  static void SetSystemMemorySizeForTests(std::optional<int> megabytes);

  // Whether the device has any network beside loopback (an interface that is up).
  static bool IsNetworkReachable();
  // The current region as a three-letter ISO code ("USA"), from the locale; empty when unknown.
  static std::string CurrentRegion();
  // Tests set the answers; nullopt restores the device's.
  static void SetNetworkReachableForTests(std::optional<bool> reachable);
  static void SetRegionForTests(std::optional<std::string> region);

  // An identifier of this device that outlives the app's data (the machine's id); empty when the
  // system has none.
  static std::string UniqueDeviceIdentifier();
  static void SetUniqueDeviceIdentifierForTests(std::optional<std::string> id);

  // The machine's hardware name ("x86_64"), and the system's name and release ("Linux 6.1.0").
  static std::string DeviceModel();
  static std::string OperatingSystem();
};

}  // namespace platform

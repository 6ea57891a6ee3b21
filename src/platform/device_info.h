#pragma once

#include <optional>

namespace platform {

// Facts about the device the app runs on.
class DeviceInfo {
public:
  // The system memory in megabytes, as the OS reports it; 0 when it cannot tell.
  static int SystemMemorySize();
  // Replaces the OS's answer (tests); nullopt restores it.
  static void SetSystemMemorySizeForTests(std::optional<int> megabytes);
};

}  // namespace platform

#pragma once

#include <span>
#include <string_view>
#include <vector>

// The analytics facade's operations as a table, for the developers' event test screen: each row
// names an operation, the types of its parameters, and calls it with one default value per
// parameter. A screen calls a row it holds, never an operation looked up by a name it was given.
struct VelkrinOperation {
  std::string_view name;
  std::vector<std::string_view> parameterTypes;
  void (*invokeWithDefaults)();
};

// Every operation of Velkrin, in the order the facade declares them.
std::span<const VelkrinOperation> VelkrinOperations();

/*
 * Turns the runtime's mangled type names into readable ones through the C++ ABI demangler.
 */
#include "engine/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {
namespace {

std::string Demangled(const char* mangled) {
  int status = 0;
  // The demangler allocates its result with malloc, hence free as the deleter. On failure the
  // mangled name is returned.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                         &std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

}  // namespace

std::string TypeName(const std::type_info& type) { return Demangled(type.name()); }

std::string TypeName(std::type_index type) { return Demangled(type.name()); }

}  // namespace engine

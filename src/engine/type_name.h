#pragma once

#include <string>
#include <typeindex>

namespace engine {

// A type's name as the code spells it ("LevelUpDialog", "engine::Text"), not the compiler's
// mangled form, for log lines a person reads.
std::string TypeName(const std::type_info& type);
std::string TypeName(std::type_index type);

}  // namespace engine

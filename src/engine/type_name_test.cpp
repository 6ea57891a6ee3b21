/*
 * Checks the readable names of global, built-in, template and anonymous-namespace types, through
 * both overloads.
 */
#include "engine/type_name.h"

#include <gtest/gtest.h>

#include <vector>

struct TypeNameGlobalSample {};

namespace engine {
namespace {

struct Sample {};

TEST(TypeNameTest, NamesTypesAsTheCodeSpellsThem) {
  EXPECT_EQ(TypeName(typeid(TypeNameGlobalSample)), "TypeNameGlobalSample");
  EXPECT_EQ(TypeName(std::type_index(typeid(TypeNameGlobalSample))), "TypeNameGlobalSample");
  EXPECT_EQ(TypeName(typeid(int)), "int");
  // Searching from position 0 tests the prefix alone, leaving the allocator argument's spelling
  // open.
  EXPECT_EQ(TypeName(typeid(std::vector<int>)).rfind("std::vector<int", 0), 0u);
  EXPECT_EQ(TypeName(typeid(Sample)), "engine::(anonymous namespace)::Sample");
}

}  // namespace
}  // namespace engine

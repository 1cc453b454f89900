/*
 * Checks how the material library stores materials by name: obtain creates on first use and shares
 * afterwards, while add replaces an entry of the same name.
 */
#include "engine/render/material_library.hpp"

#include <gtest/gtest.h>

namespace rw::render {
namespace {

TEST(MaterialLibraryTest, ObtainMakesOnceAndEveryoneSharesTheSameMaterial) {
  MaterialLibrary library;
  EXPECT_EQ(library.find("Body0"), nullptr);
  const MaterialRef made = library.obtain("Body0");
  made->setColor(glm::vec4(0.0F, 0.0F, 1.0F, 1.0F));
  // Compares the references themselves, so an equal copy would not pass.
  EXPECT_EQ(library.obtain("Body0"), made);
  EXPECT_EQ(library.find("Body0")->color(), glm::vec4(0.0F, 0.0F, 1.0F, 1.0F));
  EXPECT_EQ(library.size(), 1U);
}

TEST(MaterialLibraryTest, AddReplacesByNameAndRefusesNamelessOrMissingMaterials) {
  MaterialLibrary library;
  const MaterialRef first = makeMaterial("Sky");
  const MaterialRef second = makeMaterial("Sky");
  EXPECT_TRUE(library.add(first));
  EXPECT_TRUE(library.add(second));
  EXPECT_EQ(library.find("Sky"), second);
  EXPECT_FALSE(library.add(nullptr));
  EXPECT_FALSE(library.add(makeMaterial("")));
  // An empty name still yields a usable material, so callers need no null check, but it is not
  // stored: the names below list only "Sky".
  EXPECT_NE(library.obtain(""), nullptr);
  EXPECT_EQ(library.names(), std::vector<std::string>{"Sky"});

  EXPECT_TRUE(library.remove("Sky"));
  EXPECT_FALSE(library.remove("Sky"));
  EXPECT_EQ(library.size(), 0U);
}

}  // namespace
}  // namespace rw::render

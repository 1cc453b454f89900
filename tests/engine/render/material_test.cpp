/*
 * Checks a material as a set of named floats, colours and textures that read as defaults until
 * they are set. The tests go from an untouched material, through creating and overwriting
 * properties, to copies that must share no state with their source.
 */
#include "engine/render/material.hpp"

#include <gtest/gtest.h>

namespace rw::render {
namespace {

TEST(MaterialTest, PropertiesReadTheirDefaultsUntilSet) {
  const Material m("Body");
  EXPECT_EQ(m.color(), glm::vec4(1.0F));
  EXPECT_FALSE(m.hasProperty("_GlossMapScale"));
  // Reading an absent float gives zero, so only hasProperty can tell "unset" from "set to zero".
  EXPECT_EQ(m.getFloat("_GlossMapScale"), 0.0F);
  EXPECT_EQ(m.mainTexture(), "");
  EXPECT_EQ(m.mainTextureOffset(), glm::vec2(0.0F));
  EXPECT_EQ(m.mainTextureScale(), glm::vec2(1.0F));
}

TEST(MaterialTest, SettersCreateAndOverwriteNamedProperties) {
  Material m("Body");
  m.setFloat("_GlossMapScale", 0.724F);
  m.setFloat("_GlossMapScale", 0.192F);
  m.setTextureScale("_MainTex", glm::vec2(0.5F));  // a property that had no texture yet
  m.setTexture("_DetailTex", "stripes.png");
  m.setMainTextureOffset(glm::vec2(0.25F, 0.5F));

  EXPECT_TRUE(m.hasProperty("_GlossMapScale"));
  EXPECT_EQ(m.getFloat("_GlossMapScale"), 0.192F);
  // The second setFloat replaced the first value instead of adding another entry.
  EXPECT_EQ(m.floats().size(), 1U);
  // Setting only a scale is enough to create the texture entry, even with no image assigned.
  EXPECT_TRUE(m.hasTexture("_MainTex"));
  EXPECT_EQ(m.mainTextureScale(), glm::vec2(0.5F));
  EXPECT_EQ(m.mainTextureOffset(), glm::vec2(0.25F, 0.5F));
  EXPECT_EQ(m.texture("_DetailTex"), "stripes.png");
  EXPECT_EQ(m.textureScale("_DetailTex"), glm::vec2(1.0F));
}

TEST(MaterialTest, ACopyCarriesEveryPropertyAndThenGoesItsOwnWay) {
  const MaterialRef original = makeMaterial("Sheet", "Unlit");
  original->setColor(glm::vec4(1.0F, 0.0F, 0.0F, 1.0F));
  original->setFloat("_Rotation", 10.0F);
  original->setMainTexture("sheet.png");

  const MaterialRef copy = original->copy();
  EXPECT_EQ(copy->name(), "Sheet (Instance)");
  EXPECT_EQ(copy->shader(), "Unlit");
  EXPECT_EQ(copy->color(), original->color());
  EXPECT_EQ(copy->getFloat("_Rotation"), 10.0F);
  EXPECT_EQ(copy->mainTexture(), "sheet.png");

  // Changes the copy after the comparison: if the two shared storage, the original would now read
  // 20 and an offset of 0.5.
  copy->setFloat("_Rotation", 20.0F);
  copy->setMainTextureOffset(glm::vec2(0.5F));
  EXPECT_EQ(original->getFloat("_Rotation"), 10.0F);
  EXPECT_EQ(original->mainTextureOffset(), glm::vec2(0.0F));
}

}  // namespace
}  // namespace rw::render

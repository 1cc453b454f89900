/*
 * Pins down when mesh renderers share a material and when they make private copies, and checks
 * that mesh kinds convert to names and back. The fixture gives two renderers the same material.
 * Reading sharedMaterial leaves the slot as it is, while material and materials put a copy into it
 * on first access. Tests change one side and look at the other, so the second renderer shows
 * whether a change leaked.
 */
#include "engine/render/renderer.hpp"

#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

using rw::render::MaterialRef;
using rw::render::MeshRenderer;

class RendererTest : public EngineFixture {
 protected:
  RendererTest() {
    shared = rw::render::makeMaterial("Paint");
    shared->setFloat("_GlossMapScale", 0.724F);
    loadScene("S", [this](rw::Scene& s) {
      first = s.create("First").addComponent<MeshRenderer>().handleAs<MeshRenderer>();
      second = s.create("Second").addComponent<MeshRenderer>().handleAs<MeshRenderer>();
    });
    // The scene builder fills in both handles, so they can be used only after loadScene has run
    // it.
    first->setSharedMaterial(shared);
    second->setSharedMaterial(shared);
  }
  MaterialRef shared;
  rw::Handle<MeshRenderer> first;
  rw::Handle<MeshRenderer> second;
};

TEST_F(RendererTest, ChangesToASharedMaterialShowOnEveryRendererUsingIt) {
  first->sharedMaterial()->setFloat("_GlossMapScale", 0.192F);
  EXPECT_EQ(second->sharedMaterial()->getFloat("_GlossMapScale"), 0.192F);
  // Reading through sharedMaterial must not make a copy, or the write above would have reached the
  // first renderer alone.
  EXPECT_FALSE(first->ownsMaterial(0));
}

TEST_F(RendererTest, MaterialMakesAPrivateCopyOnFirstAccessAndKeepsIt) {
  const MaterialRef own = first->material();
  ASSERT_NE(own, shared);
  EXPECT_EQ(own->getFloat("_GlossMapScale"), 0.724F);
  EXPECT_EQ(first->material(), own);
  EXPECT_EQ(first->sharedMaterial(), own);  // what this renderer now draws with
  EXPECT_TRUE(first->ownsMaterial(0));

  // The copy starts from the shared values. Writing 0.192 to it must leave the original at 0.724.
  own->setFloat("_GlossMapScale", 0.192F);
  EXPECT_EQ(shared->getFloat("_GlossMapScale"), 0.724F);
  EXPECT_EQ(second->sharedMaterial(), shared);
}

TEST_F(RendererTest, AssigningASharedMaterialAgainEndsThePrivateCopy) {
  const MaterialRef own = first->material();
  first->setSharedMaterial(shared);
  EXPECT_FALSE(first->ownsMaterial(0));
  // The old copy is still held in own, so its address cannot be reused and the inequality below
  // really means a new material.
  const MaterialRef fresh = first->material();
  EXPECT_NE(fresh, own);
  EXPECT_NE(fresh, shared);
}

TEST_F(RendererTest, EverySlotGetsItsOwnCopyAndEmptySlotsStayEmpty) {
  const MaterialRef glass = rw::render::makeMaterial("Glass");
  first->setSharedMaterials({shared, nullptr, glass});
  const std::vector<MaterialRef> own = first->materials();
  ASSERT_EQ(own.size(), 3U);
  EXPECT_NE(own[0], shared);
  // Slots keep their positions: the null stays at index 1 and the copy of glass at index 2.
  EXPECT_EQ(own[1], nullptr);
  EXPECT_NE(own[2], glass);
  EXPECT_EQ(own[2]->name(), "Glass (Instance)");
  EXPECT_EQ(first->materials(), own);

  first->setSharedMaterials({});
  // With no slots at all, both accessors give null instead of reading slot 0.
  EXPECT_EQ(first->sharedMaterial(), nullptr);
  EXPECT_EQ(first->material(), nullptr);
}

TEST_F(RendererTest, EnabledIsTheComponentsOwnFlag) {
  first->setEnabled(false);
  EXPECT_FALSE(first->enabled());
  EXPECT_TRUE(second->enabled());
}

TEST(MeshKindTest, NamesRoundTrip) {
  for (const auto kind :
       {rw::render::MeshKind::Box, rw::render::MeshKind::Cylinder, rw::render::MeshKind::Torus,
        rw::render::MeshKind::Plane, rw::render::MeshKind::RoadStrip, rw::render::MeshKind::VehicleBody}) {
    EXPECT_EQ(rw::render::meshKindFromName(rw::render::meshKindName(kind)), kind);
  }
  EXPECT_FALSE(rw::render::meshKindFromName("sphere").has_value());
}

}  // namespace
}  // namespace ringway::testing

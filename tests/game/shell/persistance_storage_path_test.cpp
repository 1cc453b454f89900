/*
 * Loads a scene holding the component and checks that its path field has been filled with the
 * platform's data folder.
 */
#include "game/shell/persistance_storage_path.hpp"

#include <gtest/gtest.h>

#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

class PersistanceStoragePathTest : public EngineFixture {};

TEST_F(PersistanceStoragePathTest, ReceivesThePlatformsDataFolderWhenItStarts) {
  rw::Handle<PersistanceStoragePath> path;
  loadScene("S", [&](rw::Scene& s) {
    path = s.create("Paths").addComponent<PersistanceStoragePath>().handleAs<PersistanceStoragePath>();
  });
  EXPECT_EQ(path->PPath, platform().dataFolder().string());
  // Ties the value to the fixture's own folder, so two equally empty strings could not pass.
  EXPECT_EQ(path->PPath, dir_.path().string());
}

}  // namespace
}  // namespace ringway::testing

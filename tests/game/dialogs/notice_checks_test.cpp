/*
 * Checks that the three notice components turn a decision flag into one open notice. The flags are
 * static members of AdInitializer: a test sets one, runs frames, and the matching component opens
 * its template and clears the flag. The tests then count the notices in the loaded scenes.
 */
#include <gtest/gtest.h>

#include "game/ads/ad_initializer.hpp"
#include "game/dialogs/information_dialogue_check.hpp"
#include "game/dialogs/privacy_policy_check.hpp"
#include "game/dialogs/update_dialogue_show_test.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway {
namespace {

class NoticeChecksTest : public testing::EngineFixture {
 protected:
  // The flags outlive a test's engine, so they are reset both before and after it, and no decision
  // leaks into the next test.
  void SetUp() override { AdInitializer::ResetSharedState(); }
  void TearDown() override {
    EngineFixture::TearDown();
    AdInitializer::ResetSharedState();
  }

  // Serves as the template for the three components; the fixed name is what openNotices() looks
  // for.
  static rw::GameObject& notice(rw::Scene& scene, rw::GameObject* parent) {
    return scene.create("Notice", parent);
  }

  // Looks through every loaded scene and skips objects already marked destroyed, which may still
  // be listed.
  int openNotices() {
    int count = 0;
    for (rw::Scene* scene : engine().scenes().loaded()) {
      for (const auto& object : scene->objects()) {
        count += object->name() == "Notice" && !object->destroyed() ? 1 : 0;
      }
    }
    return count;
  }
};

TEST_F(NoticeChecksTest, EachCheckOpensItsNoticeOnceWhenTheDecisionArrives) {
  loadScene("Menu", [](rw::Scene& scene) {
    rw::GameObject& checks = scene.create("Checks");
    checks.addComponent<UpdateDialogueShowTest>().UpdateDialogue = notice;
    checks.addComponent<PrivacyPolicyCheck>().PrivacyDialogue = notice;
    checks.addComponent<InformationDialogueCheck>().InformationDialogue = notice;
  });
  frames(3);
  EXPECT_EQ(openNotices(), 0);

  // The decision is taken later in the scene, when the networks are initialised.
  AdInitializer::WillShowUpdateDialogueOnMainMenu = true;
  AdInitializer::WillShowPrivacyDialogue = true;
  frames(1);
  EXPECT_EQ(openNotices(), 2);
  EXPECT_FALSE(AdInitializer::WillShowUpdateDialogueOnMainMenu);
  EXPECT_FALSE(AdInitializer::WillShowPrivacyDialogue);
  auto* update = engine().findComponent<UpdateDialogueShowTest>();
  ASSERT_NE(update, nullptr);
  EXPECT_TRUE(update->UpdateDialogueInstance);

  AdInitializer::WillShowInformationDialogue = true;
  frames(3);
  // One more than before after three frames: the information notice opened once and the other two
  // did not open again.
  EXPECT_EQ(openNotices(), 3);
}

TEST_F(NoticeChecksTest, ACheckWithoutATemplateDropsTheNoticeWithALogLine) {
  loadScene("Menu", [](rw::Scene& scene) { scene.create("Checks").addComponent<PrivacyPolicyCheck>(); });
  AdInitializer::WillShowPrivacyDialogue = true;
  frames(2);
  // The flag is cleared even though nothing can open, which keeps the second frame from logging
  // the error again.
  EXPECT_FALSE(AdInitializer::WillShowPrivacyDialogue);
  EXPECT_EQ(log().count(rw::LogLevel::Error, "PrivacyPolicyCheck has no dialogue template to open"), 1U);
}

}  // namespace
}  // namespace ringway

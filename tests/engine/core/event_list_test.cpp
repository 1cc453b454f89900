/*
 * Checks that an event list runs plain callbacks and calls bound by component and method name in
 * the order they were added. A binding that cannot run is passed over, and the entries after it
 * still get their turn.
 */
#include "engine/core/event_list.hpp"

#include <gmock/gmock.h>

#include "tests/engine/core/recorder.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

using ::testing::ElementsAre;

class EventListTest : public EngineFixture {
 protected:
  std::vector<std::string> journal;
};

TEST_F(EventListTest, EntriesRunInOrderAndBindingsByNameSkipGoneTargets) {
  rw::ObjectHandle target;
  rw::ObjectHandle doomed;
  loadScene("S", [&](rw::Scene& s) {
    target = s.create("target").addComponent<Recorder>(journal, "t").gameObject().handle();
    doomed = s.create("doomed").addComponent<Recorder>(journal, "d").gameObject().handle();
  });
  journal.clear();
  rw::EventList events;
  events.add([this] { journal.emplace_back("lambda"); });
  events.addCall(target, "Recorder", "Name", {rw::Value(std::string("x"))});
  events.addCall(doomed, "Recorder", "Ping");
  events.addCall(target, "Panel", "Ping");
  events.addCall(target, "Recorder", "Add");
  // The target goes away after it was bound, so the binding is left with an empty handle when the
  // list is invoked.
  engine().destroyImmediate(*doomed);
  // Destroying the object wrote its own entries, which would otherwise come before the ones
  // expected from the list.
  journal.clear();

  events.invoke();
  EXPECT_THAT(journal, ElementsAre("lambda", "t:name x"));
  EXPECT_EQ(log().count(rw::LogLevel::Error, "Event binding Panel.Ping: 'target' has no Panel"), 1U);
  EXPECT_EQ(
      log().count(rw::LogLevel::Error, "Event binding Recorder.Add failed: expects 2 argument(s), got 0"),
      1U);
}

}  // namespace
}  // namespace ringway::testing

/*
 * Provides a component for tests that appends an entry to the test's journal for its hooks and
 * operations, then runs a callback where one is set. The entry is written first, so whatever the
 * callback adds comes after it. Several recorders can share one journal, which puts the hooks of
 * different objects into a single order.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"

namespace ringway::testing {

/// A component that writes each hook it receives into a shared journal as "<tag>:<hook>".
class Recorder : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "Recorder";
  static void describe(rw::TypeBuilder<Recorder>& type) {
    type.op("Ping", &Recorder::Ping)
        .op("Tick", &Recorder::Tick)
        .op("Add", &Recorder::Add)
        .op("Name", &Recorder::Name);
  }

  // Keeps the journal's address, not a copy, so the vector must live as long as hooks can still
  // arrive.
  Recorder(std::vector<std::string>& journal, std::string tag) : journal_(&journal), tag_(std::move(tag)) {}

  void awake() override {
    note("awake");
    run(onAwake);
  }
  void onEnable() override { note("enable"); }
  void start() override {
    note("start");
    run(onStart);
  }
  void update() override {
    note("update");
    run(onUpdate);
  }
  /// Silent unless `onFixedUpdate` is set, so that journals stay independent of the physics rate.
  void fixedUpdate() override { run(onFixedUpdate); }
  void lateUpdate() override { note("late"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override {
    note("destroy");
    run(onDestroyed);
  }

  void Ping() {
    note("ping");
    run(onPing);
  }
  void Tick() { note("tick"); }
  // The float is cut toward zero before the sum: Add(2, 1.9F) notes "add 3".
  void Add(int a, float b) { note("add " + std::to_string(a + static_cast<int>(b))); }
  void Name(const std::string& text) { note("name " + text); }

  std::function<void(Recorder&)> onAwake;
  std::function<void(Recorder&)> onStart;
  std::function<void(Recorder&)> onUpdate;
  std::function<void(Recorder&)> onFixedUpdate;
  std::function<void(Recorder&)> onDestroyed;
  std::function<void(Recorder&)> onPing;

  void note(const std::string& what) { journal_->push_back(tag_ + ":" + what); }

 private:
  void run(const std::function<void(Recorder&)>& hook) {
    // Unset callbacks are skipped, because calling an empty std::function throws.
    if (hook) {
      hook(*this);
    }
  }
  std::vector<std::string>* journal_;
  std::string tag_;
};

}  // namespace ringway::testing

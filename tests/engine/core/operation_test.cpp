/*
 * Tests calling functions by a registered name with rw::Value arguments, which are converted to
 * the parameter types or refused with an error text. A component type lists its operations in
 * describe(), and direct calls, sendMessage(), delayed invokes and EventList bindings find them by
 * that name. Static operations have a registry of their own on the engine, keyed by type and name.
 * Panel stores what it received, Recorder writes to a journal, and Lamp covers calls given as
 * member function pointers.
 */
#include <gmock/gmock.h>

#include "engine/core/event_list.hpp"
#include "tests/engine/core/recorder.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

/// Writes what each operation received into `last`.
class Panel : public rw::Component {
 public:
  // This name appears in the error text, as in "Panel has no operation 'Missing'".
  static constexpr std::string_view TypeName = "Panel";
  // A function can be called by name only if it is listed here. The set covers different parameter
  // types, two parameters, and a const function with a return value.
  static void describe(rw::TypeBuilder<Panel>& type) {
    type.op("SetInt", &Panel::SetInt)
        .op("SetFloat", &Panel::SetFloat)
        .op("SetDouble", &Panel::SetDouble)
        .op("SetBool", &Panel::SetBool)
        .op("SetText", &Panel::SetText)
        .op("SetRef", &Panel::SetRef)
        .op("Pair", &Panel::Pair)
        .op("Count", &Panel::Count);
  }

  void SetInt(int v) { last = "int " + std::to_string(v); }
  // The value is printed through rw::describe, which gives "0.5" where std::to_string would give
  // "0.500000".
  void SetFloat(float v) { last = "float " + rw::describe(rw::Value(static_cast<double>(v))); }
  void SetDouble(double v) { last = "double " + rw::describe(rw::Value(v)); }
  void SetBool(bool v) { last = v ? "bool true" : "bool false"; }
  // Taking the string by value gives the function its own copy to change. SetRef covers the const
  // reference form, so both kinds of parameter are tested.
  void SetText(std::string v) {
    v.insert(0, "text ");
    last = std::move(v);
  }
  void SetRef(const std::string& v) { last = "ref " + v; }
  void Pair(int a, const std::string& b) { last = "pair " + std::to_string(a) + " " + b; }
  // Writes nothing to `last`, so a successful call leaves it empty and the case expects "".
  [[nodiscard]] int Count() const { return 3; }

  std::string last;
};

// `expected` serves both outcomes: an error text if the call is refused, otherwise the contents of
// `last`.
struct CallCase {
  const char* op;
  std::vector<rw::Value> args;
  std::string expected;  // what the panel received, or the error text
};

class OperationCallTest : public EngineFixture, public ::testing::WithParamInterface<CallCase> {};

TEST_P(OperationCallTest, ArgumentsAreConvertedOrRefusedWithAReason) {
  const CallCase& c = GetParam();
  rw::Handle<Panel> panel;
  loadScene("S", [&](rw::Scene& s) { panel = s.create("panel").addComponent<Panel>().handleAs<Panel>(); });
  // A result that tests true holds the reason for a refusal; an empty one means the operation ran.
  const rw::CallResult result = panel->call(c.op, c.args);
  EXPECT_EQ(result ? *result : panel->last, c.expected);
  if (result) {
    EXPECT_EQ(panel->last, "") << "a refused call does not run";
  }
}

using V = rw::Value;
// A double is accepted for an int if it is whole and in range: -2147483648.0 is the lowest int and
// passes, while 2147483648.0 is one above the highest and is refused. Strings are not parsed, so
// "5" is no number and "true" no bool. Integer 0 converts to false, but 2 is refused. When both
// arguments of Pair are wrong, the message names the first.
INSTANTIATE_TEST_SUITE_P(
    Conversions, OperationCallTest,
    ::testing::Values(
        CallCase{"SetInt", {V(std::int64_t{5})}, "int 5"}, CallCase{"SetInt", {V(-3.0)}, "int -3"},
        CallCase{"SetInt", {V(-2147483648.0)}, "int -2147483648"},
        CallCase{"SetInt", {V(2147483648.0)}, "argument 1 must be a whole number, got 2.14748e+09"},
        CallCase{"SetInt", {V(2.5)}, "argument 1 must be a whole number, got 2.5"},
        CallCase{
            "SetInt", {V(std::int64_t{1} << 40)}, "argument 1 must be a whole number, got 1099511627776"},
        CallCase{"SetInt", {V(std::string("5"))}, "argument 1 must be a whole number, got \"5\""},
        CallCase{"SetFloat", {V(std::int64_t{2})}, "float 2"}, CallCase{"SetFloat", {V(0.5)}, "float 0.5"},
        CallCase{"SetFloat", {V(true)}, "argument 1 must be a number, got true"},
        CallCase{"SetDouble", {V(0.25)}, "double 0.25"}, CallCase{"SetBool", {V(true)}, "bool true"},
        CallCase{"SetBool", {V(std::int64_t{0})}, "bool false"},
        CallCase{"SetBool", {V(std::int64_t{2})}, "argument 1 must be true or false, got 2"},
        CallCase{"SetBool", {V(std::string("true"))}, "argument 1 must be true or false, got \"true\""},
        CallCase{"SetText", {V(std::string("hi"))}, "text hi"},
        CallCase{"SetRef", {V(std::string("by ref"))}, "ref by ref"},
        CallCase{"SetText", {V(std::int64_t{1})}, "argument 1 must be a string, got 1"},
        CallCase{"SetText", {}, "expects 1 argument(s), got 0"},
        CallCase{"SetText", {V(std::string("a")), V(std::string("b"))}, "expects 1 argument(s), got 2"},
        CallCase{"Pair", {V(std::int64_t{1}), V(std::string("x"))}, "pair 1 x"},
        CallCase{"Pair", {V(std::int64_t{1}), V(std::int64_t{2})}, "argument 2 must be a string, got 2"},
        CallCase{"Pair", {V(0.5), V(std::int64_t{2})}, "argument 1 must be a whole number, got 0.5"},
        CallCase{"SetInt", {V()}, "argument 1 must be a whole number, got nothing"},
        CallCase{"Count", {}, ""}, CallCase{"Missing", {}, "Panel has no operation 'Missing'"}));

class OperationTest : public EngineFixture {
 protected:
  std::vector<std::string> journal;
};

TEST_F(OperationTest, SendMessageReachesEveryComponentWithTheOperation) {
  rw::ObjectHandle object;
  loadScene("S", [&](rw::Scene& s) {
    rw::GameObject& o = s.create("obj");
    o.addComponent<Recorder>(journal, "r1");
    o.addComponent<Panel>();
    o.addComponent<Recorder>(journal, "r2");
    object = o.handle();
  });
  // Drops the hooks of the frame that loadScene() ran, leaving only what the messages cause.
  journal.clear();
  // Panel has no "Ping" and is passed over without an error. The two recorders receive it in the
  // order they were added.
  object->sendMessage("Ping");
  EXPECT_THAT(journal, ::testing::ElementsAre("r1:ping", "r2:ping"));

  const rw::Value text[] = {rw::Value(std::string("go"))};
  object->sendMessage("SetText", text);
  EXPECT_EQ(object->getComponent<Panel>()->last, "text go");

  // Both recorders have "Add" and each refuses the missing arguments, hence two errors. One
  // refusal does not stop delivery to the next component.
  object->sendMessage("Add");
  EXPECT_EQ(log().count(rw::LogLevel::Error, "SendMessage Add to 'obj' failed: expects 2 argument(s), got 0"),
            2U);

  // The last argument says whether a receiver is required. Leaving it out, as in the call below,
  // turns a missing receiver into a logged error.
  object->sendMessage("Nope", {}, false);
  EXPECT_EQ(log().count("Nope"), 0U) << "without a required receiver, silence";
  object->sendMessage("Nope");
  EXPECT_EQ(log().count(rw::LogLevel::Error, "SendMessage Nope has no receiver on 'obj'"), 1U);
}

TEST_F(OperationTest, SendMessageSurvivesAReceiverDestroyingTheNext) {
  rw::ObjectHandle object;
  loadScene("S", [&](rw::Scene& s) {
    rw::GameObject& o = s.create("obj");
    auto& first = o.addComponent<Recorder>(journal, "r1");
    o.addComponent<Recorder>(journal, "r2");
    first.onPing = [](Recorder& self) {
      // The last component is r2, which is destroyed while the message is still being delivered.
      // Its disable and destroy appear but no ping does, so delivery must notice that a receiver
      // has gone before calling it.
      self.engine().destroyImmediate(*self.gameObject().components().back());
    };
    object = o.handle();
  });
  journal.clear();
  object->sendMessage("Ping");
  EXPECT_THAT(journal, ::testing::ElementsAre("r1:ping", "r2:disable", "r2:destroy"));
}

// The operation is registered as a plain function and can't capture anything, so it reports
// through this variable.
int loadedLevel = 0;
void loadLevel(rw::Engine& /*engine*/, int level) {
  loadedLevel = level;
}

TEST_F(OperationTest, StaticOperationsAreFoundByTypeAndName) {
  engine().staticOperations().add("Game", "LoadLevel", &loadLevel);
  const auto* fn = engine().staticOperations().find("Game", "LoadLevel");
  ASSERT_NE(fn, nullptr);
  const rw::Value seven[] = {rw::Value(std::int64_t{7})};
  // std::nullopt means the call ran. The engine is passed separately and isn't counted, so
  // loadLevel, with two parameters, is said to expect 1 argument.
  EXPECT_EQ((*fn)(engine(), seven), std::nullopt);
  EXPECT_EQ(loadedLevel, 7);
  EXPECT_EQ((*fn)(engine(), {}), "expects 1 argument(s), got 0");
  // Type and name must both match; either one alone finds nothing.
  EXPECT_EQ(engine().staticOperations().find("Game", "Missing"), nullptr);
  EXPECT_EQ(engine().staticOperations().find("Other", "LoadLevel"), nullptr);
}

}  // namespace
}  // namespace ringway::testing

namespace ringway::testing {
namespace {

/// A component whose delayed calls and bindings are written as member functions.
class Lamp : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "Lamp";
  // neverRegistered is left out, which the last test depends on. The names differ in case from the
  // functions, so a lookup by pointer has to return the registered text.
  static void describe(rw::TypeBuilder<Lamp>& type) {
    type.op("TurnOn", &Lamp::turnOn).op("Dim", &Lamp::dim);
  }

  void turnOn() { ++lit; }
  void dim(int by) { dimmedBy += by; }
  void neverRegistered() {}

  int lit = 0;
  int dimmedBy = 0;
};

TEST_F(OperationTest, MemberFunctionsFindTheNameTheirTypeRegistered) {
  rw::Handle<Lamp> lamp;
  rw::ObjectHandle object;
  loadScene("S", [&](rw::Scene& s) {
    rw::GameObject& o = s.create("lamp");
    lamp = o.addComponent<Lamp>().handleAs<Lamp>();
    object = o.handle();
  });
  EXPECT_EQ(lamp->operationName(&Lamp::dim), "Dim");

  lamp->invoke(&Lamp::turnOn, 0.5F);
  EXPECT_TRUE(lamp->isInvoking(&Lamp::turnOn));
  EXPECT_TRUE(lamp->isInvoking("TurnOn")) << "the same delayed call, whichever way it is named";
  // Seventy frames of 1/60 s are about 1.17 s, well past the 0.5 s delay. The count of exactly 1
  // also shows that the call doesn't repeat.
  frames(70);
  EXPECT_EQ(lamp->lit, 1);

  rw::EventList clicked;
  // The binding holds the object's handle; the template argument says which component type on it
  // is meant. The stored 3 is handed to dim() on invoke().
  clicked.addCall<Lamp>(object, &Lamp::dim, {rw::Value(3)});
  clicked.invoke();
  EXPECT_EQ(lamp->dimmedBy, 3);
}

TEST_F(OperationTest, AMemberFunctionItsTypeNeverRegisteredIsLoggedNotCalled) {
  rw::Handle<Lamp> lamp;
  rw::ObjectHandle object;
  loadScene("S", [&](rw::Scene& s) {
    rw::GameObject& o = s.create("lamp");
    lamp = o.addComponent<Lamp>().handleAs<Lamp>();
    object = o.handle();
  });
  // The error is logged during this call, although the delay is zero and no frame has run.
  lamp->invoke(&Lamp::neverRegistered, 0.0F);
  EXPECT_EQ(log().count(rw::LogLevel::Error,
                        "A function of Lamp was called as an operation but its type never registered it"),
            1U);
  rw::EventList clicked;
  clicked.addCall<Lamp>(object, &Lamp::neverRegistered);
  clicked.invoke();
  // The message above already contains "Lamp" and counts once, so the binding must add at least
  // one more.
  EXPECT_GE(log().count(rw::LogLevel::Error, "Lamp"), 2U) << "the binding names its type when it runs";
  EXPECT_EQ(lamp->lit, 0);
}

}  // namespace
}  // namespace ringway::testing

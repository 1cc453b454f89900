/*
 * Types a string into a text one character at a time and compares what is displayed after counted
 * frames. Loading the scene already shows the first character, so the tests read the text once
 * before stepping and then once per delay. The typing runs as a routine, whose end is checked
 * separately from the final text.
 */
#include "game/interface/text_appearence.hpp"

#include <gtest/gtest.h>

#include "engine/ui/text.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace ringway::testing {
namespace {

class TextAppearenceTest : public UiFixture {
 protected:
  void typing(const std::string& full, float delay) {
    build([&](rw::Scene& s) {
      rw::GameObject& o = s.create("Typed");
      text = o.addComponent<rw::ui::Text>().handleAs<rw::ui::Text>();
      text->text = "before";
      auto& t = o.addComponent<TextAppearence>();
      t.fullText = full;
      t.delay = delay;
      typer = t.handleAs<TextAppearence>();
    });
  }
  rw::Handle<rw::ui::Text> text;
  rw::Handle<TextAppearence> typer;
};

TEST_F(TextAppearenceTest, AddsOneCharacterPerDelayOfGameTime) {
  typing("Ring", 0.25F);
  std::vector<std::string> shown{text->text};
  for (int quarter = 0; quarter < 4; ++quarter) {
    // 16 frames of 1/64 s make one 0.25 s delay. Four letters need three delays after the first,
    // so the fourth quarter adds nothing.
    step(16);
    shown.push_back(text->text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"R", "Ri", "Rin", "Ring", "Ring"}));
  EXPECT_EQ(typer->currentText, "Ring");
  EXPECT_FALSE(typer->routineRunning("TypeOut"));
}

TEST_F(TextAppearenceTest, StoppedTimeStopsTheTyping) {
  // Set before the scene loads, so the first wait already runs on stopped time.
  engine().setTimeScale(0.0F);
  typing("Ring", 0.25F);
  step(64);
  EXPECT_EQ(text->text, "R");
}

TEST_F(TextAppearenceTest, OneCharacterShowsAndEnds) {
  typing("!", 0.5F);
  EXPECT_EQ(text->text, "!");
  // 40 frames are 0.625 s, past the 0.5 s delay.
  step(40);
  EXPECT_FALSE(typer->routineRunning("TypeOut"));
}

TEST_F(TextAppearenceTest, EmptyTextShowsNothing) {
  typing("", 0.1F);
  step(2);
  EXPECT_EQ(text->text, "before");
  EXPECT_EQ(typer->currentText, "");
}

TEST_F(TextAppearenceTest, NeverSplitsACharacterOfSeveralBytes) {
  typing("\xc3\xa9t\xc3\xa9", 0.0F);  // "été": a zero delay types one character a frame
  // The accented letter takes two bytes, so five bytes appear in three steps.
  EXPECT_EQ(text->text, "\xc3\xa9");
  step();
  EXPECT_EQ(text->text, "\xc3\xa9t");
  step();
  EXPECT_EQ(text->text, "\xc3\xa9t\xc3\xa9");
}

}  // namespace
}  // namespace ringway::testing

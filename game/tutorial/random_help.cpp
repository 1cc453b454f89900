/*
 * Shows one tip at random and, with two or more, keeps swapping it behind a fade. The repeating
 * ChangeText starts the fade-out and schedules FadeTextIn, which fades back in and calls SetText
 * to draw and mark the next tip.
 */
#include "game/tutorial/random_help.hpp"

#include "engine/core/engine.hpp"
#include "game/interface/cycle_draw.hpp"

namespace ringway {

void RandomHelp::describe(rw::TypeBuilder<RandomHelp>& type) {
  type.op("ChangeText", &RandomHelp::ChangeText)
      .op("FadeTextIn", &RandomHelp::FadeTextIn)
      .op("SetText", &RandomHelp::SetText)
      .op("GetRandomIndex", &RandomHelp::GetRandomIndex)
      .op("AllDone", &RandomHelp::AllDone);
}

void RandomHelp::start() {
  Checked.assign(texts.size(), false);
  // Rotation needs a second tip to change to, whatever `DontAnimateIfSingleObject` says.
  if (texts.size() >= 2) {
    invokeRepeating(&RandomHelp::ChangeText, DelayPerText, DelayPerText);
  }
  Display = gameObject().getHandle<rw::ui::Text>();
  Fade = gameObject().getHandle<HDK_UIFade>();
  HelpIndex = -1;
  // Must follow the Display lookup, or the first tip would have no text to be written to.
  SetText();
}

void RandomHelp::ChangeText() {
  if (HDK_UIFade* fade = Fade.get()) {
    fade->FadeOut();
  }
  // The old text stays in place for one second after the fade-out begins.
  invoke(&RandomHelp::FadeTextIn, 1.0F);
}

void RandomHelp::FadeTextIn() {
  if (HDK_UIFade* fade = Fade.get()) {
    fade->FadeIn();
  }
  SetText();
}

void RandomHelp::SetText() {
  if (texts.empty()) {
    return;  // nothing to show
  }
  HelpIndex = GetRandomIndex();
  if (rw::ui::Text* display = Display.get()) {
    display->text = texts[static_cast<std::size_t>(HelpIndex)];
  }
  // With FreeBit false the mark becomes true, so this tip no longer counts as free in the current
  // cycle.
  Checked[static_cast<std::size_t>(HelpIndex)] = !FreeBit;
}

int RandomHelp::GetRandomIndex() {
  if (Checked.size() != texts.size()) {
    Checked.resize(texts.size(), FreeBit);  // tips added after the start join this cycle
  }
  return drawCycleIndex(engine().random(), Checked, FreeBit, HelpIndex);
}

bool RandomHelp::AllDone() const {
  return cycleDone(Checked, FreeBit);
}

}  // namespace ringway

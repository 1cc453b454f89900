/*
 * Runs registered panel callbacks once per pass and records what they draw as a list of elements.
 * A pass takes its pointer state and queued presses first, then calls the panels, whose button
 * calls consume that state and return true when pressed. Presses can also be queued by text, so a
 * button can be triggered without a pointer.
 */
#include "engine/ui/immediate_gui.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/component.hpp"
#include "engine/core/input.hpp"
#include "engine/core/log.hpp"

namespace rw::ui {

void ImmediateGui::addPanel(Handle<Component> owner, Panel draw) {
  panels_.push_back(Entry{owner, std::move(draw)});
}

void ImmediateGui::removePanels(const Handle<Component>& owner) {
  std::erase_if(panels_, [&owner](const Entry& e) { return e.owner == owner; });
}

void ImmediateGui::label(const GuiRect& rect, std::string_view text, const GuiStyle& style) {
  drawn_.push_back(GuiElement{GuiElementKind::Label, rect, std::string(text), style.name});
}

bool ImmediateGui::button(const GuiRect& rect, std::string_view text, const GuiStyle& style) {
  drawn_.push_back(GuiElement{GuiElementKind::Button, rect, std::string(text), style.name});
  auto queued = std::find(pressesThisPass_.begin(), pressesThisPass_.end(), text);
  if (queued != pressesThisPass_.end()) {
    // One queued press serves one button call: with two buttons of the same text, the first drawn
    // takes it and the second needs another.
    pressesThisPass_.erase(queued);
    return true;
  }
  return released_ && rect.contains(pointer_);
}

std::string ImmediateGui::textArea(const GuiRect& rect, std::string_view text, const GuiStyle& style) {
  drawn_.push_back(GuiElement{GuiElementKind::TextArea, rect, std::string(text), style.name});
  return std::string(text);
}

void ImmediateGui::pressButton(std::string_view text) {
  queuedPresses_.emplace_back(text);
}

// Returns the first match in drawing order. The pointer goes stale once another element is drawn
// or the next pass clears the list.
const GuiElement* ImmediateGui::find(std::string_view text) const {
  auto it =
      std::find_if(drawn_.begin(), drawn_.end(), [text](const GuiElement& e) { return e.text == text; });
  return it == drawn_.end() ? nullptr : &*it;
}

void ImmediateGui::run(const Input& input, glm::vec2 screenSize) {
  screen_ = screenSize;
  // Panels use the top-left corner as their origin; the pointer counts from the bottom-left.
  pointer_ = glm::vec2(input.mousePosition().x, screenSize.y - input.mousePosition().y);
  released_ = input.mouseButtonUp(0);
  // Presses queued by a panel during this pass land in the emptied queue and wait for the next
  // one.
  pressesThisPass_ = std::exchange(queuedPresses_, {});
  drawn_.clear();
  std::erase_if(panels_, [](const Entry& e) { return !e.owner; });
  // Panels may add or remove panels while they draw: the pass runs over the ones present now.
  const std::vector<Entry> panels = panels_;
  for (const Entry& entry : panels) {
    Component* owner = entry.owner.get();
    // Checked again for each entry, since an earlier panel in the same pass may have destroyed or
    // disabled this owner.
    if (owner != nullptr && owner->isActiveAndEnabled()) {
      entry.draw(*owner, *this);
    }
  }
  for (const std::string& unused : pressesThisPass_) {
    log_.warning("No debug-panel button '" + unused + "' was drawn; the press is dropped");
  }
  pressesThisPass_.clear();
}

}  // namespace rw::ui

/*
 * Runs a private ImGui context for one picture at a time: `begin` opens a frame, `background` and
 * `foreground` hand out its draw lists, and `end` renders and closes it. ImGui works on one global
 * current context, so these calls switch to this one and put the caller's back. `inFrame_` tells
 * whether a frame is open; without one, `end` returns null.
 */
#include "engine/ui/draw/imgui_frame.hpp"

#include <imgui.h>

#include <algorithm>

#include "engine/core/log.hpp"

namespace rw::ui {
namespace {

/// Makes `context` current for the life of the guard and puts the previous one back after.
class ContextScope {
 public:
  explicit ContextScope(ImGuiContext* context) : previous_(ImGui::GetCurrentContext()) {
    ImGui::SetCurrentContext(context);
  }
  ~ContextScope() { ImGui::SetCurrentContext(previous_); }
  ContextScope(const ContextScope&) = delete;
  ContextScope& operator=(const ContextScope&) = delete;

 private:
  ImGuiContext* previous_;
};

}  // namespace

ImGuiFrame::ImGuiFrame(Log& log, const FontFiles& fonts) : fonts_(log, fonts) {
  ImGuiContext* previous = ImGui::GetCurrentContext();
  context_ = ImGui::CreateContext(&fonts_.atlas());
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  io.FontDefault = &fonts_.face(TextFace::Body);
  ImGui::SetCurrentContext(previous);
}

ImGuiFrame::ImGuiFrame(Log& log, const std::filesystem::path& font)
    : ImGuiFrame(log, FontFiles{font, {}, {}}) {}

ImGuiFrame::~ImGuiFrame() {
  if (inFrame_) {
    ContextScope scope(context_);
    ImGui::EndFrame();
  }
  // The context shares the atlas held by `fonts_`, so it has to go first; the member is destroyed
  // after this body has run.
  ImGui::DestroyContext(context_);
}

float ImGuiFrame::fontBaseSize() const {
  return font().FontSize;
}

void ImGuiFrame::begin(glm::vec2 pixels) {
  ContextScope scope(context_);
  // A picture begun but never ended is dropped here, because ImGui expects the previous frame to
  // be closed before `NewFrame`.
  if (inFrame_) {
    ImGui::EndFrame();
  }
  ImGuiIO& io = ImGui::GetIO();
  // Sizes below one pixel are raised to 1. ImGui wants a time step above zero, and a fixed one
  // serves since no clock is read here.
  io.DisplaySize = ImVec2(std::max(pixels.x, 1.0F), std::max(pixels.y, 1.0F));
  io.DeltaTime = 1.0F / 60.0F;
  ImGui::NewFrame();
  inFrame_ = true;
}

ImDrawList& ImGuiFrame::background() {
  ContextScope scope(context_);
  return *ImGui::GetBackgroundDrawList();
}

ImDrawList& ImGuiFrame::foreground() {
  ContextScope scope(context_);
  return *ImGui::GetForegroundDrawList();
}

ImDrawData* ImGuiFrame::end() {
  ContextScope scope(context_);
  if (!inFrame_) {
    return nullptr;
  }
  ImGui::Render();
  inFrame_ = false;
  return ImGui::GetDrawData();
}

}  // namespace rw::ui

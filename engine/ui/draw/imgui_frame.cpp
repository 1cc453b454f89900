#include "engine/ui/draw/imgui_frame.hpp"

#include <imgui.h>

#include <algorithm>
#include <system_error>

#include "engine/core/log.hpp"

namespace rw::ui {
namespace {

/// Glyphs are rasterised large so that big captions and supersized screenshots stay sharp.
constexpr float FontPixels = 48.0F;

/// Basic Latin, Latin-1 and Latin Extended-A: the names players type.
constexpr ImWchar GlyphRanges[] = {0x0020, 0x00FF, 0x0100, 0x017F, 0};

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

ImGuiFrame::ImGuiFrame(Log& log, const std::filesystem::path& font) {
  ImGuiContext* previous = ImGui::GetCurrentContext();
  context_ = ImGui::CreateContext();
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  std::error_code error;
  if (!font.empty() && std::filesystem::is_regular_file(font, error)) {
    ImFontConfig config;
    config.OversampleH = 2;
    config.OversampleV = 1;
    font_ = io.Fonts->AddFontFromFileTTF(font.string().c_str(), FontPixels, &config, GlyphRanges);
  }
  fontLoaded_ = font_ != nullptr;
  if (font_ == nullptr) {
    log.error("Interface font " + font.string() + " cannot be read; using the built-in font");
    ImFontConfig config;
    config.SizePixels = 13.0F;
    font_ = io.Fonts->AddFontDefault(&config);
  }
  io.Fonts->Build();
  io.FontDefault = font_;
  ImGui::SetCurrentContext(previous);
}

ImGuiFrame::~ImGuiFrame() {
  if (inFrame_) {
    ContextScope scope(context_);
    ImGui::EndFrame();
  }
  ImGui::DestroyContext(context_);
}

float ImGuiFrame::fontBaseSize() const {
  return font_->FontSize;
}

ImFontAtlas& ImGuiFrame::atlas() {
  ContextScope scope(context_);
  return *ImGui::GetIO().Fonts;
}

void ImGuiFrame::begin(glm::vec2 pixels) {
  ContextScope scope(context_);
  if (inFrame_) {
    ImGui::EndFrame();
  }
  ImGuiIO& io = ImGui::GetIO();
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

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/engine.hpp"
#include "game/screenshots/screenshot_name.hpp"

namespace ringway {

/// The new file a screenshot is saved to, or why there is none.
struct ScreenshotTarget {
  std::optional<std::filesystem::path> file;
  std::string error;
};

/// The one folder every screenshot of a run goes to: the data folder's `screenshots/`, or the one
/// given on the command line. A screenshot never replaces a file: when the name is taken, the new
/// picture is numbered ("menu.png", then "menu-2.png", "menu-3.png", ...).
class ScreenshotFolder final : public rw::EngineSystem {
 public:
  static constexpr const char* DefaultSubfolder = "screenshots";

  explicit ScreenshotFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

  [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }
  void use(std::filesystem::path folder) { folder_ = std::move(folder); }

  /// Creates the folder when absent and claims a new file for `name` in it: the file is created
  /// empty and exclusively (never through a link), so two screenshots never share one, and the
  /// picture is then written over it.
  [[nodiscard]] ScreenshotTarget claim(std::string_view name) const;

 private:
  std::filesystem::path folder_;
};

/// Installs the screenshot folder on `engine`: `folder`, or the data folder's `screenshots/`.
ScreenshotFolder& installScreenshotFolder(rw::Engine& engine, const std::filesystem::path& folder = {});
[[nodiscard]] ScreenshotFolder* screenshotFolder(rw::Engine& engine);

/// What the photo key calls: a picture of the next drawn frame saved as `name` (numbered when
/// taken) in the screenshot folder. The file it will be written to, or the error (also logged).
/// Does nothing in a run that draws nothing.
ScreenshotTarget takeScreenshot(rw::Engine& engine, std::string_view name = "photo.png");

}  // namespace ringway

/*
 * Turns a requested picture name into a file reserved on disk before the renderer is asked to
 * write it. takeScreenshot finds the device and the folder system on the engine, has the folder
 * claim a name and hands the claimed path to the device. A claim checks the name, creates the
 * folder, then tries numbered names until one can be created. Failures come back as text in
 * ScreenshotTarget, with `file` left empty.
 */
#include "game/screenshots/screenshot_folder.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/log.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/render_device.hpp"

namespace ringway {
namespace {

/// Enough numbered names for any session; past this the folder wants emptying.
constexpr int MaxNumbered = 9999;

// Number 1 keeps the name as asked. Only the last extension is split off, so "a.b.png" with number
// 3 becomes "a.b-3.png".
std::filesystem::path numbered(const std::filesystem::path& name, int number) {
  if (number == 1) {
    return name;
  }
  std::filesystem::path file = name.stem();
  file += "-" + std::to_string(number);
  file += name.extension();
  return file;
}

}  // namespace

std::optional<std::string> screenshotNameProblem(std::string_view name) {
  if (name.empty()) {
    return std::string("a screenshot needs a file name");
  }
  const std::string quoted = "'" + std::string(name) + "'";
  if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos) {
    return "screenshot name " + quoted + " has a folder part; screenshots all go into the screenshot folder";
  }
  if (name == "." || name == "..") {
    return "screenshot name " + quoted + " is not a file name";
  }
  // open() takes the path as a C string, which would end at an embedded NUL and so name a
  // different file.
  if (name.find('\0') != std::string_view::npos) {
    return std::string("a screenshot name cannot hold a NUL character");
  }
  return std::nullopt;
}

ScreenshotTarget ScreenshotFolder::claim(std::string_view name) const {
  if (auto problem = screenshotNameProblem(name)) {
    return {std::nullopt, *problem};
  }
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (error) {
    return {std::nullopt, "cannot create screenshot folder " + folder_.string() + ": " + error.message()};
  }
  const std::filesystem::path asked{std::string(name)};
  for (int number = 1; number <= MaxNumbered; ++number) {
    const std::filesystem::path file = folder_ / numbered(asked, number);
    // O_EXCL makes the check for an existing file and its creation one step, so another process
    // after the same name gets EEXIST instead of sharing the file.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0) {
      ::close(fd);
      return {file, {}};
    }
    // Only a taken name is worth trying the next number; an error such as a missing permission is
    // reported at once.
    if (errno != EEXIST) {
      return {std::nullopt, "cannot create " + file.string() + ": " + std::strerror(errno)};
    }
  }
  return {std::nullopt, "the screenshot folder " + folder_.string() + " already holds " +
                            std::to_string(MaxNumbered) + " pictures named like " + std::string(name)};
}

ScreenshotFolder& installScreenshotFolder(rw::Engine& engine, const std::filesystem::path& folder) {
  std::filesystem::path chosen =
      folder.empty() ? engine.platform().dataFolder() / ScreenshotFolder::DefaultSubfolder : folder;
  // A repeated call redirects the installed system instead of adding a second one, so pointers
  // from earlier calls see the new folder.
  if (ScreenshotFolder* existing = screenshotFolder(engine)) {
    existing->use(std::move(chosen));
    return *existing;
  }
  return engine.addSystem<ScreenshotFolder>(std::move(chosen));
}

ScreenshotFolder* screenshotFolder(rw::Engine& engine) {
  return engine.system<ScreenshotFolder>();
}

ScreenshotTarget takeScreenshot(rw::Engine& engine, std::string_view name) {
  rw::render::RenderDevice* device = rw::render::renderDevice(engine);
  const ScreenshotFolder* folder = screenshotFolder(engine);
  // Checked before the claim, which creates a file: a run without a device leaves no empty picture
  // behind.
  if (device == nullptr || folder == nullptr) {
    return {std::nullopt, "nothing is drawn in this run"};
  }
  ScreenshotTarget target = folder->claim(name);
  if (target.file) {
    device->requestScreenshot(*target.file, 1);
  } else {
    engine.log().error("Screenshot not taken: " + target.error);
  }
  return target;
}

}  // namespace ringway

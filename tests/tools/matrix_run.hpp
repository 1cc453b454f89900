#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "tests/tools/matrix_cases.hpp"

namespace ringway::tools {

/// No frame of a start-up may take longer than this, whatever the server does.
inline constexpr double FrameBoundMs = 50.0;
/// The frame that builds a scene does a known amount of work of its own (tens of milliseconds in
/// a debug build on a busy machine), so it has its own, looser bound. A request that held a frame
/// up would hold it for the server's whole hold, seconds, and still breaks this one.
inline constexpr double SceneBuildBoundMs = 250.0;

/// How one case went.
struct CaseOutcome {
  bool menuReached = false;
  bool adsInitialised = false;
  bool logsHeld = false;
  bool copyHeld = false;
  bool appliedHeld = false;
  double appliedShowDelay = 0.0;
  /// The slowest frame that built no scene, and which one it was.
  double worstFrameMs = 0.0;
  std::uint64_t worstFrame = 0;
  /// The slowest frame that built a scene.
  double worstBuildFrameMs = 0.0;
  std::uint64_t frames = 0;
  double wallSeconds = 0.0;
  /// The first thing that went wrong, for the table.
  std::string problem;

  /// Everything held but the frame bound (the one check a busy machine can spoil).
  [[nodiscard]] bool heldButFrames() const {
    return menuReached && adsInitialised && logsHeld && copyHeld && appliedHeld;
  }
  [[nodiscard]] bool framesHeld() const {
    return worstFrameMs <= FrameBoundMs && worstBuildFrameMs <= SceneBuildBoundMs;
  }
  [[nodiscard]] bool passed() const { return heldButFrames() && framesHeld(); }
};

/// Runs the game once against a server on `folder` that misbehaves as `matrixCase` says: seeds
/// a good local copy in a fresh data folder under `work`, plays frames in real time (60 per
/// second) timing each, until the start-up is over and the expected lines are logged, then
/// compares the local copy's bytes. `sampleBase` is the address the sample files name.
[[nodiscard]] CaseOutcome runCase(const MatrixCase& matrixCase, const std::filesystem::path& folder,
                                  const std::string& sampleBase, const std::filesystem::path& work);

void writeOutcome(const std::filesystem::path& file, const CaseOutcome& outcome);
[[nodiscard]] std::optional<CaseOutcome> readOutcome(const std::filesystem::path& file);

}  // namespace ringway::tools

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ringway {

/// Replaces the file at `path` with `text` atomically: the text goes to a temporary file in the
/// same folder, is flushed to disk, and is then renamed over the old file. The error text on
/// failure, in which case the old file is untouched. The temporary file is created exclusively
/// and never through a link, so a link planted under its name cannot redirect the write.
[[nodiscard]] std::optional<std::string> replaceFileAtomically(const std::filesystem::path& path,
                                                               std::string_view text);

/// Where `replaceFileAtomically` writes before the rename: `<path>.tmp-<process id>`.
[[nodiscard]] std::filesystem::path replacementPath(const std::filesystem::path& path);

/// Removes what killed replacements left behind under `folder` (and up to three folders down):
/// files and links named `<file>.xml.tmp-<id>` whose process is gone. The number removed.
int removeStaleReplacements(const std::filesystem::path& folder);

/// Reads a whole file of at most `limit` bytes. Nothing and the error text on failure.
struct FileText {
  std::optional<std::string> text;
  std::string error;
};
[[nodiscard]] FileText readWholeFile(const std::filesystem::path& path, std::uintmax_t limit);

/// The shortest text that reads back to the same float, with a point as the separator.
[[nodiscard]] std::string shortestFloatText(float value);

}  // namespace ringway

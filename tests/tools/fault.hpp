#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace ringway::tools {

/// The ways the test server can misbehave when answering one request.
enum class Fault {
  None,            ///< the file as it is
  Missing,         ///< 404
  ServerError,     ///< 500 with an HTML page
  Slow,            ///< the file, but only after a hold longer than any client timeout
  Truncated,       ///< a Content-Length larger than the bytes sent, then the connection closes
  Closed,          ///< a chunked answer whose connection closes before the last chunk
  Oversized,       ///< 3 MiB, past the settings (1 MiB) and picture (2 MiB) limits
  NotXml,          ///< a plain-text notice in place of the file
  WrongShape,      ///< well-formed XML that is not a settings or brands document
  Empty,           ///< 200 with no body
  RedirectToFile,  ///< a redirect to the file's file: address
  HugePicture,     ///< a valid PNG of the largest size the game shows (2048 pixels a side)
};

/// Every fault, in the order tables list them.
[[nodiscard]] std::span<const Fault> allFaults();
/// The fault's command-line name ("missing", "server-error", ...).
[[nodiscard]] std::string_view faultName(Fault fault);
[[nodiscard]] std::optional<Fault> faultNamed(std::string_view name);

}  // namespace ringway::tools

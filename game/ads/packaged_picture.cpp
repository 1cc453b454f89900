/*
 * Serves pictures from the local icons folder in the same form as a network download, so callers
 * handle both alike. The name is checked before a path is built from it, and the size before the
 * content is read.
 */
#include "game/ads/packaged_picture.hpp"

#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>

namespace ringway {
namespace {

// The character set has no slash, backslash or colon, and the first-character rule excludes "..",
// so the name stays a single path component.
bool plainFileName(std::string_view name) {
  if (name.empty() || name.front() == '.' || name.size() > 128) {
    return false;
  }
  for (const char c : name) {
    const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                         c == '_' || c == '-' || c == '.';
    if (!allowed) {
      return false;
    }
  }
  return true;
}

// Completes the state before wrapping it, with the values of a successful HTTP reply, so the
// caller has nothing to wait for.
rw::net::Download finished(const std::string& url, std::string body) {
  auto state = std::make_shared<rw::net::DownloadState>(url);
  rw::net::HttpReply reply;
  reply.ok = true;
  reply.status = 200;
  reply.body = std::move(body);
  state->complete(std::move(reply));
  return rw::net::Download(std::move(state));
}

}  // namespace

bool isPackagedPicture(std::string_view url) {
  return url.starts_with(PackagedPictureScheme);
}

rw::net::Download readPackagedPicture(const std::filesystem::path& adsFolder, const std::string& url,
                                      std::size_t limit) {
  // Needs a `url` that `isPackagedPicture` accepts, as the prefix is cut off unchecked:
  // "asset:coin.png" gives "coin.png".
  const std::string_view name = std::string_view(url).substr(PackagedPictureScheme.size());
  if (!plainFileName(name)) {
    return rw::net::Download::failed(url, "Packaged icon '" + url + "' refused: not a plain file name");
  }
  const std::filesystem::path file = adsFolder / "icons" / std::string(name);
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error) {
    return rw::net::Download::failed(
        url, "Packaged icon " + file.string() + " cannot be read: " + error.message());
  }
  // A file of exactly `limit` bytes is still accepted.
  if (size > limit) {
    return rw::net::Download::failed(
        url, "Packaged icon " + file.string() + " is larger than " + std::to_string(limit) + " bytes");
  }
  std::ifstream in(file, std::ios::binary);
  std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that could not be opened has its fail bit set without end-of-file, and is reported
  // here.
  if (!in && !in.eof()) {
    return rw::net::Download::failed(url, "Packaged icon " + file.string() + " could not be read whole");
  }
  return finished(url, std::move(body));
}

}  // namespace ringway

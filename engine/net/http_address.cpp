/*
 * Checks an address by its prefix and characters alone, without parsing it in full.
 */
#include "engine/net/http_address.hpp"

#include <algorithm>
#include <cctype>

namespace rw::net {
namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           // tolower is undefined for negative values, hence the casts.
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

bool isHttpAddress(std::string_view address) {
  std::string_view rest;
  if (startsWithNoCase(address, "https://")) {
    rest = address.substr(8);
  } else if (startsWithNoCase(address, "http://")) {
    rest = address.substr(7);
  } else {
    return false;
  }
  // The scan covers the whole address, so a space in the path or query fails it too.
  const bool clean = std::none_of(address.begin(), address.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7F;
  });
  // "a.b:80/c" gives "a.b:80"; without a delimiter, all of rest is the host.
  const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
  return clean && !host.empty() && host.front() != ':' && host.front() != '@';
}

}  // namespace rw::net

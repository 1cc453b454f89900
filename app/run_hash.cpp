/*
 * Boils a run down to a short fingerprint: one function collects the text, the other hashes it
 * byte by byte.
 */
#include "app/run_hash.hpp"

#include <cstdint>
#include <cstdio>
#include <sstream>

#include "app/game_session.hpp"
#include "app/scenario/state_dump.hpp"

namespace ringway {

std::string runHashMaterial(GameSession& session, const std::filesystem::path& dataFolder) {
  std::ostringstream text;
  scenario::dumpPrefs(text, session);
  scenario::dumpLog(text, session);
  std::string material = text.str();
  const std::string folder = dataFolder.string();
  // An empty search text would match at every position and the loop would never end.
  if (!folder.empty()) {
    constexpr std::string_view Placeholder = "DATA";
    for (std::size_t at = material.find(folder); at != std::string::npos;
         at = material.find(folder, at + Placeholder.size())) {
      material.replace(at, folder.size(), Placeholder);
    }
  }
  return material;
}

std::string runHash(GameSession& session, const std::filesystem::path& dataFolder) {
  constexpr std::uint64_t OffsetBasis = 14695981039346656037ULL;
  constexpr std::uint64_t Prime = 1099511628211ULL;
  std::uint64_t hash = OffsetBasis;
  for (const char c : runHashMaterial(session, dataFolder)) {
    // Without the cast a negative `char` would be sign-extended and disturb the upper bits.
    hash ^= static_cast<unsigned char>(c);
    hash *= Prime;
  }
  // Sixteen digits and the terminating null.
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
  return digits;
}

}  // namespace ringway

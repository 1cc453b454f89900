#pragma once

#include <filesystem>
#include <string>

namespace ringway {

class GameSession;

/// What a run's hash is taken over: the preferences as they stand, one "key kind value" line per
/// key in key order (as `dump prefs` prints them), then every log line as "[level] text" (as
/// `dump log` prints them), with the run's own data folder written as "DATA". The log holds no
/// clock readings; the folder is the one part that differs between two runs of the same script
/// and seed. Dates stored by a run follow its calendar, so runs compared by hash set it (the
/// scenario `clock` command; the demo starts at a fixed date).
[[nodiscard]] std::string runHashMaterial(GameSession& session, const std::filesystem::path& dataFolder);

/// 64-bit FNV-1a over `runHashMaterial`, as 16 lower-case hex digits: equal for two runs that
/// ended with the same preferences and wrote the same log.
[[nodiscard]] std::string runHash(GameSession& session, const std::filesystem::path& dataFolder);

}  // namespace ringway

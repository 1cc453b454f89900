#pragma once

#include <ostream>

namespace ringway {
class GameSession;
}

namespace ringway::scenario {

/// `dump prefs`: one "key kind value" line per key, in key order.
void dumpPrefs(std::ostream& out, GameSession& session);
/// `dump objects`: every loaded scene's object tree, with activity and component types.
void dumpObjects(std::ostream& out, GameSession& session);
/// `dump log`: every line since the session began, "[level] text".
void dumpLog(std::ostream& out, GameSession& session);

}  // namespace ringway::scenario

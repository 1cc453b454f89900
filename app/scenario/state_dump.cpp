/*
 * Writes a session's preferences, object trees and log as plain text to a caller's stream, each
 * part under a "---" header. The three dumps are independent and only read through the session
 * they are given. Preference values go through `Literal`, so they print in the form a scenario
 * file would use.
 */
#include "app/scenario/state_dump.hpp"

#include <cstdio>

#include "app/game_session.hpp"
#include "app/scenario/script.hpp"
#include "engine/core/transform.hpp"

namespace ringway::scenario {
namespace {

// Depth-first, parent before children, so two more spaces of indent mark a child of the nearest
// shallower line above.
void dumpTree(std::ostream& out, const rw::GameObject& object, int depth) {
  out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << object.name();
  const glm::vec3 p = object.transform().position();
  char where[64];
  // Very large coordinates are cut to fit the buffer, still terminated.
  std::snprintf(where, sizeof where, " @(%.1f, %.1f, %.1f)", static_cast<double>(p.x),
                static_cast<double>(p.y), static_cast<double>(p.z));
  out << where;
  // The object's own flag wins: one switched off under an inactive parent prints "(inactive)"
  // only.
  if (!object.activeSelf()) {
    out << " (inactive)";
  } else if (!object.activeInHierarchy()) {
    out << " (inactive parent)";
  }
  if (!object.components().empty()) {
    out << " [";
    bool first = true;
    for (const auto& component : object.components()) {
      out << (first ? "" : ", ") << component->type().name();
      first = false;
    }
    out << "]";
  }
  out << '\n';
  for (const rw::ObjectHandle& child : object.children()) {
    // A handle whose object is gone yields null and is skipped with its subtree.
    if (const rw::GameObject* live = child.get()) {
      dumpTree(out, *live, depth + 1);
    }
  }
}

const char* levelName(rw::LogLevel level) {
  switch (level) {
    case rw::LogLevel::Info:
      return "info";
    case rw::LogLevel::Warning:
      return "warning";
    case rw::LogLevel::Error:
      return "error";
  }
  return "info";
}

}  // namespace

void dumpPrefs(std::ostream& out, GameSession& session) {
  out << "--- prefs\n";
  session.prefs().forEach([&](const std::string& key, const rw::PrefValue& value) {
    switch (value.kind) {
      case rw::PrefKind::Int:
        out << key << " int " << value.intValue << '\n';
        break;
      case rw::PrefKind::Float:
        // A stored 0.1f prints as 0.1 and a stored 2 as 2.0, which keeps it distinct from an int.
        out << key << " float " << Literal::ofStoredFloat(value.floatValue).describe() << '\n';
        break;
      case rw::PrefKind::String:
        out << key << " string " << Literal::ofString(value.stringValue).describe() << '\n';
        break;
    }
  });
}

void dumpObjects(std::ostream& out, GameSession& session) {
  for (rw::Scene* scene : session.engine().scenes().loaded()) {
    out << "--- scene " << scene->name() << '\n';
    for (const rw::GameObject* root : scene->roots()) {
      dumpTree(out, *root, 0);
    }
  }
}

void dumpLog(std::ostream& out, GameSession& session) {
  out << "--- log\n";
  for (const rw::LogLine& line : session.log().lines()) {
    out << '[' << levelName(line.level) << "] " << line.text << '\n';
  }
}

}  // namespace ringway::scenario

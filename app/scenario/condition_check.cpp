/*
 * Evaluates one scenario condition against the live session without changing it. `check` hands the
 * condition to `plainCheck`, which picks the source to read by kind, and then applies any `not`.
 * Each answer pairs the verdict with a description of what was found. Log lines and sounds are
 * searched only from their marks onward, while opened addresses are searched from the first one.
 */
#include "app/scenario/condition_check.hpp"

#include <array>
#include <cstdio>
#include <filesystem>

#include "app/game_session.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/ui/text.hpp"

namespace ringway::scenario {
namespace {

Literal fromPref(const rw::PrefValue& value) {
  switch (value.kind) {
    case rw::PrefKind::Int:
      return Literal::ofInt(value.intValue);
    case rw::PrefKind::Float:
      return Literal::ofStoredFloat(value.floatValue);
    case rw::PrefKind::String:
      return Literal::ofString(value.stringValue);
  }
  return Literal::ofInt(0);
}

// An absent preference has no kind of its own, so it borrows that of the value it is compared
// with. Bool shares the integer 0 because preferences have no bool kind.
Literal defaultLike(const Literal& like) {
  switch (like.kind()) {
    case LiteralKind::Float:
      return Literal::ofFloat(0.0);
    case LiteralKind::String:
      return Literal::ofString("");
    case LiteralKind::Int:
    case LiteralKind::Bool:
      break;
  }
  return Literal::ofInt(0);
}

std::string quoted(const std::string& text) {
  return Literal::ofString(text).describe();
}

/// A clip's name as scenarios write it: its file name without the folder or the extension.
std::string clipStem(const std::string& clip) {
  return std::filesystem::path(clip).stem().string();
}

std::string describePlay(const rw::audio::PlayedSound& sound) {
  std::array<char, 32> gain{};
  std::snprintf(gain.data(), gain.size(), "%.3f", static_cast<double>(sound.gain));
  return clipStem(sound.clip) + " in " + sound.group + " at gain " + gain.data();
}

/// Looks through the plays since launch or the last `log-clear`; the description lists what did
/// play, so a failure shows the group or clip that was heard instead.
CheckResult playedCheck(const Condition& condition, rw::Engine& engine) {
  const auto* audio = engine.system<rw::audio::AudioSystem>();
  if (audio == nullptr) {
    return {false, "no audio system"};
  }
  const std::string& group = condition.group;
  const auto& played = audio->played();
  std::string seen;
  for (std::size_t i = audio->playedMark(); i < played.size(); ++i) {
    const rw::audio::PlayedSound& sound = played[i];
    // Other clips are skipped before they reach `seen`, so a failure lists just the plays of the
    // requested clip whose group or gain did not match.
    if (clipStem(sound.clip) != condition.subject) {
      continue;
    }
    // Without an `at` part any gain will do, and the short circuit keeps the operator and expected
    // value, which the parser did not fill in, out of the comparison.
    const bool gainHolds = !condition.comparesGain ||
                           compare(Literal::ofStoredFloat(sound.gain), condition.op, condition.expected);
    if ((group.empty() || sound.group == group) && gainHolds) {
      return {true, "played " + describePlay(sound)};
    }
    seen += (seen.empty() ? "" : ", ") + describePlay(sound);
  }
  return {false, seen.empty() ? "not played" : "played " + seen};
}

CheckResult plainCheck(const Condition& condition, GameSession& session) {
  rw::Engine& engine = session.engine();
  switch (condition.kind) {
    case ConditionKind::Scene: {
      const std::string active = engine.scenes().activeName();
      return {active == condition.subject, active.empty() ? "no scene loaded" : "scene " + quoted(active)};
    }
    case ConditionKind::Timescale: {
      const Literal actual = Literal::ofStoredFloat(engine.timeScale());
      return {compare(actual, condition.op, condition.expected), actual.describe()};
    }
    case ConditionKind::Prefs: {
      // An absent key is still compared, using its default: `prefs Coins < 5` holds when Coins was
      // never stored, because it reads as 0. The description says so, to tell it apart from a
      // stored 0.
      const Literal actual = storedPreference(session, condition.subject, condition.expected);
      const std::string shown = session.prefs().hasKey(condition.subject)
                                    ? actual.describe()
                                    : "absent (reads " + actual.describe() + ")";
      return {compare(actual, condition.op, condition.expected), shown};
    }
    case ConditionKind::HasPrefs:
    case ConditionKind::NoPrefs: {
      const bool present = session.prefs().hasKey(condition.subject);
      return {present == (condition.kind == ConditionKind::HasPrefs), present ? "present" : "absent"};
    }
    case ConditionKind::Active:
    case ConditionKind::Inactive: {
      const rw::GameObject* object = engine.findAny(condition.subject);
      // A missing object fails both `active` and `inactive`. With `not` in front that failure is
      // turned round, so `not active X` holds for an object that does not exist, whereas `inactive
      // X` does not.
      if (object == nullptr) {
        return {false, "no such object"};
      }
      const bool active = object->activeInHierarchy();
      return {active == (condition.kind == ConditionKind::Active), active ? "active" : "inactive"};
    }
    case ConditionKind::Exists:
    case ConditionKind::Missing: {
      const bool exists = engine.findAny(condition.subject) != nullptr;
      return {exists == (condition.kind == ConditionKind::Exists), exists ? "exists" : "missing"};
    }
    case ConditionKind::Text: {
      const rw::GameObject* object = engine.findAny(condition.subject);
      if (object == nullptr) {
        return {false, "no such object"};
      }
      const auto* text = object->getComponent<rw::ui::Text>();
      if (text == nullptr) {
        return {false, "the object has no text"};
      }
      return {compare(Literal::ofString(text->text), condition.op, condition.expected), quoted(text->text)};
    }
    case ConditionKind::Log:
    case ConditionKind::NoLog: {
      const rw::Log& log = session.log();
      const auto& lines = log.lines();
      // Both kinds share the search: the first line containing the text settles it, as success for
      // `log` and as failure for `no-log`, and is quoted either way.
      for (std::size_t i = log.mark(); i < lines.size(); ++i) {
        if (lines[i].text.find(condition.subject) != std::string::npos) {
          return {condition.kind == ConditionKind::Log, "logged " + quoted(lines[i].text)};
        }
      }
      return {condition.kind == ConditionKind::NoLog, "not in the log"};
    }
    case ConditionKind::Opened: {
      // There is no mark here, so an address opened at any earlier time still in this list
      // satisfies the condition.
      const auto& urls = session.platform().openedUrls();
      std::string seen;
      for (const std::string& url : urls) {
        if (url.find(condition.subject) != std::string::npos) {
          return {true, "opened " + quoted(url)};
        }
        seen += (seen.empty() ? "" : ", ") + quoted(url);
      }
      return {false, seen.empty() ? "nothing opened" : "opened " + seen};
    }
    case ConditionKind::Played:
      return playedCheck(condition, engine);
  }
  return {false, "unknown condition"};
}

}  // namespace

Literal storedPreference(GameSession& session, const std::string& key, const Literal& like) {
  const auto stored = session.prefs().get(key);
  return stored ? fromPref(*stored) : defaultLike(like);
}

CheckResult check(const Condition& condition, GameSession& session) {
  CheckResult result = plainCheck(condition, session);
  // Only the verdict is flipped. The description keeps telling what was found, so the message of a
  // failed `not` shows the thing that should have been absent.
  if (condition.negated) {
    result.holds = !result.holds;
  }
  return result;
}

}  // namespace ringway::scenario

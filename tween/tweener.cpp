#include "tween/tweener.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/engine.hpp"
#include "engine/core/transform.hpp"

namespace rw::tween {

TweenKind kindOf(const TweenPath& path) {
  return std::holds_alternative<MovePath>(path) ? TweenKind::Move : TweenKind::RotateLocal;
}

TweenId Tweener::add(TweenPath path, double seconds, TweenSettings settings) {
  const TweenId id = nextId_++;
  tweens_.push_back(Active{id, path, Timeline(seconds, settings.loop), settings.ease,
                           std::move(settings.onComplete), engine().frameCount(), true});
  return id;
}

bool Tweener::cancel(TweenId id) {
  for (Active& tween : tweens_) {
    if (tween.live && tween.id == id) {
      tween.live = false;
      compact();
      return true;
    }
  }
  return false;
}

std::size_t Tweener::cancelAll() {
  std::size_t removed = 0;
  for (Active& tween : tweens_) {
    removed += tween.live ? 1 : 0;
    tween.live = false;
  }
  compact();
  return removed;
}

std::size_t Tweener::cancelAll(TweenKind kind) {
  std::size_t removed = 0;
  for (Active& tween : tweens_) {
    if (tween.live && kindOf(tween.path) == kind) {
      tween.live = false;
      ++removed;
    }
  }
  compact();
  return removed;
}

bool Tweener::running(TweenId id) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [id](const Active& tween) { return tween.live && tween.id == id; });
}

std::size_t Tweener::count() const {
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const Active& tween) { return tween.live; }));
}

std::size_t Tweener::count(TweenKind kind) const {
  return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [kind](const Active& tween) {
    return tween.live && kindOf(tween.path) == kind;
  }));
}

void Tweener::update() {
  const Time& time = engine().time();
  if (time.deltaTime <= 0.0F) {
    return;  // time stopped: nothing moves, not even a tween with no time of its own
  }
  const Handle<Component> self = handle();
  updating_ = true;
  // By index: a completion may start tweens (growing the list) or remove them (marking them).
  // Tweens it starts have this frame as their creation frame and so wait for the next one.
  for (std::size_t i = 0; i < tweens_.size(); ++i) {  // NOLINT(modernize-loop-convert): the list grows
    if (!tweens_[i].live || tweens_[i].createdFrame == time.frameCount) {
      continue;
    }
    const Timeline::Step step = tweens_[i].timeline.advance(time.deltaTime);
    apply(tweens_[i], step.position);
    if (!step.finished) {
      continue;
    }
    tweens_[i].live = false;
    if (const std::function<void()> done = std::move(tweens_[i].onComplete); done) {
      done();
      if (!self) {
        return;  // the completion destroyed the object: nothing here is ours to touch any more
      }
    }
  }
  updating_ = false;
  compact();
}

void Tweener::apply(const Active& tween, double position) {
  const auto share = static_cast<float>(position);
  const float eased = ease(tween.ease, share);
  Transform& t = transform();
  // The ends are set as they were given, not as an interpolation that rounds near them.
  if (const auto* move = std::get_if<MovePath>(&tween.path)) {
    t.setPosition(eased <= 0.0F   ? move->from
                  : eased >= 1.0F ? move->to
                                  : glm::mix(move->from, move->to, eased));
  } else if (const auto* turn = std::get_if<RotatePath>(&tween.path)) {
    t.localRotation = eased <= 0.0F   ? turn->from
                      : eased >= 1.0F ? turn->to
                                      : glm::normalize(glm::slerp(turn->from, turn->to, eased));
  }
}

void Tweener::compact() {
  if (!updating_) {
    std::erase_if(tweens_, [](const Active& tween) { return !tween.live; });
  }
}

}  // namespace rw::tween

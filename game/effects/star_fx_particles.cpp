#include "game/effects/star_fx_particles.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace ringway {
namespace {

rw::ui::RectTransform* layoutOf(rw::ui::Image& picture) {
  return picture.gameObject().getComponent<rw::ui::RectTransform>();
}

}  // namespace

float StarFxParticles::random() {
  // A small linear congruential generator: the same seed gives the same celebration.
  random_ = random_ * 1664525U + 1013904223U;
  return static_cast<float>(random_ >> 8U) / static_cast<float>(1U << 24U);
}

void StarFxParticles::start() {
  random_ = seed != 0 ? seed : 1U;
  state_.assign(pieces.size(), Piece{});
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    Piece& piece = state_[i];
    rw::ui::Image* picture = pieces[i].get();
    const rw::ui::RectTransform* layout = picture != nullptr ? layoutOf(*picture) : nullptr;
    piece.width = layout != nullptr ? layout->sizeDelta.x : 0.0F;
    piece.spin = 0.4F + random() * 1.2F;
    piece.phase = random();
    if (kind == Kind::Fall) {
      // Spread over the whole area at first, so the screen does not fill from the top row down.
      piece.position = {(random() - 0.5F) * area.x, (random() - 0.5F) * area.y};
      piece.velocity = {(random() - 0.5F) * speed * 0.5F, -speed * (0.6F + random() * 0.8F)};
    } else {
      const float angle = 2.0F * std::numbers::pi_v<float> * (static_cast<float>(i) + random() * 0.5F) /
                          static_cast<float>(std::max<std::size_t>(1, pieces.size()));
      piece.velocity = glm::vec2(std::cos(angle), std::sin(angle)) * (0.7F + random() * 0.6F);
    }
  }
}

void StarFxParticles::fall(Piece& piece, rw::ui::Image& picture, float dt) const {
  piece.position += piece.velocity * dt;
  const glm::vec2 half = area * 0.5F;
  if (piece.position.y < -half.y - 40.0F) {
    piece.position.y = half.y + 40.0F;
  }
  if (piece.position.x < -half.x) {
    piece.position.x += area.x;
  } else if (piece.position.x > half.x) {
    piece.position.x -= area.x;
  }
  // The interface does not turn pictures: a piece flips over by narrowing and widening.
  const float turn = std::cos(2.0F * std::numbers::pi_v<float> * (piece.phase + clock_ * piece.spin));
  if (rw::ui::RectTransform* layout = layoutOf(picture)) {
    layout->anchoredPosition = piece.position;
    layout->sizeDelta.x = piece.width * std::max(0.15F, std::abs(turn));
  }
}

void StarFxParticles::burst(Piece& piece, rw::ui::Image& picture) const {
  const float cycle = period > 0.0F ? period : 1.0F;
  // Each piece starts its flight a little after the one before, so the sparks do not pulse as one.
  const float t = std::fmod(clock_ / cycle + piece.phase, 1.0F);
  piece.position = piece.velocity * (reach * t);
  picture.color.a = 1.0F - t;
  if (rw::ui::RectTransform* layout = layoutOf(picture)) {
    layout->anchoredPosition = piece.position;
    const float size = piece.width * (0.5F + t);
    layout->sizeDelta = {size, size};
  }
}

void StarFxParticles::update() {
  const auto dt = static_cast<float>(engine().time().unscaledDeltaTime);
  clock_ += dt;
  for (std::size_t i = 0; i < pieces.size() && i < state_.size(); ++i) {
    rw::ui::Image* picture = pieces[i].get();
    if (picture == nullptr) {
      continue;
    }
    if (kind == Kind::Fall) {
      fall(state_[i], *picture, dt);
    } else {
      burst(state_[i], *picture);
    }
  }
}

}  // namespace ringway

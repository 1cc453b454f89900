/*
 * Plays a sprite sheet by moving a material's texture offset from cell to cell at a fixed rate.
 * awake() sets up the callback list and the material, onEnable() works out the frame size and may
 * start playing, and Play() restarts the updateTiling routine, which calls ApplyOffset for each
 * frame. _index is the shared position in the sheet, and playCount_ tells a routine whether a
 * newer pass has replaced it.
 */
#include "game/effects/animate_tiled_texture.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/engine.hpp"

namespace ringway {

void AnimateTiledTexture::describe(rw::TypeBuilder<AnimateTiledTexture>& type) {
  type.op("Play", &AnimateTiledTexture::Play);
}

rw::render::Renderer* AnimateTiledTexture::renderer() {
  if (!renderer_) {
    renderer_ = gameObject().getHandle<rw::render::Renderer>();
  }
  return renderer_.get();
}

bool AnimateTiledTexture::gridUsable() {
  if (_columns >= 1 && _rows >= 1) {
    return true;
  }
  // A grid without a column or a row has no frames, and its frame size would divide by zero.
  if (!reportedGrid_) {
    reportedGrid_ = true;
    engine().log().warning("AnimateTiledTexture: '" + gameObject().name() +
                           "' needs at least one column and one row; nothing is played");
  }
  return false;
}

void AnimateTiledTexture::awake() {
  // The list is made only here, so turning _enableEvents on after awake() leaves registration
  // refused.
  if (_enableEvents) {
    _voidEventCallbackList.emplace();
  }
  rw::render::Renderer* r = renderer();
  if (r == nullptr) {
    engine().log().warning("AnimateTiledTexture: '" + gameObject().name() + "' has no renderer to animate");
    return;
  }
  ChangeMaterial(r->sharedMaterial(), _newMaterialInstance);
}

void AnimateTiledTexture::onEnable() {
  CalcTextureSize();
  if (_playWhenEnabled) {
    Play();
  }
}

void AnimateTiledTexture::onDestroy() {
  if (_hasMaterialInstance) {
    // The renderer may still hold the copy (it was destroyed alone); it keeps it alive as long
    // as it does, but the component no longer owns it.
    _materialInstance.reset();
    _hasMaterialInstance = false;
  }
}

bool AnimateTiledTexture::CalcTextureSize() {
  if (!gridUsable()) {
    return false;
  }
  // Share of the texture one frame covers: with 4 columns, scale 2 and no buffer, the width is 1 /
  // 4 / 2 = 0.125. A larger scale shows less of the cell.
  _textureSize =
      glm::vec2(1.0F / static_cast<float>(_columns) / _scale.x, 1.0F / static_cast<float>(_rows) / _scale.y) -
      _buffer;
  return true;
}

void AnimateTiledTexture::ChangeMaterial(const rw::render::MaterialRef& newMaterial, bool newInstance) {
  rw::render::Renderer* r = renderer();
  if (r == nullptr) {
    return;
  }
  if (newInstance && newMaterial != nullptr) {
    if (_hasMaterialInstance) {
      _materialInstance.reset();
      _hasMaterialInstance = false;
    }
    // The copy keeps this animation's scale and offset off the material passed in; without it, the
    // passed material itself is changed.
    _materialInstance = newMaterial->copy();
    r->setSharedMaterial(_materialInstance);
    _hasMaterialInstance = true;
  } else {
    r->setSharedMaterial(newMaterial);
  }
  if (!CalcTextureSize()) {
    return;
  }
  if (const rw::render::MaterialRef material = r->sharedMaterial()) {
    material->setMainTextureScale(_textureSize);
  }
}

AnimateTiledTexture::CallbackId AnimateTiledTexture::RegisterCallback(Callback cbFunction) {
  if (!_voidEventCallbackList) {
    engine().log().warning(
        "AnimateTiledTexture: You are attempting to register a callback but the events of this object are "
        "not "
        "enabled!");
    return 0;
  }
  // Each registration takes a new id, so the same function registered twice can be removed one
  // entry at a time.
  const CallbackId id = nextCallbackId_++;
  _voidEventCallbackList->push_back(Registration{id, std::move(cbFunction)});
  return id;
}

bool AnimateTiledTexture::UnRegisterCallback(CallbackId cbFunction) {
  if (!_voidEventCallbackList) {
    engine().log().warning(
        "AnimateTiledTexture: You are attempting to un-register a callback but the events of this object are "
        "not enabled!");
    return false;
  }
  auto& list = *_voidEventCallbackList;
  const auto it = std::find_if(list.begin(), list.end(),
                               [cbFunction](const Registration& r) { return r.id == cbFunction; });
  if (it == list.end()) {
    return false;
  }
  list.erase(it);
  return true;
}

void AnimateTiledTexture::Play() {
  // Ends a running pass first, so that two routines do not advance _index together.
  stopRoutine("updateTiling");
  if (!gridUsable()) {
    _isPlaying = false;
    return;
  }
  if (rw::render::Renderer* r = renderer()) {
    r->setEnabled(true);
  }
  // Starts at row 1, the top of a sheet with several rows, because row 0 is its bottom row.
  _index = _columns;
  // Counted before updateTiling() is started, as the routine keeps this number to recognise its
  // own pass.
  ++playCount_;
  startRoutine("updateTiling", updateTiling());
}

rw::Routine AnimateTiledTexture::updateTiling() {
  _isPlaying = true;
  const std::uint64_t play = playCount_;
  int limit = _rows * _columns;
  while (true) {
    // On a 4 by 4 sheet, frames 4 to 15 play first, then 0 to 3. A looping pass carries on from
    // there to 15; with _playOnce the limit drops from 16 to 4, so the pass ends the next time it
    // is reached.
    if (_index >= limit) {
      _index = 0;
      if (_playOnce) {
        if (limit == _columns) {
          // The bottom row has been shown: the pass is over.
          if (_enableEvents && _voidEventCallbackList) {
            const rw::Handle<rw::Component> self = handle();
            // A copy: a callback may register or remove callbacks.
            const std::vector<Registration> callbacks = *_voidEventCallbackList;
            for (const Registration& registration : callbacks) {
              if (registration.callback) {
                registration.callback();
              }
              // The handle is tested first: once the component is gone, playCount_ must not be
              // read.
              if (!self || playCount_ != play) {
                co_return;  // a callback destroyed this component, or played it again
              }
            }
          }
          if (_disableUponCompletion) {
            if (rw::render::Renderer* r = renderer()) {
              r->setEnabled(false);
            }
          }
          _isPlaying = false;
          co_return;
        }
        limit = _columns;
      }
    }
    ApplyOffset();
    ++_index;
    co_await rw::WaitSeconds{1.0F / _framesPerSecond};
  }
}

void AnimateTiledTexture::ApplyOffset() {
  if (!gridUsable()) {
    return;  // the grid was changed under a running pass
  }
  const auto columns = static_cast<float>(_columns);
  const auto rows = static_cast<float>(_rows);
  const int column = _index % _columns;
  const int row = _index / _columns;
  // Row 0 sits at the bottom of the sheet (offset 0), the others from the top down.
  glm::vec2 offset(static_cast<float>(column) / columns,
                   row == 0 ? 0.0F : 1.0F - static_cast<float>(row) / rows);
  // Centres a frame smaller than its cell: with 4 columns and a width of 0.125, the shift is (0.25
  // - 0.125) / 2 = 0.0625, so column 1 starts at 0.3125 before _offset is added.
  offset.x += (1.0F / columns - _textureSize.x) / 2.0F + _offset.x;
  offset.y += (1.0F / rows - _textureSize.y) / 2.0F + _offset.y;
  rw::render::Renderer* r = renderer();
  if (const rw::render::MaterialRef material = r == nullptr ? nullptr : r->sharedMaterial()) {
    material->setMainTextureOffset(offset);
  }
}

}  // namespace ringway

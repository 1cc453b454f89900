#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"

namespace ringway {

/// Plays a flip-book from a texture laid out as a grid of `_columns` × `_rows` frames, by moving
/// the main texture's offset and scale on the renderer's material, at `_framesPerSecond` of game
/// time. Frames run from the sheet's top row down to its bottom row; a play-once pass shows
/// every frame once, then runs the completion callbacks (when events are enabled) and can hide
/// the renderer.
///
/// With `_newMaterialInstance` the component animates a private copy of the material, so other
/// objects sharing the material stay still; the copy is the component's, and goes with it.
class AnimateTiledTexture : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "AnimateTiledTexture";
  static void describe(rw::TypeBuilder<AnimateTiledTexture>& type);

  using Callback = std::function<void()>;
  /// Names one registration, so that it can be taken back.
  using CallbackId = std::uint64_t;

  int _columns = 2;
  int _rows = 2;
  glm::vec2 _scale{1.0F, 1.0F};
  glm::vec2 _offset{0.0F, 0.0F};
  glm::vec2 _buffer{0.0F, 0.0F};
  float _framesPerSecond = 10.0F;
  bool _playOnce = false;
  bool _disableUponCompletion = false;
  bool _enableEvents = false;
  bool _playWhenEnabled = true;
  bool _newMaterialInstance = false;

  int _index = 0;
  glm::vec2 _textureSize{0.0F};
  rw::render::MaterialRef _materialInstance;
  bool _hasMaterialInstance = false;
  bool _isPlaying = false;

  void awake() override;
  void onEnable() override;
  void onDestroy() override;

  /// Starts the flip-book over from the top row (stopping a pass under way) and shows the
  /// renderer.
  void Play();
  /// Gives the renderer `newMaterial` (or, with `newInstance`, a private copy of it, dropping an
  /// earlier copy) and sets the frame size on it.
  void ChangeMaterial(const rw::render::MaterialRef& newMaterial, bool newInstance);
  /// Adds a completion callback (run in registration order). Needs `_enableEvents`: otherwise a
  /// warning is logged and 0 returned.
  CallbackId RegisterCallback(Callback cbFunction);
  /// Whether the registration was found and removed; needs `_enableEvents` like registering.
  bool UnRegisterCallback(CallbackId cbFunction);

  /// The size of one frame on the surface (`_textureSize`); false (size unchanged) for a grid
  /// without a column or a row.
  bool CalcTextureSize();

 private:
  rw::Routine updateTiling();
  void ApplyOffset();
  [[nodiscard]] rw::render::Renderer* renderer();
  [[nodiscard]] bool gridUsable();

  struct Registration {
    CallbackId id;
    Callback callback;
  };
  /// Present only with `_enableEvents` (made when the component awakes).
  std::optional<std::vector<Registration>> _voidEventCallbackList;
  CallbackId nextCallbackId_ = 1;
  /// Counts plays, so that a pass restarted from one of its own callbacks leaves the new pass be.
  std::uint64_t playCount_ = 0;
  rw::Handle<rw::render::Renderer> renderer_;
  bool reportedGrid_ = false;
};

}  // namespace ringway

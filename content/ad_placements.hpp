#pragma once

#include "engine/core/scene.hpp"

namespace ringway::content {

/// Where each scene wants the advertising framework's visible pieces.
enum class AdScene { MainMenu, LevelSelection, GamePlay };

/// Places what a player meets of the advertising framework in `scene`, after its interface is
/// built: the ad controller when the scene has none yet (the driving level builds none of its
/// own, and its display points need a live one), the "IconAdPosition" marker on the scene's
/// canvas, and in the main menu the watch-video button. Nothing when the framework is not
/// installed in this session.
void placeSceneAds(rw::Scene& scene, AdScene which);

}  // namespace ringway::content

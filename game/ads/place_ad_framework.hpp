#pragma once

#include <glm/vec2.hpp>
#include <string_view>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"

namespace ringway {

/// Name of the ad controller's object in every scene. The AppLovin SDK's events find the
/// controller by it.
inline constexpr std::string_view AdControllerObjectName = "AdInitializer";

/// The canvas a display point's icon advertisement is drawn on, over the scene's own interface.
inline constexpr std::string_view IconAdCanvasName = "IconAdCanvas";
inline constexpr int IconAdSortingOrder = 40;
/// Canvas units of the icon's place before its first picture has arrived.
inline constexpr float IconAdPlaceholderSize = 128.0F;

/// The icon advertisement template: an "IconAd" object with the icon image ("Icon"), a button
/// that opens the shown icon's page, `IconAdHandler` and `IconAdPosition`. Created without a
/// parent, it comes on a canvas of its own ("IconAdCanvas") so that it is drawn and pressable.
rw::GameObject& buildIconAd(rw::Scene& scene, rw::GameObject* parent);

/// The "IconAdPosition" marker of a scene: where, on `canvasRoot`, the scene wants the icon
/// advertisement, anchored (and pivoted) at `anchor` of the screen and `position` from it.
rw::GameObject& placeIconAdMarker(rw::GameObject& canvasRoot, glm::vec2 anchor, glm::vec2 position);

/// Places the advertising framework's objects in a scene: the ad controller (with the icon
/// template). Every scene builder calls it, so the scenes keep the framework as they grow. A
/// scene that wants the icon elsewhere than the template's place adds an object named
/// "IconAdPosition" (`IconAdPosition::MarkerName`) at that place.
rw::GameObject& placeAdFramework(rw::Scene& scene);

/// A watch-video button under `parent`: a "WatchVideo" object with `WatchVideoGetCoins`, whose
/// child button "WatchVideoButton" is shown only while a rewarded video is ready.
rw::GameObject& placeWatchVideoButton(rw::Scene& scene, rw::GameObject& parent);

}  // namespace ringway

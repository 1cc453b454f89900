#pragma once

#include <string>
#include <vector>

#include "engine/core/scene.hpp"
#include "engine/core/scene_manager.hpp"

namespace ringway::content {

// One builder per scene name; each lives in its own file.
void buildStartScene(rw::Scene& scene);
void buildLoadingScene(rw::Scene& scene);
std::vector<rw::SceneBuildStep> gamePlaySteps();
void buildProductPurchase(rw::Scene& scene);
void buildAdsTestScene(rw::Scene& scene);
/// The loading screen of a developer start: the animated loading screen, always loading `target`.
rw::SceneBuildStep fixedLoadingScene(std::string target);
/// The plain loading screen, without a progress display (loading_scene.cpp).
void buildPlainLoadingScene(rw::Scene& scene);

}  // namespace ringway::content

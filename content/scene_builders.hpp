#pragma once

#include "engine/core/scene.hpp"

namespace ringway::content {

// One builder per scene name; each lives in its own file.
void buildStartScene(rw::Scene& scene);
void buildLoadingScene(rw::Scene& scene);
void buildMainMenu(rw::Scene& scene);
void buildLevelSelection(rw::Scene& scene);
void buildGamePlay(rw::Scene& scene);
void buildProductPurchase(rw::Scene& scene);
void buildAdsTestScene(rw::Scene& scene);

}  // namespace ringway::content

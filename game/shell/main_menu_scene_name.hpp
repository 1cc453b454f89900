#pragma once

#include <string>

namespace rw {
class Engine;
}

namespace ringway {

/// The main menu's scene name from the gameplay settings ("MainMenu" when they do not say).
std::string mainMenuSceneName(rw::Engine& engine);

}  // namespace ringway

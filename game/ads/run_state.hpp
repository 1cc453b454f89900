#pragma once

namespace ringway {

/// Puts the state that lives for a whole run back to a launch's start values: the ad controller's
/// shared state, the AdColony handler's, the shared advertisement settings and the main menu's
/// display count. Scene changes keep this state; every new session (headless, scenario, windowed,
/// a test's engine) starts from here, through `installAdFramework`, so no session inherits what
/// an earlier one in the same process left behind.
void resetRunState();

}  // namespace ringway

#pragma once

namespace ringway {

/// How the rating prompt's two launch conditions combine: both must hold, or one is enough.
enum class ConditionType { AND = 0, OR = 1 };

}  // namespace ringway

#pragma once

#include "engine/core/scene.hpp"

namespace ringway::content {

/// Columns of the product screen's grid of cells.
inline constexpr int ProductCellColumns = 3;

/// The product screen's cell template: a framed cell "ProductCell<i>" carrying `ProductUI`, with
/// the product's name, icon, units per purchase, owned count, locked and purchased pictures and
/// the coin and diamond price buttons. The i-th cell made under the same parent takes the i-th
/// place of the grid, so the cells line up in the order the screen makes them.
rw::GameObject& buildProductCell(rw::Scene& scene, rw::GameObject* parent);

}  // namespace ringway::content

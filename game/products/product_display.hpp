#pragma once

#include <string>

namespace ringway {

/// One entry of the product screen's list: which product a cell shows, and its picture.
struct ProductDisplay {
  int ProductId = 0;
  /// Sprite name of the cell's icon.
  std::string Icon;
};

}  // namespace ringway

// Pieces of one job done side by side in a few workers of this program: the call returns when
// every piece is done, so its caller never sees them, and a piece that failed fails the call.
#pragma once

#include <cstddef>
#include <functional>

namespace store {

/// Runs `piece(i)` for each i below `pieces`, in at most `workers` threads (this one among them).
/// Rethrows the failure of the lowest piece that failed, once all have ended.
void side_by_side(std::size_t pieces, std::size_t workers, const std::function<void(std::size_t)>& piece);

}  // namespace store

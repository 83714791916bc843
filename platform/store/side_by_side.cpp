/*
 * Hands out piece numbers from one shared counter, so a worker that ends early takes the next
 * piece.
 */
#include "platform/store/side_by_side.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace store {

void side_by_side(std::size_t pieces, std::size_t workers, const std::function<void(std::size_t)>& piece) {
  std::vector<std::exception_ptr> failed(pieces);
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i; (i = next++) < pieces;) {
      try {
        piece(i);
      } catch (...) {
        failed[i] = std::current_exception();
      }
    }
  };
  {
    // The threads join as this scope closes, so `failed` is read only after the last write to it.
    std::vector<std::jthread> pool;
    for (std::size_t w = 1; w < std::min(workers, pieces); ++w) pool.emplace_back(work);
    work();
  }
  for (const auto& f : failed)
    if (f) std::rethrow_exception(f);
}

}  // namespace store

// A plant's loading queue as the office sees it (Grid1 for plant 1, Grid5 for plant 2): the
// station's slots in record order, for looking only.
#pragma once

#include <QWidget>
#include <memory>

#include "platform/forms/grid.h"

namespace forms {
class Kit;
}
namespace common {
class Session;
}

namespace office {

class QueueView : public QWidget {
 public:
  QueueView(forms::Kit& kit, common::Session& session, int plant, QWidget* parent = nullptr);
  ~QueueView() override;

  forms::Grid& grid() { return *grid_; }
  /// Binds the grid to the queue open in its area now.
  void rebind();

 private:
  common::Session& session_;
  int plant_;
  forms::Grid* grid_;
  std::unique_ptr<forms::CursorSource> source_;
};

}  // namespace office

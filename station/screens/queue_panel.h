// A plant's loading queue (Grid1 for plant 1, Grid5 for plant 2): one implementation, with the
// plants' differences in a small table.
#pragma once

#include <QWidget>
#include <memory>

#include "platform/forms/grid.h"

class QLabel;

namespace forms {
class Kit;
}
namespace common {
class Session;
}

namespace station {

struct StationState;

/// What differs between the two plants' queues.
struct QueuePlant {
  int plant;              ///< 1 or 2
  const char* grid_name;  ///< "Grid1", "Grid5"
  const char* title;      ///< heading over the grid
  int first_shown_slot;   ///< slot 1 shows as this number: 1 for plant 1, 4 for plant 2
};

const QueuePlant& queue_plant(int plant);

class QueuePanel : public QWidget {
 public:
  QueuePanel(forms::Kit& kit, common::Session& session, StationState& state, const QueuePlant& plant,
             QWidget* parent = nullptr);
  ~QueuePanel() override;

  forms::Grid& grid() { return *grid_; }
  /// Light green while its plant is selected, light cyan otherwise.
  void paint_selection();
  void refresh() { grid_->refresh(); }

 private:
  const QueuePlant& plant_;
  StationState& state_;
  forms::Grid* grid_;
  std::unique_ptr<forms::CursorSource> source_;
};

}  // namespace station

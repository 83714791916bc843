// A plant's loading queue (Grid1 for plant 1, Grid5 for plant 2), where the operator completes a
// load and confirms it: one implementation, with the plants' differences in a small table. Values
// typed into a slot follow their load: when the panel moves the queue meanwhile, they land on the
// load they were typed for, or are dropped once it has left.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "platform/forms/grid.h"
#include "station/rules/queue_marks.h"

namespace forms {
class Kit;
}
namespace common {
class Session;
}

namespace station {

class Shipping;
struct StationState;

/// What differs between the two plants' queues.
struct QueuePlant {
  int plant;                  ///< 1 or 2
  const char* grid_name;      ///< "Grid1", "Grid5"
  const char* title;          ///< heading over the grid
  int shown_offset;           ///< slot 1 shows as 1 for plant 1, as 4 for plant 2
  const char* name;           ///< "1 호기" in messages
  const char* mortar_digit;   ///< the confirm digit of a load with mortar: "3" or "4"
  bool asks_online;           ///< on-line, confirming asks whether to print at once (plant 1)
  bool stores_offline_digit;  ///< off-line, the confirm digit is kept (plant 1)
  bool counts_truck_matches;  ///< the truck lookup tells one match from several (plant 1)
  bool korean_in_number;      ///< the No cell keeps the keyboard's Korean input (plant 1)
};

const QueuePlant& queue_plant(int plant);

/// What the queue asks of the main form.
struct QueueHooks {
  std::function<void(int plant)> select;           ///< the plant becomes the selected one
  std::function<void()> after_confirm;             ///< where the keyboard goes after a confirmation
  std::function<bool(forms::Key key)> key_chk;     ///< the main form's dispatcher, for the No cell
  std::function<void(const std::string&)> status;  ///< plant 1's production label
  std::function<void()> pick_truck;                ///< the truck picker for the current slot
  std::function<void()> tot_yejung;
  std::function<void(int plant)> number_entered;  ///< a slot's No cell got the cursor
  std::function<void()> number_filled;            ///< Ins filled the slot from its number
};

class QueuePanel : public QWidget {
 public:
  enum Col { no, customer, site, mix_code, designation, volume, printed, truck, driver, time, confirm };

  QueuePanel(forms::Kit& kit, common::Session& session, StationState& state, Shipping& shipping,
             const QueuePlant& plant, QueueHooks hooks, QWidget* parent = nullptr);
  ~QueuePanel() override;

  forms::Grid& grid() { return *grid_; }
  /// Light green while its plant is selected, light cyan otherwise.
  void paint_selection();
  void refresh() { grid_->refresh(); }
  /// A truck chosen in the picker, onto the load whose truck cell opened it.
  void take_truck(const std::string& cno, const std::string& name);
  /// Slot 1 becomes the current slot, and nothing else happens: no cell of it is entered (its No
  /// cell, left again, would enter its order anew), and a cell the operator is typing in keeps him.
  void stand_on_first();
  /// The slot of the current row (ip_pos, ip_pos2).
  int current_slot() const { return static_cast<int>(grid_->current_recno()); }

 private:
  std::vector<forms::Column> columns();
  bool locked(int slot) const;
  /// The slot of the cell being worked: where its load stands now, or the slot entered when it
  /// held none, while it still holds none; nothing once the load has left or another has come
  /// into the empty slot. A cell is left after the cursor has moved on.
  std::optional<int> slot_in_hand() const;
  void entered();
  void clicked();
  /// The keyboard to the No cell of `slot`, which cannot be worked from column `from`.
  void to_number(int slot, int from);
  void keep(const char* field, const store::Value& value);
  void message(const std::string& text);
  void fill_from_number();
  void look_up_truck();
  void confirm_key(QChar key);
  void confirmed_digit(int slot, char digit);
  /// Why confirming `slot` on-line is refused: a volume the panel's frame cannot carry.
  std::optional<std::string> volume_refused(int slot) const;

  forms::Kit& kit_;
  common::Session& session_;
  StationState& state_;
  Shipping& shipping_;
  const QueuePlant& plant_;
  QueueHooks hooks_;
  forms::Grid* grid_;
  std::unique_ptr<forms::CursorSource> source_;
  LoadId load_ = 0;       ///< the load whose cell has the cursor
  int entered_slot_ = 0;  ///< the slot it stood in when the cell was entered
};

}  // namespace station

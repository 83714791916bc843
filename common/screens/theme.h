// The one theme of both programs. The colours that carry meaning are fixed; the rest is a calm
// face with room enough that nothing is clipped at 1020 × 715.
#pragma once

#include <QColor>
#include <QString>

class QApplication;

namespace theme {

// Lists: the marked row amber, the others blue; a picker in manage mode green.
inline const QColor marked_row{240, 208, 48};
inline const QColor list_row{40, 148, 255};
inline const QColor manage_cell{128, 255, 128};
// A picker's columns: the code column grey-green, the others white in manage mode; the truck
// picker's sorted column yellow. The header of the order in force is red.
inline const QColor picker_column{192, 220, 192};
inline const QColor picker_plain{255, 255, 255};
inline const QColor sorted_column{255, 255, 0};
inline const QColor sorted_header{255, 0, 0};
inline const QColor list_text{0, 0, 0};
// Queues: the selected plant's light green, the other's light cyan.
inline const QColor selected_queue{128, 255, 128};
inline const QColor other_queue{170, 255, 255};
// Schedule rows: grey, the current one dark red; text yellow for public-sector orders and white
// for others, green and cyan once nothing remains to ship.
inline const QColor schedule_row{128, 128, 128};
inline const QColor schedule_current{128, 0, 0};
inline const QColor public_open{255, 255, 0};
inline const QColor public_done{0, 255, 0};
inline const QColor private_open{255, 255, 255};
inline const QColor private_done{0, 255, 255};
// The office marks its current schedule row navy, and the cell being typed into dark red.
inline const QColor office_current{0, 0, 128};
inline const QColor typing_cell{128, 0, 0};
// The office's message line: blue while the station runs, red while it does not.
inline const QColor station_running{0, 0, 255};
inline const QColor station_stopped{255, 0, 0};
// The past-dates orders: an order with nothing left green, otherwise lavender names and a pink
// remainder.
inline const QColor past_done{0, 128, 64};
inline const QColor past_names{215, 215, 255};
inline const QColor past_remaining{255, 128, 255};

// A control of the arrow-key ring shows a red caption while it has the focus.
inline const QColor focus_caption{220, 0, 0};

/// Fonts, sizes and the style sheet of every window.
void apply(QApplication& app);

}  // namespace theme

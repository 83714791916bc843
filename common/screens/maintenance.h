// The maintenance editor, for the people who look after the installation. On its small form a
// file kind is chosen; that ends the program's cycle, and between two cycles the file step lets
// the maintainer pick a file of that kind and opens it in its editor: tables in the structure
// editor and then the table window, report layouts in the layout editor, everything else (the
// screens' and programs' source texts among them) in the text editor. Then the program starts
// again from the top.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/store/table.h"

class QWidget;

namespace forms {
class Form;
class Kit;
}  // namespace forms

namespace common {

class MainForm;
class Session;

/// The six kinds offered on the editor form, in the order of their buttons: screens, programs,
/// tables, report layouts, any file, classes.
inline constexpr int kind_screens = 0, kind_programs = 1, kind_tables = 2, kind_layouts = 3, kind_classes = 5;

/// Which editor a file opens in, by its extension: what follows the last point of its name, in
/// any letter case.
enum class Editor { text, table, layout, other };
Editor editor_for(const std::filesystem::path& file);

/// Opens the editor form `edit0` over the main form, which it disables. "수정" with a kind ends
/// the event loop with the kind in the pick request; without one the form closes and the main
/// form takes input again.
forms::Form* open_maintenance_editor(forms::Kit& kit, Session& session, MainForm& dispo);

/// Between two cycles, with the kind the editor form left in `session.pick.look_code`: the file
/// dialog, then the file's editor, returning when it is closed.
void run_file_step(forms::Kit& kit, Session& session);

/// The file dialog of kind `kind` over `owner`, starting in the working folder; the chosen file,
/// or nothing.
std::optional<std::filesystem::path> choose_file(const Session& session, int kind, QWidget* owner = nullptr);

/// Right-clicks that would open a screen or a program for editing: the file dialog of that kind
/// (kind_screens or kind_programs), then the text editor over `owner`.
void edit_source(forms::Kit& kit, const Session& session, forms::Form* owner, int kind);

/// A table's maintenance: held for exclusive use in the editing area (text::Failure file_in_use
/// when another program has it open), its structure editor waited for, then its rows in the
/// table window, opened `rows_mode`; `done` runs when that window closes.
void edit_table(forms::Kit& kit, Session& session, forms::Form* owner, const std::filesystem::path& file,
                store::Mode rows_mode, std::function<void()> done);

/// The office's table maintenance: a table chosen in the file dialog, held for exclusive use,
/// its structure edited and then its rows in the table window, held again; `done` runs when that
/// window closes, or at once when nothing was chosen or the table could not be held.
void maintain_table(forms::Kit& kit, Session& session, forms::Form* owner, const std::function<void()>& done);

}  // namespace common

// The layout editor as both programs open it, and the delivery tickets' layout maintenance: the
// plants' ticket layouts are copies of the two firm layouts, each then lined up with its own
// printer's paper.
#pragma once

#include <filesystem>

#include "platform/report/layout_editor.h"

namespace forms {
class Form;
class Kit;
}  // namespace forms

namespace common {

class Session;

/// Opens the layout editor on `layout` over `owner` (which it disables; may be null). The
/// preview runs the layout over `preview`, or, for ticket layouts (SONG...), over the ticket
/// last made and the ticket settings; otherwise it shows the bands with their fields' names.
/// Closing with unsaved changes asks whether to save them. A broken layout gives text::Failure
/// naming its line, and no window.
forms::Form* open_layout_editor(forms::Kit& kit, const Session& session, forms::Form* owner,
                                const std::filesystem::path& layout, report::PreviewData preview = {});

/// The ticket form's layout maintenance: a warning, then (in the printer mode "DOS") the text
/// editor through the file dialog of programs, or else the own-firm layout SONG30 in the editor,
/// followed by the copy steps to the plants' layouts, each asked first (only the own firm's two
/// when the plant has one firm). Each editor is waited for before the next step.
void maintain_ticket_layouts(forms::Kit& kit, Session& session, forms::Form* owner);

}  // namespace common

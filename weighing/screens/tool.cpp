/*
 * Gathers what one opening of the tool shares into a context and starts the main screen with it.
 * The screen owns the context, but the context only refers to the kit, session, clock and state,
 * so these must live until the screen is gone. The opener is tied in before the screen is shown.
 */
#include "weighing/screens/tool.h"

#include "weighing/screens/main_screen.h"

namespace weighing {

forms::Form* open_tool(forms::Kit& kit, common::Session& session, const host::Clock& clock, ToolState& state,
                       int plant, forms::Form* opener) {
  const ScreenVariant& screens = screen_variant_of(plant);
  auto cx = std::unique_ptr<ToolContext>(new ToolContext{.kit = kit,
                                                         .session = session,
                                                         .clock = clock,
                                                         .state = state,
                                                         .screens = screens,
                                                         .variant = screens.rules,
                                                         .places = Places(session.drives)});
  auto* form = new MainScreen(std::move(cx));
  form->open_child(form, opener);
  form->showMaximized();
  return form;
}

}  // namespace weighing

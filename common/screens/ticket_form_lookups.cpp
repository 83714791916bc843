// The ticket form's codes: a code typed and left is looked up in its master, and the name goes
// beside it; a code that matches nothing, or a double-click, opens the master's picker, whose
// choice fills the boxes by their names.
#include <QLabel>
#include <QTime>

#include "common/model/baehap.h"
#include "common/model/carno.h"
#include "common/model/ger.h"
#include "common/model/goljae.h"
#include "common/model/hyun.h"
#include "common/model/siment.h"
#include "common/model/work_area.h"
#include "common/rules/lookup.h"
#include "common/rules/picker_choice.h"
#include "common/rules/session.h"
#include "common/screens/pickers.h"
#include "common/screens/ticket_form.h"
#include "platform/forms/box.h"
#include "platform/forms/kit.h"
#include "platform/forms/mouse_hook.h"
#include "platform/text/cp949.h"

namespace common {
using forms::Key;
using model::Area;

namespace {

// Ties one master to the columns it is searched by and to the two boxes that show the result. The
// names are object names, resolved through box() when a lookup is wired or runs.
struct Looked {
  Master master;
  Area area;
  store::Field<std::string> code, name;
  const char *code_box, *name_box;
};
// These rows live as long as the program, which wire_lookups relies on: its handlers keep
// references to them. In the cement row the code box is Text22 and the name box Text21, so the
// numbers run the other way round from the rest.
const Looked looked[] = {
    {Master::customers, Area::customers, ger::GCODE, ger::GERAE, "Text2", "Text3"},
    {Master::sites, Area::sites, hyun::HCODE, hyun::HYUNJANG, "Text4", "Text5"},
    {Master::mixes, Area::mixes, baehap::BCODE, baehap::TYPE, "Text14", "Text15"},
    {Master::aggregates, Area::aggregates, goljae::GNO, goljae::GOL, "Text12", "Text13"},
    {Master::cements, Area::cements, siment::SNO, siment::SIMENT, "Text22", "Text21"},
};

// A master without a row gets the customers row, so a new caller needs a row in the table above
// first.
const Looked& looked_up(Master m) {
  for (const auto& l : looked)
    if (l.master == m) return l;
  return looked[0];
}

std::string typed_in(forms::Box* box) { return std::string(text::trim(box->entered().toStdString())); }

}  // namespace

void TicketForm::wire_lookups() {
  // The work is copied into the mouse handler because the handler outlives this call.
  auto double_click = [this](const char* name, const std::function<void()>& work) {
    forms::on_mouse(box(name), QEvent::MouseButtonDblClick, [this, work] { kit().gate().run(work); });
  };
  for (const auto& l : looked) {
    forms::Box* code = box(l.code_box);
    on_leave(code, [this, &l](Key) { look_up(l.master, l.code_box, l.name_box, false); });
    double_click(l.code_box, [this, &l] { look_up(l.master, l.code_box, l.name_box, true); });
  }
  on_leave(box("Text7"), [this](Key) { look_up_truck(false); });
  double_click("Text7", [this] { look_up_truck(true); });
  // The mortar flag goes up on entering Text18 and down on entering Text26, so it is already set
  // before a picker can be opened from the box.
  on_enter(box("Text18"), [this] { session_.pick.mortar = true; });
  on_leave(box("Text18"), [this](Key) { look_up_mortar(false); });
  double_click("Text18", [this] { look_up_mortar(true); });
  on_enter(box("Text26"), [this] { session_.pick.mortar = false; });
  on_leave(box("Text16"), [this](Key) {
    show_firm();
    store_all();
  });
  on_enter(box("Text20"), [this] { title_->setText(session_.issue.corrected ? "수정발행" : "임의발행"); });
  double_click("Text6", [this] {
    box("Text6")->set_value(QTime::currentTime().toString("HHmm"));
    store_all();
  });
}

void TicketForm::open_picker(Master master, const std::string& typed) {
  session_.pick.head = PickRequest::Mode::choose_only;
  // The request has to be filled in before open(), which is given just the master and this form.
  session_.pick.look_code = typed;
  pickers_.open(master, this);  // its choice fills this form's boxes
}

void TicketForm::look_up(Master master, const QString& code_box, const QString& name_box,
                         bool picker_always) {
  const Looked& l = looked_up(master);
  // The five plain lookups share this method, and the mix picker must not open still flagged for
  // mortar; look_up_mortar raises the flag itself and goes straight to open_picker.
  if (master == Master::mixes) session_.pick.mortar = false;
  std::string typed = typed_in(box(code_box));
  const store::Cursor& master_table = session_.work_in(l.area);
  // An empty code is not searched for, so leaving the box blank opens the picker instead of taking
  // some first row.
  auto match = typed.empty() ? std::nullopt : first_beginning_with(master_table, l.code, typed);
  if (!match || picker_always) return open_picker(master, typed);
  // The box takes the code as the master holds it, replacing what was typed.
  box(code_box)->set_value(QString::fromStdString(match->get(l.code)));
  box(name_box)->set_value(QString::fromStdString(match->get(l.name)));
  store_all();
}

void TicketForm::look_up_truck(bool picker_always) {
  // The typed text is compared with the end of each truck number, blanks ignored on both sides: 34
  // finds both 1234 and 5534, and two matches go to the picker.
  std::string typed = without_blanks(box("Text7")->value().toStdString());
  std::vector<store::Row> matches;
  for (const auto& t : session_.work_in(Area::trucks).rows())
    if (!typed.empty() && without_blanks(t.get(carno::CNO)).ends_with(typed)) matches.push_back(t);
  // Exactly four characters count as a complete number. An unmatched 9876 is stored with an empty
  // driver, while an unmatched 98 falls through to the picker.
  if (!picker_always && matches.empty() && typed.size() == 4) {
    box("Text8")->set_value("");  // a truck not in the table keeps its number
    return store_all();
  }
  if (!picker_always && matches.size() == 1) {
    box("Text7")->set_value(QString::fromStdString(matches.front().get(carno::CNO)));
    box("Text8")->set_value(QString::fromStdString(matches.front().get(carno::NAME)));
    return store_all();
  }
  session_.pick.head = PickRequest::Mode::choose_only;
  session_.pick.isediting = false;
  session_.pick.look_code = typed;
  // The callback ignores the text it is given and stores the form.
  pickers_.pick_truck(this, [this](const std::string&) { store_all(); });
}

void TicketForm::look_up_mortar(bool picker_always) {
  std::string ratio = typed_in(box("Text18"));
  // A blank or zero ratio means no mortar, even on a double-click: the name, code and quantity
  // boxes are reset and the form is stored without a search.
  if (ratio.empty() || ratio == "0") {
    box("Text23")->set_value("");
    box("Text25")->set_value("");
    box("Text26")->set_value("0.00");
    session_.pick.mortar = false;
    return store_all();
  }
  if (ratio == "9" && !picker_always) return store_all();  // a general mortar looks nothing up
  std::optional<store::Row> mix;
  // The box holds just the second part of the ratio: 3 is looked for as 1:3. The first matching
  // mix is taken.
  for (const auto& m : session_.work_in(Area::mixes).rows())
    if (text::trim(m.get(baehap::BHCGD)) == "1:" + ratio) {
      mix = m;
      break;
    }
  if (mix) {
    box("Text23")->set_value(QString::fromStdString(mix->get(baehap::TYPE)));
    box("Text25")->set_value(QString::fromStdString(mix->get(baehap::BCODE)));
    store_all();
  }
  // A double-click on a ratio that matches has already filled and stored the boxes by now; the
  // picker then opens so that another mix can be chosen.
  if (!mix || picker_always) {
    session_.pick.mortar = true;
    open_picker(Master::mixes, ratio);
  }
}

}  // namespace common

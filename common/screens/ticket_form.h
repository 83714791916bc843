// The ticket form `kuvo_song`, "송장관리": the one-record buffer SONG3_PRT edited box by box and
// printed as a delivery ticket. An arbitrary ticket is printed and nothing else; a corrected
// ticket (from the station's correction list) goes back to the day first, its volume moving from
// the order it named to the order of its customer, site and mix. What is typed stays in the
// buffer, so the next arbitrary ticket starts from it.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/forms/form.h"

class QLabel;
class QLineEdit;

namespace forms {
class Box;
class BoundBox;
}  // namespace forms

namespace common {

class MainForm;
class Pickers;
class Session;
enum class Master;

enum class TicketMode { arbitrary, corrected };

/// The form that opened the ticket form: disabled while it is open, and told what was printed.
struct TicketFormHost {
  forms::Form& owner;                              ///< the main form, the list or the past days
  std::function<void(const std::string&)> report;  ///< the owner's message line
  std::function<void()> written_back = {};         ///< a corrected ticket went back to the day
};

class TicketForm : public forms::Form {
 public:
  TicketForm(forms::Kit& kit, Session& session, MainForm& dispo, Pickers& pickers, TicketMode mode,
             TicketFormHost host);
  ~TicketForm() override;

  /// A box of the form: its caption, member name, buffer field, mask and width.
  struct Spec;

  /// "송장 인쇄": asks, writes a corrected ticket back, prints, and reports.
  void print();
  forms::Box* box(const QString& name) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void lay_out();
  forms::Box* add_box(const Spec& spec);
  void show_firm();
  void load();
  void store_all();
  void close_form();
  // Looking the typed codes up (ticket_form_lookups.cpp).
  void wire_lookups();
  void look_up(Master master, const QString& code_box, const QString& name_box, bool picker_always);
  void look_up_truck(bool picker_always);
  void look_up_mortar(bool picker_always);
  void open_picker(Master master, const std::string& typed);

  Session& session_;
  MainForm& dispo_;
  Pickers& pickers_;
  TicketMode mode_;
  TicketFormHost host_;
  std::map<QString, forms::Box*> boxes_;       ///< by object name
  std::map<forms::Box*, std::string> fields_;  ///< the buffer's field each box edits
  forms::BoundBox* shipper_ = nullptr;         ///< Text1: HOCHING.출하자
  QLineEdit* firm_ = nullptr;                  ///< Text17
  QLabel* title_ = nullptr;
};

/// Opens the ticket form over `host.owner`. The office opens only arbitrary tickets.
TicketForm* open_ticket_form(forms::Kit& kit, Session& session, MainForm& dispo, Pickers& pickers,
                             TicketMode mode, TicketFormHost host);

}  // namespace common

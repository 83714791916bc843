// The contacts as a grid shows them: through the search filter, in the order set; none while
// their table is closed.
#pragma once

#include <functional>

#include "phonebook/rules/contacts.h"
#include "platform/forms/grid_source.h"

namespace phonebook {

class ContactsSource : public forms::HeldRows {
 public:
  explicit ContactsSource(Contacts& contacts) : contacts_(contacts) { refresh(); }
  void refresh() override { rows_ = contacts_.rows(); }
  const std::vector<store::Row>& rows() const override { return rows_; }
  void write(store::RecNo recno, int column, const store::Value& value) override;
  void set_deleted(store::RecNo recno, bool deleted) override;
  const store::Schema& schema() const override;

  /// A cell of the grid wrote its contact: the details boxes show it too.
  std::function<void(store::RecNo)> written;

 private:
  Contacts& contacts_;
  std::vector<store::Row> rows_;
};

}  // namespace phonebook

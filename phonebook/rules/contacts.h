// The contacts as the phone book's pages see them: in stored, name or company order, through at
// most one search filter, with a current contact. Every view of the contacts (the list, the seeks,
// the speed-dial lookups and name lists) sees only the contacts that pass the filter.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "phonebook/rules/book.h"

namespace phonebook {

/// Which fields a search looks in.
enum class SearchIn { name = 1, company, address, comment, all_text, all_numbers };

struct Search {
  SearchIn in = SearchIn::all_text;
  std::string text;  ///< looked for as a plain substring, case kept
};

/// True when `row` of the contacts passes `search`.
bool passes(const store::Row& row, const Search& search);

/// The syllable an initial-consonant button seeks ("ㄱ" seeks "가"); empty for another text.
std::string syllable_for(std::string_view consonant);

class Contacts {
 public:
  enum class Sort { none, name, company };

  /// The contacts of `book`. While their table is closed there are none: nothing is seen or
  /// found, and a change fails saying so.
  explicit Contacts(Book& book) : book_(book) {}

  bool is_open() const { return book_.is_open(Area::contacts); }
  store::Area area() const { return book_.area(Area::contacts); }
  store::Cursor& cursor() const { return book_.at(Area::contacts); }
  Sort sort() const { return sort_; }
  /// Orders the contacts; the current contact stays current.
  void sort_by(Sort sort);

  /// Sets the filter; returns how many contacts pass, and on success makes the first of them
  /// current. With none passing no filter is left.
  std::size_t search(const Search& search);
  void clear_filter() { filter_.reset(); }
  bool filtered() const { return filter_.has_value(); }

  /// The contacts seen, in the current order.
  std::vector<store::Row> rows() const;
  /// Records stored, deleted ones too.
  std::size_t stored() const { return is_open() ? cursor().table().count() : 0; }

  store::RecNo current() const { return is_open() ? cursor().recno() : 0; }
  void go(store::RecNo recno) { cursor().go(recno); }
  /// The first contact at or after `text` in the current order (past the end when none).
  void seek_near(std::string_view text);
  /// The first contact in name order whose name begins with `name` (trailing blanks aside); it
  /// becomes current, or after a miss the next name in that order. Leaves the name order set.
  std::optional<store::Row> find_name(std::string_view name);
  /// Appends a copy of the current contact and makes it current.
  store::RecNo copy_current();
  /// Appends a contact of that name only.
  store::RecNo add_named(std::string_view name);

 private:
  /// Every stored contact, deleted ones too; none while the table is closed.
  std::vector<store::Row> all() const;
  store::Order order() const;
  /// Makes `recno` current (0: past the end), where there is a table to move in.
  void move_to(store::RecNo recno);
  bool seen(const store::Row& r) const;

  Book& book_;
  Sort sort_ = Sort::none;
  std::optional<Search> filter_;
};

}  // namespace phonebook

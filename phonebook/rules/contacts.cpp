/*
 * Filters, sorts and searches the contacts held in one table. order() builds a fresh list from the
 * stored rows, the chosen sort and the filter; rows(), search() and the seeks work from it, so
 * they do not see a contact that seen() rejects. Moves go through the table's cursor, which holds
 * the current contact. No list is kept between calls, so a change in the table shows at the next
 * one.
 */
#include "phonebook/rules/contacts.h"

#include <array>
#include <utility>

#include "phonebook/rules/tables.h"
#include "platform/text/cp949.h"

namespace phonebook {
namespace z = zqpphone;

namespace {

bool holds(const std::string& field, const std::string& text) {
  return field.find(text) != std::string::npos;
}

}  // namespace

// An empty search text is found in every field, so it passes each contact.
bool passes(const store::Row& r, const Search& s) {
  auto in = [&](const store::Field<std::string>& f) { return holds(r.get(f), s.text); };
  switch (s.in) {
    case SearchIn::name:
      return in(z::NAME);
    case SearchIn::company:
      return in(z::COMPANY);
    case SearchIn::address:
      return in(z::ADDRESS);
    case SearchIn::comment:
      return in(z::COMMENT);
    case SearchIn::all_text:
      return in(z::NAME) || in(z::COMPANY) || in(z::ADDRESS) || in(z::COMMENT);
    case SearchIn::all_numbers:
      return in(z::TEL) || in(z::PAGER) || in(z::CELLULAR) || in(z::ZIPCODE);
  }
  return false;
}

std::string syllable_for(std::string_view consonant) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 14> table{{
      {"ㄱ", "가"},
      {"ㄴ", "나"},
      {"ㄷ", "다"},
      {"ㄹ", "라"},
      {"ㅁ", "마"},
      {"ㅂ", "바"},
      {"ㅅ", "사"},
      {"ㅇ", "아"},
      {"ㅈ", "자"},
      {"ㅊ", "차"},
      {"ㅋ", "카"},
      {"ㅌ", "타"},
      {"ㅍ", "파"},
      {"ㅎ", "하"},
  }};
  for (auto [c, s] : table)
    if (c == consonant) return std::string(s);
  return {};
}

bool Contacts::seen(const store::Row& r) const {
  if (r.deleted()) return false;  // the phone book's workspace hides them
  return !filter_ || passes(r, *filter_);
}

std::vector<store::Row> Contacts::all() const {
  return is_open() ? cursor().table().rows() : std::vector<store::Row>();
}

void Contacts::move_to(store::RecNo recno) {
  if (is_open()) cursor().go(recno);
}

store::Order Contacts::order() const {
  // The same key for every row, so without a sort the stored order stays.
  store::KeyFn key = [](const store::Row&) { return std::string(); };
  if (sort_ == Sort::name) key = store::key::text("NAME");
  if (sort_ == Sort::company) key = store::key::text("COMPANY");
  return store::Order(all(), key, false, [this](const store::Row& r) { return seen(r); });
}

void Contacts::sort_by(Sort sort) { sort_ = sort; }

std::size_t Contacts::search(const Search& search) {
  filter_ = search;
  store::Order o = order();
  if (o.empty()) {
    // A miss also drops the filter that was set before this search.
    filter_.reset();
    return 0;
  }
  cursor().go(o.recno(0));
  return o.size();
}

std::vector<store::Row> Contacts::rows() const {
  std::vector<store::Row> every = all();
  store::Order o = order();
  std::vector<store::Row> out;
  out.reserve(o.size());
  // Record numbers start at 1 and the vector at 0, so record 5 is every[4]. This holds only
  // because all() keeps deleted rows in their places.
  for (std::size_t i = 0; i < o.size(); ++i) out.push_back(every[o.recno(i) - 1]);
  return out;
}

void Contacts::seek_near(std::string_view text) {
  store::Order o = order();
  std::size_t at = o.seek_near(text::to_cp949(text));
  move_to(at < o.size() ? o.recno(at) : 0);
}

std::optional<store::Row> Contacts::find_name(std::string_view name) {
  sort_ = Sort::name;
  store::Order o = order();
  // The order is searched by CP949 bytes, so the name is converted first; with its trailing blanks
  // cut it also matches longer names that begin with it.
  std::string key = text::to_cp949(text::trim_right(name));
  if (auto at = o.seek(key)) {
    cursor().go(o.recno(*at));
    return cursor().row();
  }
  std::size_t near = o.seek_near(key);
  move_to(near < o.size() ? o.recno(near) : 0);
  return std::nullopt;
}

store::RecNo Contacts::copy_current() {
  // Taken before the append, which moves the cursor to the new record.
  store::Row from = cursor().row();
  return cursor().append([&](store::Row& r) {
    for (int c = 0; c < static_cast<int>(from.schema().fields().size()); ++c) r.set_value(c, from.value(c));
  });
}

store::RecNo Contacts::add_named(std::string_view name) {
  return cursor().append([&](store::Row& r) { r[z::NAME] = std::string(name); });
}

}  // namespace phonebook

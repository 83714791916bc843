/*
 * Walks the data rows once and turns the layout's bands into pages of drawing operations. Composer
 * drives the walk and is also the Names that the layout's expressions read, so each value depends
 * on the row, totals and page current when its band is drawn; the order of steps in run() and
 * detail() therefore decides what prints. Vertical space goes through ensure_room(), which closes
 * one page and starts the next. compose() does the whole walk twice to learn the page count.
 */
#include "platform/report/compose.h"

#include <fmt/format.h>

#include <utility>

#include "platform/report/picture.h"
#include "platform/text/failure.h"

namespace report {

using text::Decimal;
using text::Failure;
using text::Fault;

namespace {

constexpr double slack = 0.001;  // mm; sizes are read from text and may not add up exactly

// Good for one run: run() moves the document out, and report totals are zeroed only by the
// constructor. Holds references, so layout and data must outlive it.
class Composer : public Names {
 public:
  Composer(const Layout& layout, const Data& data, int page_count)
      : l_(layout), data_(data), page_count_(page_count), totals_(layout.totals.size()) {}

  Document run() {
    doc_ = {.name = l_.name, .width = l_.width, .height = l_.height};
    start_page();
    std::vector<std::string> keys;
    for (const auto& row : data_.rows) {
      std::vector<std::string> now = group_keys(row);
      std::size_t same = 0;
      // Counts the outer groups that go on. Keys {A, 1} then {A, 2} give 1, so only the inner
      // group closes and opens; {A, 1} then {B, 1} give 0, so both do, though the inner key is
      // equal. On the first row it stays 0 and every group opens.
      if (row_)
        while (same < keys.size() && now[same] == keys[same]) ++same;
      // Must come before row_ moves on: the footers print the last row of the group that ends.
      close_groups(same);
      row_ = &row;
      open_groups(same);
      keys = std::move(now);
      detail();
    }
    close_groups(0);
    // row_ still points at the last row here, so the summary can print its fields.
    place(l_.band(Band::Kind::summary));
    finish_page();
    return std::move(doc_);
  }

  Datum field(std::string_view name) const override {
    if (!row_) return std::string();  // a report without rows prints its fields blank
    int c = row_->schema().find(name);
    if (c < 0) throw Failure(Fault::field_missing, fmt::format("자료에 필드 {}가 없습니다", name));
    return from_value(row_->value(c));
  }
  Datum table_field(std::string_view table, std::string_view name) const override {
    auto t = data_.tables.find(table);
    if (t == data_.tables.end())
      throw Failure(Fault::field_missing, fmt::format("표 {}가 주어지지 않았습니다", table));
    int c = t->second.schema().find(name);
    if (c < 0) throw Failure(Fault::field_missing, fmt::format("표 {}에 필드 {}가 없습니다", table, name));
    return from_value(t->second.value(c));
  }
  Datum variable(std::string_view name) const override {
    auto v = data_.variables.find(name);
    if (v == data_.variables.end())
      throw Failure(Fault::field_missing, fmt::format("변수 {}가 없습니다", name));
    return v->second;
  }
  // #page counts the pages started so far, the current one included; #pages is 0 during the
  // counting run. Both names win over a total of the same name, and total names must match in
  // case.
  Datum computed(std::string_view name) const override {
    if (name == "page") return Decimal(static_cast<std::int64_t>(doc_.pages.size()));
    if (name == "pages") return Decimal(page_count_);
    for (std::size_t i = 0; i < l_.totals.size(); ++i)
      if (l_.totals[i].name == name) return totals_[i];
    throw Failure(Fault::field_missing, fmt::format("합계 #{}가 양식에 없습니다", name));
  }

 private:
  Datum eval(const Expr& e, const Origin& at) const {
    try {
      return e.eval(*this);
    } catch (const Failure& f) {
      throw Failure(f.fault(), fmt::format("보고서 양식 {} {}행: {}", at.file.string(), at.line, f.what()));
    }
  }
  bool passes(const Expr& when, const Origin& at) const { return when.empty() || !is_empty(eval(when, at)); }

  // Evaluates the keys of a row that is not current yet, then puts the old row back for the
  // footers still to print.
  std::vector<std::string> group_keys(const store::Row& row) {
    const store::Row* before = std::exchange(row_, &row);
    std::vector<std::string> keys;
    keys.reserve(l_.groups.size());
    for (const auto& g : l_.groups) keys.push_back(plain_text(eval(g.key, g.origin)));
    row_ = before;
    return keys;
  }

  /// Footers of the groups from the innermost out to `level`, with the group's last row.
  void close_groups(std::size_t level) {
    if (!row_) return;
    for (std::size_t g = l_.groups.size(); g-- > level;) {
      place(l_.band(Band::Kind::group_footer, static_cast<int>(g)));
      // Reset after the footer, which prints the total, and also when the group has no footer
      // band.
      reset(Total::Reset::group, static_cast<int>(g));
    }
  }
  void open_groups(std::size_t level) {
    const Band* detail = l_.band(Band::Kind::detail);
    for (std::size_t g = level; g < l_.groups.size(); ++g) {
      const Band* header = l_.band(Band::Kind::group_header, static_cast<int>(g));
      if (!header || !passes(header->when, header->origin)) continue;
      // A header is never left alone at the foot of a page.
      ensure_room(header->height + (detail ? detail->height : 0));
      draw(*header);
    }
  }
  void detail() {
    const Band* b = l_.band(Band::Kind::detail);
    bool shown = b && passes(b->when, b->origin);
    if (shown) ensure_room(b->height);
    // Adding comes after the page break and before drawing. With page total 30 and a row of 5 that
    // no longer fits, the old page's footer prints 30, the total restarts at 0, and the row then
    // prints with 5. Rows whose detail band is hidden are added too.
    add_up();
    if (shown) draw(*b);
  }

  void add_up() {
    for (std::size_t i = 0; i < totals_.size(); ++i) {
      const Total& t = l_.totals[i];
      if (t.op == Total::Op::count) {
        totals_[i] += 1;
        continue;
      }
      Datum v = eval(t.value, t.origin);
      auto n = as_number(v);
      // Blank text, an empty date and false add nothing; other text that is no number stops the
      // report.
      if (!n && !is_empty(v))
        throw Failure(Fault::bad_value,
                      fmt::format("보고서 양식 {} {}행: 합계 {}에 숫자가 아닌 값 \"{}\"",
                                  t.origin.file.string(), t.origin.line, t.name, plain_text(v)));
      totals_[i] += n.value_or(Decimal());
    }
  }
  void reset(Total::Reset scope, int group = -1) {
    for (std::size_t i = 0; i < totals_.size(); ++i)
      if (l_.totals[i].reset == scope && l_.totals[i].group == group) totals_[i] = Decimal();
  }

  double footer_height() const {
    const Band* f = l_.band(Band::Kind::page_footer);
    return f ? f->height : 0;
  }
  void start_page() {
    doc_.pages.emplace_back();
    reset(Total::Reset::page);
    // With y_ at body_top_ the page counts as empty, so the first band is taken without a break.
    y_ = body_top_ = l_.top;
    if (doc_.pages.size() == 1) place(l_.band(Band::Kind::title));
    place(l_.band(Band::Kind::page_header));
    body_top_ = y_;
  }
  void finish_page() {
    const Band* f = l_.band(Band::Kind::page_footer);
    if (!f || !passes(f->when, f->origin)) return;
    // Drawn directly at a fixed place, for example 297 - 10 - 8 = 279 mm. place() would ask for
    // room above the footer and break the page again.
    y_ = l_.height - l_.bottom - f->height;
    draw(*f);
  }
  void ensure_room(double height) {
    // With height 297, bottom margin 10 and an 8 mm footer the limit is 279: a 6 mm band fits at
    // 273 but not at 274. The footer's height is kept free even when its condition hides it.
    bool fits = y_ + height <= l_.height - l_.bottom - footer_height() + slack;
    // Without the second test a page header taller than the page would call start_page() without
    // end.
    if (fits || y_ <= body_top_ + slack) return;  // an empty body takes the band anyway
    finish_page();
    start_page();
  }
  void place(const Band* b) {
    if (!b || !passes(b->when, b->origin)) return;
    ensure_room(b->height);
    draw(*b);
  }

  void draw(const Band& b) {
    auto& ops = doc_.pages.back().ops;
    for (const Item& it : b.items) {
      if (!passes(it.when, it.origin)) continue;
      double x = l_.left + it.x, y = y_ + it.y;
      switch (it.kind) {
        case Item::Kind::text:
          ops.push_back(TextOp{x, y, it.w, it.h, it.text, it.font, it.align, it.wrap});
          break;
        case Item::Kind::field:
          ops.push_back(TextOp{x, y, it.w, it.h, format(eval(it.value, it.origin), it.picture), it.font,
                               it.align, it.wrap});
          break;
        case Item::Kind::line:
          ops.push_back(LineOp{x, y, x + it.w, y + it.h, it.pen});
          break;
        case Item::Kind::box:
          ops.push_back(BoxOp{x, y, it.w, it.h, it.pen, it.fill});
          break;
      }
    }
    // The band takes its full height even when some of its items are hidden.
    y_ += b.height;
  }

  const Layout& l_;
  const Data& data_;
  std::int64_t page_count_;
  std::vector<Decimal> totals_;
  Document doc_;
  const store::Row* row_ = nullptr;
  double y_ = 0, body_top_ = 0;
};

}  // namespace

Document compose(const Layout& layout, const Data& data) {
  // The page count is known only at the end; bands have fixed heights, so a second run with
  // the count breaks the pages in the same places.
  auto pages = static_cast<int>(Composer(layout, data, 0).run().pages.size());
  // A fresh Composer, as the first has used up its totals and document. Failures in the data
  // already surface in the counting run.
  return Composer(layout, data, pages).run();
}

}  // namespace report

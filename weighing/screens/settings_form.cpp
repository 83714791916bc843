/*
 * Edits PP row 1 through three routes that write at different times. The mapping grid goes through
 * a source cut down to the first row, and the ratio and interval boxes are bound to the PP cursor
 * itself. The two option groups are only read from the row when the form is built, and reach it
 * again in leave(), behind the exit button. The constructor puts the cursor on the first row
 * before any of these are made.
 */
#include "weighing/screens/settings_form.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/forms/bound_box.h"
#include "platform/forms/box.h"
#include "platform/text/cp949.h"
#include "weighing/rules/settings_tables.h"

namespace weighing {

std::string stored_source(bool qc) { return qc ? "QC" : "W1"; }

// Options 0, 1 and 2 give "W1/W2", "W1" and "W2"; -1, when no option is marked, gives "W2" as
// well.
std::string stored_mode(int chosen) { return chosen == 0 ? "W1/W2" : chosen == 1 ? "W1" : "W2"; }

// Trims first, since a stored field may carry blanks: "W1   " shows option 1. Blank or unknown
// text gives -1, so the caller must check before using it as an index.
int shown_mode(std::string_view stored) {
  std::string_view s = text::trim(stored);
  return s == "W1/W2" ? 0 : s == "W1" ? 1 : s == "W2" ? 2 : -1;
}

namespace {

/// PP row 1 alone: the other rows are time bands, which this form does not edit.
class FirstRow : public forms::CursorSource {
 public:
  using CursorSource::CursorSource;
  // This override and the two writes below let the base do its work and then cut the row out
  // afresh. A new way of changing the base's rows needs the same last step, or the grid would go
  // on showing the old copy.
  void refresh() override {
    CursorSource::refresh();
    take_first();
  }
  void write(store::RecNo recno, int column, const store::Value& value) override {
    CursorSource::write(recno, column, value);
    take_first();
  }
  void write_fields(store::RecNo recno, const std::vector<std::pair<int, store::Value>>& fields) override {
    CursorSource::write_fields(recno, fields);
    take_first();
  }
  const std::vector<store::Row>& rows() const override { return first_; }

 private:
  // The qualified call is needed: plain rows() is the override and would return first_, the very
  // vector being filled. The minimum with the size lets an empty PP give an empty list.
  void take_first() {
    const auto& all = CursorSource::rows();
    first_.assign(all.begin(), all.begin() + std::min<std::ptrdiff_t>(1, std::ssize(all)));
  }
  std::vector<store::Row> first_;
};

std::vector<forms::Column> mapping_columns() {
  const char* captions[] = {"G1", "G2", "G3", "G4", "G5", "S1", "S2", "S3", "C1",
                            "C2", "C3", "W1", "W2", "A1", "A2", "A3", "A4"};
  std::vector<forms::Column> out;
  // The index serves both as Material and as place in the captions, so the captions must keep the
  // order of that enum.
  for (int i = 0; i < material_count; ++i) {
    std::string_view f = names(static_cast<Material>(i)).mapping;
    // Materials before AD3 take a two-digit field number; from AD3 on the column has no mask.
    bool masked = i < index(Material::AD3);
    // The mapping name is a string_view, which need not end in a null character, so its length is
    // passed along.
    out.push_back({.caption = captions[i],
                   .field = QString::fromUtf8(f.data(), static_cast<int>(f.size())),
                   .mask = masked ? "99" : "",
                   .width = 38});
  }
  return out;
}

}  // namespace

SettingsForm::SettingsForm(ToolContext& cx)
    : forms::Form(cx.kit, QString::fromUtf8(cx.variant.settings_form.data(),
                                            static_cast<int>(cx.variant.settings_form.size()))),
      cx_(cx) {
  // The form deletes itself once closed; whoever opens it must not delete it or keep using the
  // pointer.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setWindowTitle("자료 조건");
  setAttribute(Qt::WA_StyledBackground);
  // The selector names this form alone, so the border is not passed on to the labels and boxes
  // inside it.
  setStyleSheet(QString("#%1 { border: 2px solid #446; }").arg(objectName()));
  store::Cursor& pp_cursor = cx.at(Area::pp);
  pp_cursor.top();
  source_ = std::make_unique<FirstRow>(pp_cursor);
  source_->refresh();  // a base constructor cannot call the override
  grid_ = new forms::Grid(kit().gate(), this);
  grid_->setObjectName("Grid6");
  grid_->verticalHeader()->setDefaultSectionSize(22);
  grid_->set_columns(mapping_columns());
  grid_->set_source(source_.get());
  grid_->setFixedHeight(58);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* heading = new QLabel("동하중 관리 위한 기초자료", this);
  heading->setStyleSheet("font-size: 15pt; font-weight: bold;");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 10, 10, 10);
  layout->addWidget(heading);
  layout->addWidget(new QLabel("배합자료", this));
  layout->addWidget(grid_);
  layout->addWidget(options());
  layout->addWidget(boxes());
  resize(720, 350);
  grid_->setFocus();
}

SettingsForm::~SettingsForm() = default;

// Builds the two option groups and marks them from PP row 1. With no row both values are blank,
// which shows WATER1 and no surface-water mode.
QWidget* SettingsForm::options() {
  auto rows = cx_.at(Area::pp).rows();
  std::string wqc = rows.empty() ? "" : rows.front().get(pp::WQC);
  std::string mode = rows.empty() ? "" : rows.front().get(pp::W1W2);
  auto* row = new QWidget(this);
  auto* l = new QHBoxLayout(row);
  l->setContentsMargins(0, 0, 0, 0);
  auto* water = new QGroupBox("물", row);
  water->setObjectName("WATER");
  auto* wl = new QHBoxLayout(water);
  auto* water_group = new QButtonGroup(water);
  const char* sources[] = {" WATER1 ", " QC "};
  for (int i = 0; i < 2; ++i) {
    source_options_[i] = new QRadioButton(sources[i], water);
    // Both groups name their buttons from Option1 up, so a search by name has to start from the
    // group box, not from the form.
    source_options_[i]->setObjectName(QString("Option%1").arg(i + 1));
    water_group->addButton(source_options_[i]);
    wl->addWidget(source_options_[i]);
  }
  // Only "QC" marks the second option; any other stored text, blank included, falls to WATER1,
  // which leave() stores as "W1".
  source_options_[text::trim(wqc) == "QC" ? 1 : 0]->setChecked(true);
  auto* modes = new QGroupBox("표면수", row);
  modes->setObjectName("Optiongroup1");
  auto* ml = new QHBoxLayout(modes);
  auto* mode_group = new QButtonGroup(modes);
  const char* captions[] = {" W1/W2 ", " W1 ", " W2 "};
  for (int i = 0; i < 3; ++i) {
    mode_options_[i] = new QRadioButton(captions[i], modes);
    mode_options_[i]->setObjectName(QString("Option%1").arg(i + 1));
    mode_group->addButton(mode_options_[i]);
    ml->addWidget(mode_options_[i]);
  }
  mode_group->setExclusive(true);
  // An unknown mode leaves all three unmarked, and the check keeps -1 from being used as an index.
  if (int shown = shown_mode(mode); shown >= 0) mode_options_[shown]->setChecked(true);
  l->addWidget(water);
  l->addWidget(modes);
  l->addStretch(1);
  return row;
}

QWidget* SettingsForm::boxes() {
  store::Cursor& pp_cursor = cx_.at(Area::pp);
  auto* panel = new QWidget(this);
  auto* g = new QGridLayout(panel);
  g->setContentsMargins(0, 0, 0, 0);
  // Each box gets the cursor and a field name, not a row number, so it relies on the cursor
  // standing on PP row 1.
  auto box = [&](const char* name, const char* field, const char* mask) {
    auto* b = new forms::BoundBox(*this, pp_cursor, field, mask, panel);
    b->setObjectName(name);
    b->setFixedWidth(48);
    return b;
  };
  g->addWidget(new QLabel("W1     W2", panel), 0, 1);
  g->addWidget(new QLabel("비  율", panel), 1, 0);
  auto* ratio = new QHBoxLayout;
  ratio->addWidget(box("Text1", "lq1", "999"));
  ratio->addWidget(new QLabel(":", panel));
  ratio->addWidget(box("Text2", "lq2", "999"));
  ratio->addStretch(1);
  g->addLayout(ratio, 1, 1);
  g->addWidget(new QLabel("뱃치 간격", panel), 2, 0);
  g->addWidget(box("Text7", "spc_time", "999"), 2, 1, Qt::AlignLeft);
  if (cx_.variant.pp_has_s_time) {
    g->addWidget(new QLabel("송장시간수정", panel), 3, 0);
    g->addWidget(box("Text3", "s_time", "999"), 3, 1, Qt::AlignLeft);
  }
  // The dilution boxes are shown for the plant's habit only: a run takes its dilution factors
  // from the print conditions, and PP has no field for them.
  auto plain = [&](const char* name, bool editable, const QString& value) {
    auto* b = new forms::Box(panel);
    b->setObjectName(name);
    b->set_format("9", false);
    b->set_value(value);
    b->setEnabled(editable);
    b->setFixedWidth(32);
    return b;
  };
  const char* dilutions[][3] = {{"희석1", "Text8", "Text6"}, {"희석2", "Text9", "Text5"}};
  for (int k = 0; k < 2; ++k) {
    // The dilution rows move down by one when the invoice-time row is there: grid rows 4 and 5
    // with it, 3 and 4 without.
    int at = cx_.variant.pp_has_s_time ? 4 + k : 3 + k;
    g->addWidget(new QLabel(dilutions[k][0], panel), at, 0);
    auto* pair = new QHBoxLayout;
    pair->addWidget(plain(dilutions[k][1], true, {}));
    // The left box of each pair can be typed in and the right one is disabled; of the right ones
    // only the second shows a value, 1. None is bound to a field, so what is typed is not stored.
    pair->addWidget(new QLabel(":", panel));
    pair->addWidget(plain(dilutions[k][2], false, k == 1 ? "1" : ""));
    pair->addStretch(1);
    g->addLayout(pair, at, 1);
  }
  auto* quit = new QPushButton(panel);
  quit->setObjectName("Command6");
  quit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  quit->setToolTip("기초자료 관리 나가기!!!");
  connect(quit, &QPushButton::clicked, this, [this] { kit().gate().run([this] { leave(); }); });
  set_quit_button(quit);
  g->addWidget(quit, 1, 3, 2, 1, Qt::AlignRight);
  g->setColumnStretch(2, 1);
  return panel;
}

// The one place in this class that stores the option groups. With QC and W1 marked, the row gets
// WQC "QC" and W1W2 "W1".
void SettingsForm::leave() {
  int chosen = -1;
  for (int i = 0; i < 3; ++i)
    if (mode_options_[i]->isChecked()) chosen = i;
  std::string source = stored_source(source_options_[1]->isChecked()), mode = stored_mode(chosen);
  store::Cursor& pp_cursor = cx_.at(Area::pp);
  // The update works on the row the cursor stands on, so it is brought back to the first row in
  // case it has moved since the form opened; otherwise a time band would be overwritten.
  pp_cursor.top();
  pp_cursor.update([&](store::Row& r) {
    r[pp::WQC] = source;
    r[pp::W1W2] = mode;
  });
  // Comes last because closing also gives the form up for deletion.
  close();
}

}  // namespace weighing

#include "platform/forms/grid_model.h"

#include "platform/forms/grid.h"

#include <QFont>
#include <QHeaderView>

#include "platform/text/cp949.h"
#include "platform/text/failure.h"

namespace forms {
namespace {
QFont bold_font() {
  QFont f;
  f.setBold(true);
  return f;
}
}  // namespace

int GridModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid() || !grid_.source_) return 0;
  return static_cast<int>(grid_.source_->size());
}

int GridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(grid_.columns_.size()) + grid_.mark_columns();
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  try {
    return cell(index, role);
  } catch (const text::Failure& f) {
    // A damaged value (a number field holding "*****") is told once, after the paint that met
    // it, and shows as the file holds it.
    const store::Row& row = grid_.source_->row(index.row());
    int c = index.column() - grid_.mark_columns();
    int field = c < 0 ? -1 : row.schema().find(grid_.columns_[c].field.toStdString());
    grid_.tell_damage(f, row.schema().origin() + (field < 0 ? "" : row.schema().fields()[field].name));
    if (field < 0 || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    return QString::fromStdString(text::from_cp949(text::trim(row.raw(field))));
  }
}

QVariant GridModel::cell(const QModelIndex& index, int role) const {
  if (!index.isValid() || !grid_.source_) return {};
  const store::Row& row = grid_.source_->row(index.row());
  int c = index.column() - grid_.mark_columns();
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      if (c < 0) return row.deleted() ? QStringLiteral("●") : QString();
      return grid_.shown(row, c);
    case Qt::BackgroundRole: {
      if (c >= 0)
        if (const auto& own = grid_.columns_[c].cell_background) return *own;
      if (c >= 0 && grid_.columns_[c].row_background) {
        QColor own = grid_.columns_[c].row_background(row);
        if (own.isValid()) return own;
      }
      QColor colour = grid_.colours_.background ? grid_.colours_.background(row) : QColor();
      if (!colour.isValid() && c >= 0) colour = grid_.columns_[c].background;
      return colour.isValid() ? QVariant(colour) : QVariant();
    }
    case Qt::FontRole:
      if (c >= 0 && grid_.columns_[c].bold) return bold_font();
      return {};
    case Qt::ForegroundRole:
      if (c >= 0 && grid_.columns_[c].row_text) {
        QColor own = grid_.columns_[c].row_text(row);
        if (own.isValid()) return own;
      }
      if (grid_.colours_.text) return grid_.colours_.text(row);
      return {};
    case Qt::ToolTipRole: {
      if (c < 0) return {};
      if (!grid_.columns_[c].tooltip.isEmpty()) return grid_.columns_[c].tooltip;
      // A text cut short by its column shows whole under the pointer.
      QString shown = grid_.shown(row, c).trimmed();
      const int margins = 8;
      if (grid_.fontMetrics().horizontalAdvance(shown) + margins > grid_.columnWidth(index.column()))
        return shown;
      return {};
    }
    case Qt::TextAlignmentRole:
      if (c >= 0 && grid_.columns_[c].align)
        return QVariant::fromValue(Qt::AlignVCenter | grid_.columns_[c].align);
      // A check box is a mark, not a figure: it stands in the middle of its cell, as in the edit box.
      if (c >= 0 && grid_.columns_[c].check) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
      if (c >= 0 && !grid_.columns_[c].field.isEmpty()) {
        int f = row.schema().find(grid_.columns_[c].field.toStdString());
        auto t = f >= 0 ? row.schema().fields()[f].type : store::Type::text;
        bool number = t == store::Type::number || t == store::Type::floating || t == store::Type::integer;
        return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
      }
      return QVariant::fromValue(Qt::AlignCenter);
    default:
      return {};
  }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Vertical)
    return role == Qt::DisplayRole && grid_.row_label ? QVariant(grid_.row_label(section)) : QVariant();
  int c = section - grid_.mark_columns();
  if (c < 0) return role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
  const Column& col = grid_.columns_.at(c);
  switch (role) {
    case Qt::DisplayRole:
      return col.caption;
    case Qt::ForegroundRole:
      return col.header_colour.isValid() ? QVariant(col.header_colour) : QVariant();
    case Qt::BackgroundRole:
      return col.header_background ? QVariant(*col.header_background) : QVariant();
    case Qt::FontRole: {
      if (!col.header_bold && !col.header_points) return {};
      // The head's own font, so that a size the screen gave the head holds for bold captions too.
      QFont f = grid_.horizontalHeader()->font();
      f.setBold(col.header_bold);
      if (col.header_points) f.setPointSize(col.header_points);
      return f;
    }
    default:
      return {};
  }
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

}  // namespace forms

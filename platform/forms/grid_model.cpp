#include "platform/forms/grid_model.h"

#include "platform/forms/grid.h"

#include <QFont>

namespace forms {

int GridModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid() || !grid_.source_) return 0;
  return static_cast<int>(grid_.source_->rows().size());
}

int GridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(grid_.columns_.size()) + grid_.mark_columns();
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || !grid_.source_) return {};
  const store::Row& row = grid_.source_->rows().at(index.row());
  int c = index.column() - grid_.mark_columns();
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      if (c < 0) return row.deleted() ? QStringLiteral("●") : QString();
      return grid_.shown(row, c);
    case Qt::BackgroundRole:
      if (c >= 0 && grid_.columns_[c].cell_background) return *grid_.columns_[c].cell_background;
      if (grid_.colours_.background) return grid_.colours_.background(row);
      return {};
    case Qt::FontRole:
      if (c >= 0 && grid_.columns_[c].cell_background) {
        QFont bold;
        bold.setBold(true);
        return bold;
      }
      return {};
    case Qt::ForegroundRole:
      if (grid_.colours_.text) return grid_.colours_.text(row);
      return {};
    case Qt::ToolTipRole:
      if (c >= 0 && !grid_.columns_[c].tooltip.isEmpty()) return grid_.columns_[c].tooltip;
      return {};
    case Qt::TextAlignmentRole:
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
  if (orientation == Qt::Vertical) return {};
  int c = section - grid_.mark_columns();
  bool marked = c >= 0 && grid_.columns_.at(c).marked_header;
  switch (role) {
    case Qt::DisplayRole:
      return c < 0 ? QString() : grid_.columns_.at(c).caption;
    case Qt::ForegroundRole:
      return marked ? QVariant(QColor(Qt::red)) : QVariant();
    case Qt::BackgroundRole:
      if (c >= 0 && grid_.columns_.at(c).header_background) return *grid_.columns_.at(c).header_background;
      return {};
    case Qt::FontRole:
      if (marked) {
        QFont bold;
        bold.setBold(true);
        return bold;
      }
      return {};
    default:
      return {};
  }
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

}  // namespace forms

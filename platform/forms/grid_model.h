// The item model behind a Grid: rows of its source, columns of its column list, and the
// optional column of delete marks in front.
#pragma once

#include <QAbstractTableModel>

namespace forms {

class Grid;

class GridModel : public QAbstractTableModel {
 public:
  explicit GridModel(Grid& grid) : grid_(grid) {}
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  void reset() {
    beginResetModel();
    endResetModel();
  }
  void changed(int row) { emit dataChanged(index(row, 0), index(row, columnCount() - 1)); }

 private:
  QVariant cell(const QModelIndex& index, int role) const;
  Grid& grid_;
};

}  // namespace forms

// The column heads of a grid. A column may give its head a colour of its own (a report groups
// its columns so); the theme's style sheet paints every other head, and would paint over a
// colour the model gives, so coloured heads are painted here.
#pragma once

#include <QHeaderView>

namespace forms {

class GridHeader : public QHeaderView {
 public:
  explicit GridHeader(QWidget* parent = nullptr) : QHeaderView(Qt::Horizontal, parent) {}

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int section) const override;
};

}  // namespace forms

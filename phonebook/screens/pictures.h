// The phone book's own drawings: the telephone of the dial panel and the window's icon.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace phonebook {

/// A handset on its cradle, `size` pixels square.
QPixmap telephone_picture(int size);
QIcon telephone_icon();

}  // namespace phonebook

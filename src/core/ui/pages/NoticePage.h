#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace core::ui {

// The notice page shared by the error screen and the no-internet dialog: an image
// (`imagePercent` of the window height square), the title, the two lines asking to turn the
// connection on, and "TRY AGAIN" (15 % of the window's width by 5 % of its height); the picture,
// the button and the texts (1.3 % of the window's width) follow the window. Returns the button.
QPushButton *buildNoticePage(QWidget *page, const QString &image, int imagePercent, const QString &title);

// A bold label with the text, wrapped and centred.
QLabel *boldLabel(const QString &text, QWidget *parent);

} // namespace core::ui

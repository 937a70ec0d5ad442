#pragma once

#include <QString>
#include <QWidget>

class QToolButton;
class QColor;

namespace labour {

// A forward arrow: the back arrow of the icon set turned to face right, on `button` with its tip.
void setForwardIcon(QToolButton *button, const QColor &color, const QString &toolTip);

// A modal alert with a title, a text and "OK" (Enter presses it), over the screen that opens it.
// Object names: "alertTitle", "alertText", "alertOk".
class TitledAlert : public QWidget
{
    Q_OBJECT
public:
    TitledAlert(const QString &title, const QString &text, QWidget *parent = nullptr);
    static TitledAlert *open(QWidget *context, const QString &title, const QString &text);

protected:
    void paintEvent(QPaintEvent *) override;
};

} // namespace labour

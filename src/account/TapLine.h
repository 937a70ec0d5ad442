#pragma once

#include <QLabel>

namespace account {

// A line of text that reacts to a tap anywhere on it ("Don't have an account? Sign up").
class TapLine : public QLabel
{
    Q_OBJECT
public:
    // `lead` in the normal weight, `action` bold.
    TapLine(const QString &lead, const QString &action, const QString &name, QWidget *parent = nullptr);

Q_SIGNALS:
    void tapped();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace account

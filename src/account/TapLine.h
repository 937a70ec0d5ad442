#pragma once

#include "core/ui/buttons/SingleTap.h"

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
    bool event(QEvent *event) override;

private:
    core::ui::TapTracker m_taps;
};

} // namespace account

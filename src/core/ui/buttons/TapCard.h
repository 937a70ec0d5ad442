#pragma once

#include "core/ui/pages/RoundedFrame.h"
#include "core/ui/buttons/SingleTap.h"

#include <QString>

class QGridLayout;

namespace core::ui {

// A card of a list: a light rounded frame that reports a tap (TapTracker) anywhere on it but its
// buttons.
class TapCard : public RoundedFrame
{
    Q_OBJECT
public:
    explicit TapCard(const QString &name, QWidget *parent = nullptr);
    QGridLayout *grid() const { return m_grid; }

Q_SIGNALS:
    void tapped();

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QGridLayout *m_grid;
    TapTracker m_taps;
};

} // namespace core::ui

#pragma once

#include <QWidget>

namespace core {

// Wraps a screen's content and takes the keyboard focus when first shown; Escape pressed with
// the focus inside it goes back one route (as the global handler would, and instead of it, so
// that one press closes one route). Other keys pass by.
class GlobalKeyboardListener : public QWidget
{
    Q_OBJECT
public:
    explicit GlobalKeyboardListener(QWidget *content, QWidget *parent = nullptr);

    QWidget *content() const { return m_content; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *m_content;
    bool m_focusTaken = false;
};

} // namespace core

#pragma once

#include <QLineEdit>

namespace core::ui {

// A one-time-password code field: one box per digit of the code. The caret stands in the box
// the next character goes to; a tap puts the focus into the field with the caret at the end.
// Filling the last box submits nothing: the form decides when the code is sent.
// Its boxes are the field's look: it stands in no field box of its own, and carries the property
// "cellBoxes" so that what holds it draws none around it.
class OtpCodeField : public QLineEdit
{
    Q_OBJECT
public:
    explicit OtpCodeField(int length = 4, QWidget *parent = nullptr);

    int length() const { return m_length; }
    // Only digits enter the field; a paste is taken only when it consists of digits alone.
    void setDigitsOnly(bool digitsOnly);
    bool digitsOnly() const { return m_digitsOnly; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QRectF cellRect(int index) const;

    int m_length;
    bool m_digitsOnly = false;
};

} // namespace core::ui

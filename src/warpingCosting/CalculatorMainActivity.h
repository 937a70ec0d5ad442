#pragma once

#include "warpingCosting/CalculatorEngine.h"

#include <QWidget>

class QLabel;

namespace warpingCosting {

// The four-function calculator: the keypad and the keyboard over CalculatorEngine.
class CalculatorMainActivity : public QWidget
{
    Q_OBJECT
public:
    explicit CalculatorMainActivity(QWidget *parent = nullptr);

    const CalculatorEngine &engine() const { return m_engine; }
    void onButtonPressed(const QString &label);

    // The key a keyboard key stands for ("Backspace" for the erase key), empty when none.
    static QString keyFor(int key, const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void refresh();

    CalculatorEngine m_engine;
    QLabel *m_expression = nullptr;
    QLabel *m_display = nullptr;
};

} // namespace warpingCosting

#pragma once

#include <QWidget>

class QPushButton;

namespace core {

// Fills the window while the machine is offline; polls every second and closes itself once, on
// the first of: connection back, "TRY AGAIN", Enter. Then the remembered retry runs.
class NoInternetConformationDialog : public QWidget
{
    Q_OBJECT
public:
    explicit NoInternetConformationDialog(QWidget *parent = nullptr);

private:
    void closeOnce();

    QTimer *m_timer = nullptr;
    QPushButton *m_button = nullptr;
    bool m_closed = false;
};

} // namespace core

#pragma once

#include <QWidget>

namespace shell {

// The home tab: the dashboard's first body.
class HomeFragment : public QWidget
{
    Q_OBJECT
public:
    explicit HomeFragment(QWidget *parent = nullptr);

Q_SIGNALS:
    // F1 or the menu icon: the dashboard opens its drawer menu.
    void openDrawerRequested();
};

} // namespace shell

#pragma once

#include <QWidget>

namespace account {

// The settings screen.
class SettingsActivity : public QWidget
{
    Q_OBJECT
public:
    explicit SettingsActivity(QWidget *parent = nullptr);
};

} // namespace account

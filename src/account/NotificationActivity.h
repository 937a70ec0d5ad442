#pragma once

#include <QWidget>

namespace account {

// The notifications of the company and unit, ten at a time.
class NotificationActivity : public QWidget
{
    Q_OBJECT
public:
    explicit NotificationActivity(QWidget *parent = nullptr);
};

} // namespace account

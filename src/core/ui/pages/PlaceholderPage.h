#pragma once

#include <QWidget>

namespace core::ui {

// A clearly titled page standing for a screen that is not in the client yet; Back closes it.
class PlaceholderPage : public QWidget
{
    Q_OBJECT
public:
    explicit PlaceholderPage(const QString &title, QWidget *parent = nullptr);
};

} // namespace core::ui

#pragma once

#include "core/nav/Navigator.h"

#include <QWidget>

#include <functional>

namespace core::ui {

// The information dialog's card: the message and "Ok". Ok and Enter close it with true.
class ShowInformation : public QWidget
{
    Q_OBJECT
public:
    explicit ShowInformation(const QString &message, QWidget *parent = nullptr);

private:
    void closeWithTrue();
    bool m_closed = false;
};

// The full-page error screen: "Something went wrong" and "TRY AGAIN", which closes it with true.
class ErrorScreen : public QWidget
{
    Q_OBJECT
public:
    explicit ErrorScreen(QWidget *parent = nullptr);
};

// The information dialog with "Ok"; returns at once. `onClosed` runs when it closes.
void showInformationDialog(QWidget *context, const QString &message, std::function<void()> onClosed = {});

// Pushes the full-page error screen; `onClosed` gets its value (true from its button).
void gotoErrorScreen(QWidget *context, Navigator::PopHandler onClosed = {});

// While one lives, gotoErrorScreen opens nothing: a save that may have been made says so in
// place of the error screen its handler would open.
class ErrorScreenHeld
{
public:
    ErrorScreenHeld();
    ~ErrorScreenHeld();
    ErrorScreenHeld(const ErrorScreenHeld &) = delete;
    ErrorScreenHeld &operator=(const ErrorScreenHeld &) = delete;
};

} // namespace core::ui

#pragma once

#include <QWidget>

namespace core::ui {

// The information dialog's card: the message and "Ok". Ok and Enter close it with true.
class ShowInformation : public QWidget
{
    Q_OBJECT
public:
    explicit ShowInformation(const QString &message, QWidget *parent = nullptr);

protected:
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

} // namespace core::ui

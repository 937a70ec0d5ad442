#pragma once

#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/nav/Navigator.h"

#include <QDate>
#include <QDateTime>
#include <QFrame>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <functional>

class QGridLayout;
class QLabel;
class QToolButton;
class QVBoxLayout;

namespace core {
class ErrorField;
}

// The building blocks of the job work screens: the page frame, list cards of label-over-value
// cells, read-only boxes, choice fields, the date row and the round add button.
namespace jobWork::ui {

// The page of a job work screen: the top bar with the back arrow ("back") and the centred
// title, and the scrolling column below it, which is returned.
QVBoxLayout *page(QWidget *screen, const QString &title);

// A cell of a card: the bold label above the value ("<name>" holds the value).
QWidget *cell(const QString &label, const QString &value, const QString &name, QWidget *parent,
              const QString &colour = QString());

// A card of a list: a light rounded frame that reports a tap anywhere on it but its buttons.
class TapCard : public QFrame
{
    Q_OBJECT
public:
    explicit TapCard(const QString &name, QWidget *parent = nullptr);
    QGridLayout *grid() const { return m_grid; }

Q_SIGNALS:
    void tapped();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QGridLayout *m_grid;
    bool m_pressed = false;
};

// A labelled read-only value in a shaded box ("<name>").
QLabel *readOnlyBox(const QString &label, const QString &name, QVBoxLayout *column, QWidget *parent);

// The round add button ("addButton") of a list, at the right of its own row.
QPushButton *addButton(QVBoxLayout *column, QWidget *parent);

// A choice field: the label, the chosen name (or the placeholder, lighter) in a box with the
// clear icon while something is chosen ("<name>Clear") and a drop-down arrow otherwise, and
// the error pair of ErrorField. A tap on the box asks for the picker (opened()). The field is
// "<name>Choice".
class ChoiceField : public QWidget
{
    Q_OBJECT
public:
    ChoiceField(const QString &name, const QString &label, const QString &placeholder, const QString &error,
                QWidget *parent = nullptr);

    void setChoice(const QString &name, const QString &id);
    const QString &chosenName() const { return m_name; }
    const QString &chosenId() const { return m_id; }
    core::ErrorField *field() const { return m_field; }
    void setError(bool on);
    // A locked field shows neither the clear icon nor the arrow and opens nothing.
    void setLocked(bool locked);

Q_SIGNALS:
    void opened();
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    core::ErrorField *m_field;
    QToolButton *m_clear;
    QToolButton *m_arrow;
    QString m_name;
    QString m_id;
    bool m_locked = false;
};

// The date row: a calendar icon, the date as "dd/MM/yyyy" and a drop-down arrow ("dateRow").
// A tap opens the calendar 36,500 days either side of `centre`, at the shown date.
class DateRow : public QPushButton
{
    Q_OBJECT
public:
    explicit DateRow(QWidget *parent = nullptr);
    // The chosen date ("" for none: today is shown).
    void setDate(const QString &serviceDate);
    const QString &date() const { return m_date; }

Q_SIGNALS:
    void picked(const QString &serviceDate);

private:
    void open();

    QString m_date;
    QDate m_centre;
};

// The date and time an entry is sent with: a stored date-time whose date the user kept goes
// back unchanged ("yyyy-MM-dd HH:mm:ss"); a date the user chose gets the time of `now`; no date
// at all is the moment the form opened.
QString dateTimeToSend(const QString &chosenDate, const QString &storedDateTime, const QDateTime &opened,
                       const QDateTime &now);

} // namespace jobWork::ui

namespace core {
class PagedListView;
struct Permissions;
struct Shown;
}

namespace jobWork::ui {

// The frame of a job work list: the top bar, an optional strip above the list, the list, the
// permission message ("permissionText") and the add button. By the rights held: the list (and
// the strip) with the view right, the message when viewing is denied, nothing before rights
// came; the add button with the add and view rights.
struct ListFrame
{
    QWidget *strip = nullptr;
    core::PagedListView *list = nullptr;
    QLabel *permission = nullptr;
    QPushButton *add = nullptr;

    void showRights(const core::Permissions &rights) const;
    // What the list shows by `rights`: its controls and the row actions ask here.
    static core::Shown shown(const core::Permissions &rights);
};

ListFrame listPage(QWidget *screen, const QString &title, bool withStrip = false);

// Hides the shared loader at the end of a request that did not show it.
void hideLoaderOnly(bool on);

// Saves `form` behind `gate`, with its reply read (and printed) as the model M; once the service
// accepted it, `screen` closes with true.
template <class M>
void saveAndClose(QWidget *screen, const core::FormMap &form, core::SaveGate *gate)
{
    core::Road<M> road;
    road.gate = gate;
    road.onSuccess = [screen](const M &) { core::Navigator::of(screen)->close(screen, true); };
    core::send<M>(screen, core::Constant::getUser(), form, road);
}

} // namespace jobWork::ui

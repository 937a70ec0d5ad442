#pragma once

#include "core/api/FormMap.h"
#include "core/api/SaveGate.h"

#include <QWidget>
#include <functional>

class QLabel;

namespace core::ui {
class ErrorField;
class LoaderOverlay;
} // namespace core::ui

namespace books {

// Creates a book of a list ("create") or renames one ("edit"). Save, Enter and every other path
// pass through one save gate in both modes, so one save is in flight at a time. A save the
// service accepted asks the opener to reload (`backToRefresh`) and closes the dialog.
class CreateBookDialog : public QWidget
{
    Q_OBJECT
public:
    CreateBookDialog(std::function<void()> backToRefresh, const QString &mode, const QString &bookMasterId,
                     const QString &bookName, const QString &privacy, const QString &showOnHome,
                     QWidget *parent = nullptr);

    bool editing() const { return m_edit; }
    void save();

private:
    template <class M>
    void post(const core::FormMap &form);

    std::function<void()> m_backToRefresh;
    bool m_edit;
    QString m_bookMasterId;
    QString m_privacy;
    bool m_showOnHome;
    core::ui::ErrorField *m_field;
    QLabel *m_counter;
    core::ui::LoaderOverlay *m_loader;
    core::SaveGate m_gate;
};

// Shows the dialog over `opener`: a tap beside an edit closes it, a create stays open.
void openCreateBookDialog(QWidget *opener, CreateBookDialog *dialog);

} // namespace books

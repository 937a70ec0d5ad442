#pragma once

#include "core/ui/dialogs/OneFieldDialog.h"

#include <QString>
#include <functional>

namespace jobCards {

struct MasterOperations;

// What differs between the colour, shade and feeder dialogs.
struct MasterDialogKind
{
    const char *screen;     // object name and row of the keyboard table
    const char *saveAction; // the Ctrl+S binding ("SaveColour", ...)
    QString addTitle;       // also the button's caption
    QString editTitle;
    QString label;
    QString hint;
    QString error;
    bool feederFilter; // letters, digits and white space, at most 10
    const MasterOperations *ops;

    static const MasterDialogKind &colour();
    static const MasterDialogKind &shade();
    static const MasterDialogKind &feeder();
};

// Adds a colour, shade or feeder number, or renames one (mode "Edit"). The button, Enter and
// Ctrl+S pass through one save gate, released at every end of the attempt; after a save the
// service accepted, the listing is told (backToMachine), which reloads and closes the dialog.
class AddMasterDialog : public core::ui::OneFieldDialog
{
    Q_OBJECT
public:
    AddMasterDialog(const MasterDialogKind &kind, std::function<void()> backToMachine, const QString &id,
                    const QString &name, const QString &mode, QWidget *parent = nullptr);

    // A number the service may be sent: not empty and not zeros only.
    static bool validName(const QString &trimmed) { return accepts(Check::NoZeros, trimmed); }

private:
    void send(const QString &name) override;

    const MasterDialogKind &m_kind;
    std::function<void()> m_backToMachine;
    QString m_id;
    bool m_edit;
};

class AddColourDialog : public AddMasterDialog
{
    Q_OBJECT
public:
    AddColourDialog(std::function<void()> backToMachine, const QString &id, const QString &name, const QString &mode,
                    QWidget *parent = nullptr);
};

class AddShadeDialog : public AddMasterDialog
{
    Q_OBJECT
public:
    AddShadeDialog(std::function<void()> backToMachine, const QString &id, const QString &name, const QString &mode,
                   QWidget *parent = nullptr);
};

class AddFeederDialog : public AddMasterDialog
{
    Q_OBJECT
public:
    AddFeederDialog(std::function<void()> backToMachine, const QString &id, const QString &name, const QString &mode,
                    QWidget *parent = nullptr);
};

} // namespace jobCards

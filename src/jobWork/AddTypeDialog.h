#pragma once

#include "core/api/FormMap.h"
#include "core/ui/dialogs/OneFieldDialog.h"

#include <functional>

namespace jobWork {

// The page that adds one issue type or job work type: a card with the name field and the add
// button. The button, Enter and Ctrl+S pass through one save gate, released at the end of the
// request, whatever it was. After a save the service accepted, the picker is told
// (backToShortageList) and closes this page.
class AddTypeDialog : public core::ui::OneFieldDialog
{
    Q_OBJECT
public:
    struct Texts
    {
        const char *screen;
        QString title; // also the button's text
        QString label;
        QString hint;
        QString error;
        QString option;
        QString modelName;
        // Posts the form with the reply read as the dialog's own reply model (postAs).
        void (*post)(AddTypeDialog &dialog, const core::FormMap &form);
    };

    AddTypeDialog(const Texts &texts, std::function<void()> backToShortageList, QWidget *parent = nullptr);

    // A name the service may be sent: not empty, not zeros only, not ending with ".".
    static bool validName(const QString &trimmed) { return accepts(Check::NoZerosNoPoint, trimmed); }

protected:
    template <class M>
    static void postAs(AddTypeDialog &dialog, const core::FormMap &form);

private:
    void send(const QString &name) override;

    Texts m_texts;
    std::function<void()> m_backToShortageList;
};

class AddIssueTypeDialog : public AddTypeDialog
{
    Q_OBJECT
public:
    explicit AddIssueTypeDialog(std::function<void()> backToShortageList, QWidget *parent = nullptr);
};

class AddJobWorkTypeDialog : public AddTypeDialog
{
    Q_OBJECT
public:
    explicit AddJobWorkTypeDialog(std::function<void()> backToShortageList, QWidget *parent = nullptr);
};

} // namespace jobWork

#pragma once

#include "core/ui/lists/PagedList.h"
#include "core/ui/dialogs/ConfirmationDialogs.h"
#include "sales/SalesModels.h"

#include <QPointer>
#include <QWidget>
#include <functional>

namespace core::ui {
class PickerScreen;
} // namespace core::ui

namespace sales {

// "Choose Party": the sales parties of the unit, ten a page, searched on the server 300 ms after
// the last keystroke. A tap hands the party's name and id to the new sale form and closes; the
// rights decide the Add button and each row's edit and delete icons.
//
// Every change (search, clear, delete, the party form's return) reloads page 0 with the search
// in force; later pages keep it and are appended; replies to older requests are dropped. The
// party form's call back and its return with true reload once.
class SalesPartyListingActivity : public QWidget, public core::ui::DeleteItemNameDialogInterface
{
    Q_OBJECT
public:
    using Chosen = std::function<void(const QString &partyName, const QString &partyId)>;
    explicit SalesPartyListingActivity(Chosen opener, QWidget *parent = nullptr);

    const QList<SalesPartyListingArrData> &rows() const { return m_list.rows(); }
    core::ui::PickerScreen *frame() const { return m_frame; }

    // The party form saved (before it closes).
    void refreshBackToList();
    void openAdd();
    void openEdit(int index);
    // DeleteItemNameDialogInterface: the confirmed delete of a party.
    void deleteRecord(int index, const QString &partyId) override;

private:
    void load(const core::ui::PagedList<SalesPartyListingArrData>::Request &request, bool showLoader);
    void reload(bool showLoader = true);
    void choose(int index);
    void openPartyForm(QWidget *form);

    Chosen m_opener;
    core::ui::PagedList<SalesPartyListingArrData> m_list;
    core::ui::PickerScreen *m_frame = nullptr;
    QPointer<QWidget> m_deleteDialog;
    bool m_formOpen = false;
    bool m_calledBack = false;
};

} // namespace sales

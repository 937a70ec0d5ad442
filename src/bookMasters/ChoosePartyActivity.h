#pragma once

#include "bookMasters/BookMasterCallbacks.h"
#include "bookMasters/BookMasterModels.h"
#include "core/ui/lists/PagedList.h"

#include <QWidget>

namespace core::ui {
class PickerScreen;
} // namespace core::ui

namespace bookMasters {

// "Choose Party": the parties of the unit (of a book, when `bookMasterId` is given), ten a page,
// searched by name; Add (and Ctrl+I) opens the add-party dialog. A tapped party goes to the
// listener and the picker closes with {name, partyId, partyType}.
//
// A search starts again at page 0 and later pages carry it and are appended; a pull to refresh
// and the reload after an add keep the search the field shows; a reply to an older request is
// dropped.
class ChoosePartyActivity : public QWidget
{
    Q_OBJECT
public:
    ChoosePartyActivity(ChoosePartyInterface listener, const QString &bookMasterId, const QString &isFlag,
                        QWidget *parent = nullptr);

    void createParty();
    // The add-party dialog added a party.
    void refreshBackToList();

    const QList<GetPartyListingArrData> &rows() const { return m_list.rows(); }
    core::ui::PickerScreen *frame() const { return m_frame; }

private:
    using Request = core::ui::PagedList<GetPartyListingArrData>::Request;
    void callGetPartyListingApiFunction(const Request &request, bool showLoader);
    void reload(bool showLoader);
    void pick(int index);
    QString searchText() const;

    ChoosePartyInterface m_listener;
    QString m_bookMasterId;
    QString m_isFlag;
    core::ui::PickerScreen *m_frame;
    core::ui::PagedList<GetPartyListingArrData> m_list;
};

} // namespace bookMasters

#pragma once

#include "account/CompanyModels.h"
#include "core/nav/StatePicker.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QListWidget;
class QListWidgetItem;

namespace core::ui {
class SearchField;
} // namespace core::ui

namespace account {

// The opener of the state picker: given the chosen state's name and id.
using core::MasterDataCountryStateDialogInterface;

// The states of the one country the service serves, narrowed by a search text. A tap on a
// state's name hands it to the opener and closes the dialog with true; "Close" closes it with
// false. The opener is called only while it exists (when it is a QObject). Opened by name
// (core::openStatePicker), it is given its opener after it was built.
// Object names: "searchField", "searchClear", "stateList", "noDataText", "closeButton".
class MasterDataCountryStateDialog : public QWidget, public core::MasterDataCountryStateDialogSource
{
    Q_OBJECT
public:
    explicit MasterDataCountryStateDialog(MasterDataCountryStateDialogInterface *opener, QWidget *parent = nullptr);

    // Shows the dialog over `context` (a tap beside it does not close it).
    static void open(QWidget *context, MasterDataCountryStateDialogInterface *opener);
    void setStateListener(MasterDataCountryStateDialogInterface *opener) override;

    void getStateMaster(const QString &searchText);
    const QList<GetCountryStatesArrData> &rows() const { return m_rows; }
    bool loaded() const { return m_loaded; }

    // The no-internet dialog's retry: the list as the field's text asks for it.
    Q_INVOKABLE void refresh();

    QSize sizeHint() const override;

private:
    void choose(QListWidgetItem *item);
    void closeDialog();
    void rebuild();

    MasterDataCountryStateDialogInterface *m_opener;
    QPointer<QObject> m_openerObject;
    bool m_openerIsObject = false;
    core::ui::SearchField *m_search;
    QListWidget *m_list;
    QLabel *m_noData;
    QList<GetCountryStatesArrData> m_rows;
    quint64 m_serial = 0;
    bool m_loaded = false;
    bool m_closing = false;
};

} // namespace account

#pragma once

#include "beamStock/BeamStockModels.h"
#include "core/ui/lists/Listing.h"
#include "beamStock/BeamStockConfirmations.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QLabel;
class QToolButton;

namespace core::ui {
class SearchField;
class ConfirmationDialog;
} // namespace core::ui

namespace beamStock {

// "Beam Stock": the beam stock entries of the unit as cards, ten a page, searched by text and
// narrowed through the filter hub (kind "beam"). By the last permission row: the list, the
// search, filter and PDF buttons with the view right (the stored permission message when
// viewing is denied), the add button with the add right, a card's delete icon with the delete
// right on an entry of no warping order; the edit form gets the edit right. A warping unit's
// cards show the order number in place of the five quantities.
//
// Every request sends the day the screen opened as both dates. Later pages keep the search and
// the filter in force; a reload (pull to refresh, search, filter, report, add, edit, delete)
// starts again from page 0 and replaces the rows; a reply to an older request is dropped.
class BeamStockMainActivity : public QWidget, public beamStock::DeleteBeamStockDialogInterface
{
    Q_OBJECT
public:
    explicit BeamStockMainActivity(const QString &text = QString(), QWidget *parent = nullptr);

    using Listing = core::ui::Listing<GetAllBeamStockListingDetailsArrData>;
    const QList<GetAllBeamStockListingDetailsArrData> &rows() const { return m_listing->rows(); }
    bool filterMarked() const;
    bool searchOpen() const;

    // What the filter hub hands over before it closes.
    void sendFilterJson(const QString &json, bool applied);
    // Page 0 again with the search and filter in force.
    void reload(core::ui::PageOrigin origin = core::ui::PageOrigin::Search);
    void searchBeamStock();
    void addPageOpen();
    void deleteRecord(const QString &beamStockId) override;

private:
    void callGetAllBeamStockDataApiFunction(const Listing::Request &request);
    QWidget *card(const GetAllBeamStockListingDetailsArrData &row, int index);
    void openEdit(int index);
    void openFilter();
    void openReport();
    void askDelete(int index);
    void callBeamStockAPI(const QString &beamStockId);
    void pushAndReload(QWidget *screen);

    QString m_day;
    QString m_khataType;
    QString m_filterJson;
    QToolButton *m_searchButton;
    QToolButton *m_filter;
    QLabel *m_filterDot;
    QToolButton *m_pdf;
    core::ui::SearchField *m_search;
    std::unique_ptr<Listing> m_listing;
    QPointer<core::ui::ConfirmationDialog> m_confirm;
};

} // namespace beamStock

#pragma once

#include "core/ui/lists/Listing.h"
#include "efficiency/EfficiencyConfirmations.h"
#include "efficiency/EfficiencyModels.h"

#include <QDate>
#include <QPointer>
#include <QWidget>
#include <memory>

class QLabel;
class QToolButton;

namespace core::ui {
class SearchField;
class Switch;
} // namespace core::ui

namespace efficiency {

// "Efficiency": the loom efficiency entries of one date and shift as a table closed by a totals
// row, ten entries a page; the table is 2.8 windows wide and scrolls sideways. The user steps or picks the date,
// switches Day and Night (kept in "efficiencyDayOrNight"), searches, filters through the filter hub, opens the
// efficiency report, adds (Ctrl+I), edits (row tap) and deletes (row's delete icon) as the rights allow.
//
// Every change (date, shift, search, filter, delete, a form's return) reloads page 0 with the
// search and filter in force; later pages keep them and are appended; replies to older requests
// are dropped. A form that calls the listing back and then returns true reloads it once.
//
// Object names: "searchButton", "filterButton", "filterDot", "pdfButton", "searchBar",
// "dateRow", "previousDay", "nextDay", "dateText", "shiftLabel", "shiftSwitch", "table",
// "header", "row_<i>", "cell_<i>_<c>", "delete_<i>", "totals", "totalRpm", "totalMeter",
// "totalEfficiency", "totalActual", "permissionText", "addButton".
class EfficiencyMainActivity : public QWidget, public efficiency::DeleteEfficiencyDialogInterface
{
    Q_OBJECT
public:
    explicit EfficiencyMainActivity(QWidget *parent = nullptr);

    using Listing = core::ui::Listing<GetEfficiencyArrData>;
    const QList<GetEfficiencyArrData> &rows() const { return m_listing->rows(); }
    const core::Permissions &rights() const { return m_listing->rights; }
    QDate shownDate() const { return m_shownDate; }
    QString filterJson() const { return m_filterJson; }
    bool filterMarked() const;

    void previousDay();
    void nextDay();
    void pickDate(const QDate &day);
    void setNight(bool night);
    void openSearch();
    void openCreate();
    void openEdit(int index);
    void openFilter();
    void openReport();
    // FilterActivityInterface: what the filter hub hands back before it closes.
    void sendFilterJson(const QString &json, bool applied);
    // A form's call back before it closes.
    void backToMainListing();
    // DeleteEfficiencyDialogInterface: the confirmed delete of a row.
    void deleteRecord(const QString &efficiencyId) override;
    // Page 0 with the search and filter in force.
    void reload();

private:
    void callGetEfficiencyApiFunction(const Listing::Request &request);
    void callDeleteEfficiencyApiFunction(const QString &efficiencyId);
    QList<core::ui::ListItem> layoutTable(const QList<GetEfficiencyArrData> &rows);
    QWidget *tableRow(int index, bool canDelete);
    void showDate();
    // The pop handler of a screen this listing waits for: one reload for a return with true or
    // a call back, whichever came.
    void formClosed(const QVariant &value);

    bool m_night = false;
    QDate m_shownDate;
    QDate m_openedOn;
    QString m_efficiencyDate;
    QString m_filterJson;
    QString m_efficiencyAverage;
    QString m_actualAverage;
    bool m_calledBack = false;
    bool m_editOpen = false;
    QToolButton *m_filter = nullptr;
    QLabel *m_filterDot = nullptr;
    core::ui::SearchField *m_search = nullptr;
    QWidget *m_dateRow = nullptr;
    QLabel *m_date = nullptr;
    QLabel *m_shiftLabel = nullptr;
    core::ui::Switch *m_shiftSwitch = nullptr;
    std::unique_ptr<Listing> m_listing;
    QPointer<QWidget> m_deleteDialog;
};

} // namespace efficiency

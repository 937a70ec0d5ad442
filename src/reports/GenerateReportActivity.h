#pragma once

#include "core/prefs/ListingData.h"
#include "reports/ReportModels.h"
#include "reports/ReportPage.h"
#include "reports/ReportSources.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

class QVBoxLayout;

namespace reports {

// "Generate Report": the one report screen. A listing opens it with seven texts (title,
// bookMasterId, kind, beamLoadType, paymentsTab, historyDate, labourId). The screen is the frame
// (the filters, "Reset", the generate buttons) around the page of its kind (reports/ReportPage.h:
// "" books, "stock", "beam", "efficiency", "beam_load", "payments", "grey"), which decides the
// filter tiles, the report types, the loads and what its tiles open. Every choice handed back by
// a dialog is kept here and sent inside the report filter JSON; the kind decides the request each
// generate button starts (reports/ReportModels.h). Leaving the screen removes the stored
// duration, entry type and the choices the filter hub keeps.
//
// Object names: "back", "reset", "tile_<label>", "tick_<label>", "type_<value>", "beamLoadHeading",
// "beamLoad_<value>", "itemRow", "machineRow", "machineItemRow", "generateExcel", "generatePdf".
class GenerateReportActivity : public QWidget
{
    Q_OBJECT
    // What the report files read of the screen that asked for data (reports/ReportDataModels.h).
    Q_PROPERTY(int pdfTaps READ pdfTaps)
public:
    explicit GenerateReportActivity(const GenerateReportArgs &args, QWidget *parent = nullptr);
    ~GenerateReportActivity() override;

    const QString &kind() const { return m_kind; }

    // ---- the pop-up choices ----
    void shareDurationID(const QString &id, const QList<core::ListingData> &list, const QString &start,
                         const QString &end);
    void clearDate();
    void shareEntryPopUPId(const QString &id, const QList<core::ListingData> &list);
    void clearEntry();
    void shareShiftPopUPId(const QString &id, const QList<core::ListingData> &list);
    void clearShiftTypeEntry();

    // ---- the dialog choices: the rows handed back replace the kept ones ----
    void handBack(Source source, const Picked &rows);
    void getFilterChooseCount(const Picked &rows);
    void selectMultipleLabours(const QString &labourJson, const QStringList &ids);
    void getItemWiseBeamLoadList(const Picked &rows) { handBack(Source::BeamLoadItems, rows); }
    void getMachineWiseBeamLoadList(const Picked &rows) { handBack(Source::BeamLoadMachines, rows); }

    // ---- report types and beam-load options ----
    int booksReportType() const { return m_state.types.books; }
    int stockReportType() const { return m_state.types.stock; }
    int efficiencyReportType() const { return m_state.efficiencyType; }
    void chooseReportType(int value);
    void chooseBeamLoadType(int value);
    bool showBeamLoadItemRow() const { return m_state.beamLoad.showItemRow; }
    bool showBeamLoadMachineRow() const { return m_state.beamLoad.showMachineRow; }
    bool showBeamLoadMachineItemRow() const { return m_state.beamLoad.showMachineItemRow; }
    const QString &beamLoadFilterJson() const { return m_state.beamLoad.filterJson; }

    // ---- the filter sources ----
    QList<ChoiceRow> &rows(Source source) { return m_sources.rows(source); }
    QStringList &ticked(Source source) { return m_sources.ticked(source); }
    void search(Source source, const QString &text) { m_sources.load(source, text); }
    // The user ticked or unticked rows of `source` (its ticks were `before`; `shown` the dialog's
    // rows): a stored value of a row that changed ticks it no more.
    void userTicked(Source source, const QStringList &before, const QList<ChoiceRow> &shown)
    {
        m_sources.userTicked(source, before, shown);
    }

    // ---- the state ----
    const ReportChoices &choices() const { return m_state.choices; }
    bool isChosen(const QString &tile) const { return m_state.chosen.value(tile); }
    const QString &durationStart() const { return m_state.durationStart; }
    const QString &durationEnd() const { return m_state.durationEnd; }
    QDate selectedMonthDate() const { return m_state.monthDate; }
    void setSelectedMonth(const QDate &firstOfMonth);
    QString getFormattedMonthDate() const;
    // The year of the picked date, today's until a month is picked.
    QString getFormattedHistoryDate() const;
    const QString &filterJson() const { return m_filterJson; }
    const QString &reportMode() const { return m_reportMode; }
    const QStringList &selectedLabourIds() const { return m_state.labourIds; }
    // How many taps of "Generate PDF" this screen has taken (those its guard let through): a data
    // reply also draws its local PDF when one came while its request was in flight.
    int pdfTaps() const { return m_pdfTaps; }

    // ---- actions ----
    void reset();
    void generatePdf();
    void generateExcel();
    // The service's PDF address: opened in the browser when it is http(s), else the
    // information dialog "Could not launch <address>".
    void newApiPdfGenerate(const QString &pdfUrl);

    // The payments' "Duration": the month-year picker over the screen's month.
    void openMonthYearPicker();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    friend class ReportPage;

    void getLocal();
    void jsonCombined(const QString &mode);
    void sendPdf(const Dispatch &d);
    void clearStored();
    void clearState();
    void rebuild();
    QWidget *filterArea();

    QString m_title, m_bookMasterId, m_kind, m_beamLoadTypeText, m_historyDate, m_labourId;
    ReportState m_state;
    ReportSources m_sources;
    std::unique_ptr<ReportPage> m_page;
    QString m_reportMode;
    QString m_filterJson;
    int m_pdfTaps = 0;
    bool m_pdfBusy = false;
    bool m_excelBusy = false;
    QVBoxLayout *m_body = nullptr;
    QWidget *m_content = nullptr;
};

} // namespace reports

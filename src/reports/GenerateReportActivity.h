#pragma once

#include "core/prefs/ListingData.h"
#include "reports/ReportModels.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QVBoxLayout;

namespace reports {

// One filter choice the service lists: the id a dialog ticks and the name it shows.
struct ChoiceRow
{
    QString id;
    QString name;
    bool operator==(const ChoiceRow &) const = default;
};

// The filter sources whose rows the report screen loads and its dialogs tick.
enum class Source { Parties, Categories, PaymentModes, Lots, Serials, Qtys, Items, Warps, ItemNames, Machines,
                    BeamLoadItems, BeamLoadMachines };

// "Generate Report": the one report screen. A listing opens it with seven texts (title,
// bookMasterId, kind, beamLoadType, paymentsTab, historyDate, labourId); the kind ("" books,
// "stock", "beam", "efficiency", "beam_load", "payments", "grey") decides the filter tiles, the
// report types and the request each generate button starts. Every choice handed back by a dialog
// is kept here and sent inside the report filter JSON. Leaving the screen removes the stored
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
    void getItemWiseBeamLoadList(const Picked &rows);
    void getMachineWiseBeamLoadList(const Picked &rows);

    // ---- report types and beam-load options ----
    int booksReportType() const { return m_types.books; }
    int stockReportType() const { return m_types.stock; }
    int beamReportType() const { return m_types.beam; }
    int efficiencyReportType() const { return m_efficiencyType; }
    void chooseReportType(int value);
    int beamLoadReportType() const { return m_beamLoadType; }
    void chooseBeamLoadType(int value);
    bool showBeamLoadItemRow() const { return m_showItemRow; }
    bool showBeamLoadMachineRow() const { return m_showMachineRow; }
    bool showBeamLoadMachineItemRow() const { return m_showMachineItemRow; }
    const QString &beamLoadFilterJson() const { return m_beamLoadFilterJson; }

    // ---- the filter sources ----
    QList<ChoiceRow> &rows(Source source) { return m_rows[int(source)]; }
    QStringList &ticked(Source source);
    void search(Source source, const QString &text);
    // The user ticked or unticked rows of `source` (its ticks were `before`; `shown` the dialog's
    // rows): a stored value of a row that changed ticks it no more.
    void userTicked(Source source, const QStringList &before, const QList<ChoiceRow> &shown);

    // ---- the state ----
    const ReportChoices &choices() const { return m_choices; }
    bool isChosen(const QString &tile) const { return m_chosen.value(tile); }
    const QString &durationStart() const { return m_durationStart; }
    const QString &durationEnd() const { return m_durationEnd; }
    QDate selectedMonthDate() const { return m_monthDate; }
    void setSelectedMonth(const QDate &firstOfMonth);
    QString getFormattedMonthDate() const;
    // The year of the picked date, today's until a month is picked.
    QString getFormattedHistoryDate() const;
    const QString &filterJson() const { return m_filterJson; }
    const QString &reportMode() const { return m_reportMode; }
    const QStringList &selectedLabourIds() const { return m_labourIds; }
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
    Q_INVOKABLE void refresh() {}

    // The payments' "Duration": the month-year picker over the screen's month.
    void openMonthYearPicker();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void getLocal();
    void startLoads();
    void loadParties(const QString &text);
    void loadCategories(const QString &text);
    void loadPaymentModes(const QString &text);
    void loadLots();
    void loadBeamValues();
    void loadEfficiency();
    void loadBeamLoadItems();
    void loadBeamLoadMachines(const QString &filterJson);
    void jsonItemsAndMachineForBeamLoadCombined();
    void setRows(Source source, const QList<ChoiceRow> &rows, const QString &stored, const char *storedKey);
    void jsonCombined(const QString &mode);
    void sendPdf(const Dispatch &d);
    void clearStored();
    void clearState();
    void rebuild();
    QWidget *tile(const QString &label, bool chosen, bool green, const std::function<void()> &onTap);
    QWidget *filterArea();
    QWidget *reportTypes();
    QWidget *beamLoadOptions();
    void openTile(const QString &label);
    void openDialog(Source source);

    QString m_title, m_bookMasterId, m_kind, m_beamLoadTypeText, m_paymentsTab, m_historyDate, m_labourId;
    ReportTypes m_types;
    int m_efficiencyType = 1;
    int m_beamLoadType = 1;
    bool m_showItemRow = true;
    bool m_showMachineRow = false;
    bool m_showMachineItemRow = false;
    QString m_beamLoadFilterJson;
    ReportChoices m_choices;
    QString m_durationStart, m_durationEnd;
    QHash<QString, bool> m_chosen;
    QList<ChoiceRow> m_rows[12];
    QStringList m_ticks[11]; // the ticked ids; the two quality sources share one list
    QStringList m_storedApplied[11]; // per tick list: the stored values that have ticked their rows
    QHash<int, quint64> m_serials;
    // The stored selections that tick the rows of each source when they arrive.
    QString m_partyJson, m_categoryJson, m_paymentModeJson, m_lotJson, m_serialJson, m_qtyJson, m_warpJson,
        m_itemNameJson, m_machineJson, m_beamLoadItemJson, m_beamLoadMachineJson, m_labourJson;
    QStringList m_labourIds;
    QDate m_monthDate;
    const QDate m_creationDate = QDate::currentDate();
    QString m_reportMode;
    QString m_filterJson;
    int m_pdfTaps = 0;
    bool m_pdfBusy = false;
    bool m_excelBusy = false;
    bool m_cleared = false;
    QVBoxLayout *m_body = nullptr;
    QWidget *m_content = nullptr;
};

} // namespace reports

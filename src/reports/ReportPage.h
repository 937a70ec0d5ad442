#pragma once

#include "reports/ReportModels.h"
#include "reports/ReportSources.h"

#include <QColor>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QLabel;
class QWidget;

namespace reports {

class GenerateReportActivity;

// The beam load report's choice: item wise (1), machine wise (2) or all (3), which selectors show,
// and the filter JSON the machines were last asked for with.
struct BeamLoadChoice
{
    int type = 1;
    bool showItemRow = true;
    bool showMachineRow = false;
    bool showMachineItemRow = false;
    QString filterJson;
};

// What the report screen keeps of the choices made on it, whichever page shows them.
struct ReportState
{
    ReportChoices choices;
    QHash<QString, bool> chosen; // the tiles (and "beamLoadMachine") whose choice was made
    ReportTypes types;
    int efficiencyType = 1;
    BeamLoadChoice beamLoad;
    QString durationStart, durationEnd;
    QStringList labourIds;
    QString labourJson;
    QDate monthDate = QDate::currentDate();
    QDate opened = QDate::currentDate(); // the day the screen opened
};

// One report kind's part of the report screen: its filter tiles and report types, the loads it
// starts, what its tiles open, and the report type its requests carry. The screen around it owns
// the frame, the choices every kind shares and the generate buttons.
class ReportPage
{
public:
    ReportPage(GenerateReportActivity &screen, ReportState &state, ReportSources &sources)
        : m_screen(screen)
        , m_state(state)
        , m_sources(sources)
    {}
    virtual ~ReportPage() = default;
    ReportPage(const ReportPage &) = delete;
    ReportPage &operator=(const ReportPage &) = delete;

    // The filter tiles in their rows; none: the screen shows no filters at all.
    virtual QList<QStringList> tiles() const = 0;
    // Whether the tile `label` tells a choice (its tick is drawn green).
    virtual bool tileGreen(const QString &label) const;
    // The loads the page starts when the screen opens.
    virtual void startLoads() {}
    // Opens what the tile `label` opens: a filter dialog, a pop-up or a chooser.
    virtual void openTile(const QString &label);
    // The badge above the filters (none by default).
    virtual QLabel *heading() { return nullptr; }
    // What stands under the filters: by default the cards of the report types, if any.
    virtual QWidget *belowFilters();
    // The report types offered (the first is 1), and the value the cards choose.
    virtual QStringList typeLabels() const { return {}; }
    virtual int &reportType() { return m_state.types.books; }
    // The report type the data request carries.
    virtual int dataReportType() const { return m_state.types.books; }
    // Rows a dialog handed back that the page takes itself (false: the screen's table takes them).
    virtual bool handBack(Source, const Picked &) { return false; }
    // One of the option cards under the filters was chosen.
    virtual void chooseOption(int) {}
    // The report filter JSON the page's requests carry, from the choices `c`: its keys in their
    // order, each an array ("[]" for none). By default a book's entries' keys.
    virtual QString filterJson(const ReportChoices &c) const;
    // The request a tap of "Generate PDF" (`pdf`) or "Generate EXCEL" starts.
    virtual Dispatch dispatch(bool pdf) const = 0;

protected:
    // The source the "Quality" tile opens, and whether a source's tile opens only on rows.
    virtual Source qualitySource() const { return Source::Items; }
    virtual bool needsRows(Source source) const { return source == Source::Serials; }
    void rebuild();
    void openDialog(Source source);

    GenerateReportActivity &m_screen;
    ReportState &m_state;
    ReportSources &m_sources;
};

// The page of the report kind the screen is opened with.
std::unique_ptr<ReportPage> makeReportPage(const GenerateReportArgs &args, GenerateReportActivity &screen,
                                           ReportState &state, ReportSources &sources);

// The kit of the report pages: a filter tile ("tile_<label>", its tick "tick_<label>") and the
// cards of the report types ("type_<value>", their radios "radio_<value>").
QWidget *reportTile(const QString &label, bool chosen, bool green, const std::function<void()> &onTap);
QWidget *reportTypeCards(const QStringList &labels, int current, const std::function<void(int)> &choose);
QColor tickGreen();

} // namespace reports

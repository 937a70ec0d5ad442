#include "reports/ReportPage.h"

#include "core/ui/theme/BoldFont.h"
#include "core/nav/Navigator.h"
#include "core/nav/ScreenRegistry.h"
#include "core/nav/TicksSource.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/pages/TopBar.h"
#include "core/ui/theme/WindowShare.h"
#include "reports/GenerateReportActivity.h"
#include "reports/ReportDataModels.h"
#include "reports/ReportDialogs.h"
#include "screens/LabourScreens.h"
#include "core/ui/pages/PageFrame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QVariantMap>
#include <QVBoxLayout>

namespace reports {

// ---- the kit ----

QColor tickGreen()
{
    return core::ui::colour(core::ui::Colour::Positive);
}

QWidget *reportTile(const QString &label, bool chosen, bool green, const std::function<void()> &onTap)
{
    const QString name = QString(label).replace(u'\n', u' ').simplified();
    auto *card = new core::ui::TapRow(onTap);
    card->setObjectName(QStringLiteral("tile_") + name);
    core::ui::setGround(card, core::ui::Ground::Card);
    card->setObjectName(card->objectName().replace(u' ', u'_').replace(u'/', u'_'));
    card->setFixedSize(150, 76);
    card->setCursor(Qt::PointingHandCursor);
    auto *col = new QVBoxLayout(card);
    col->setContentsMargins(8, 8, 8, 6);
    auto *text = new QLabel(label, card);
    text->setAlignment(Qt::AlignCenter);
    core::ui::setBoldFont(text);
    col->addWidget(text, 1);
    auto *tick = new QLabel(card);
    tick->setObjectName(QStringLiteral("tick_") + card->objectName().mid(5));
    tick->setAlignment(Qt::AlignCenter);
    tick->setPixmap(
        core::ui::icon(QStringLiteral("check_circle"), green ? tickGreen() : QColor(Qt::transparent)).pixmap(20, 20));
    tick->setVisible(chosen);
    tick->setProperty("green", green);
    col->addWidget(tick);
    return card;
}

QWidget *reportTypeCards(const QStringList &labels, int current, const std::function<void(int)> &choose)
{
    auto *box = new QWidget;
    auto *col = core::ui::pageColumn(box);
    // The options stand 2 % of the window's height under the filters, one on the other; each card
    // is 85 % of the window wide and 6.5 % of it high.
    auto *gap = new QWidget(box);
    core::ui::followWindowShare(gap, 0, 0.02);
    col->addWidget(gap);
    for (int i = 0; i < labels.size(); ++i) {
        const int value = i + 1;
        auto *card = new core::ui::TapRow([choose, value] { choose(value); });
        card->setObjectName(QStringLiteral("type_%1").arg(value));
        core::ui::setGround(card, core::ui::Ground::Card);
        core::ui::followWindowShare(card, 0.85, 0.065);
        auto *row = new QHBoxLayout(card);
        row->setContentsMargins(12, 0, 12, 0);
        auto *radio = new QRadioButton(labels.at(i), card);
        radio->setObjectName(QStringLiteral("radio_%1").arg(value));
        core::ui::setBoldFont(radio);
        radio->setChecked(current == value);
        QObject::connect(radio, &QRadioButton::clicked, box, [choose, value] { choose(value); });
        row->addWidget(radio);
        col->addWidget(card, 0, Qt::AlignHCenter);
    }
    return box;
}

// ---- what every page does ----

bool ReportPage::tileGreen(const QString &label) const
{
    const ReportChoices &c = m_state.choices;
    const std::pair<const char *, const Picked ReportChoices::*> lists[] = {
        {"Party", &ReportChoices::parties},
        {"Payment Mode", &ReportChoices::paymentModes},
        {"Category", &ReportChoices::categories},
        {"Quality", &ReportChoices::qualities},
        {"Lot \n Number", &ReportChoices::lots},
        {"Serial\nNumber", &ReportChoices::serialNumbers},
        {"Choose\nStock/BP/BR/BL", &ReportChoices::stockTypes},
        {"Warp/Other", &ReportChoices::warpOthers},
        {"Item Name", &ReportChoices::itemNames},
        {"Machine", &ReportChoices::machines},
    };
    if (label == QLatin1String("Duration"))
        return !c.date.isEmpty();
    if (label == QLatin1String("Entry Type"))
        return !c.entryType.isEmpty();
    if (label == QLatin1String("Shift Type"))
        return !c.shift.isEmpty();
    for (const auto &[name, list] : lists)
        if (label == QLatin1String(name))
            return !(c.*list).isEmpty();
    return true; // "Labour"
}

void ReportPage::openTile(const QString &label)
{
    const std::pair<const char *, Source> sources[] = {
        {"Party", Source::Parties},    {"Payment Mode", Source::PaymentModes}, {"Category", Source::Categories},
        {"Quality", qualitySource()},  {"Lot \n Number", Source::Lots},        {"Serial\nNumber", Source::Serials},
        {"Warp/Other", Source::Warps}, {"Item Name", Source::ItemNames},       {"Machine", Source::Machines},
    };
    for (const auto &[name, source] : sources) {
        if (label != QLatin1String(name))
            continue;
        if (needsRows(source) && m_sources.rows(source).isEmpty())
            return;
        openDialog(source);
        return;
    }
    openPopup(&m_screen, label);
}

QWidget *ReportPage::belowFilters()
{
    const QStringList labels = typeLabels();
    if (labels.isEmpty())
        return nullptr;
    QPointer<GenerateReportActivity> screen(&m_screen);
    return reportTypeCards(labels, reportType(), [screen](int value) {
        if (screen)
            screen->chooseReportType(value);
    });
}

QString ReportPage::filterJson(const ReportChoices &c) const
{
    return choicesJson(screens::FilterKind::Books, c);
}

void ReportPage::rebuild()
{
    m_screen.rebuild();
}

void ReportPage::openDialog(Source source)
{
    ReportFilterDialog::open(&m_screen, source);
}

namespace {

// ---- a book's entries ----

class BooksPage : public ReportPage
{
public:
    using ReportPage::ReportPage;
    QList<QStringList> tiles() const override
    {
        return {{"Duration", "Entry Type"}, {"Party", "Payment Mode", "Category"}};
    }
    QStringList typeLabels() const override
    {
        return {"All Entries", "Party wise", "Payment Mode wise", "Category wise"};
    }
    void startLoads() override
    {
        m_sources.load(Source::Categories);
        m_sources.load(Source::PaymentModes);
        m_sources.load(Source::Parties);
    }
    Dispatch dispatch(bool pdf) const override
    {
        return pdf ? serverPdf(PdfStem::BookEntries)
                   : reportDataOfType(m_state.types.books,
                                      {"getAllBooksData", "getAllBooksDataPartyWise", "getAllBooksDataPaymentModeWise",
                                       "getAllBooksDataCategoryWise"},
                                      "getAllBooksData");
    }
};

// ---- the yarn stock ----

class StockPage : public ReportPage
{
public:
    StockPage(GenerateReportActivity &screen, ReportState &state, ReportSources &sources)
        : ReportPage(screen, state, sources)
    {
        sources.setPartyFlag(QStringLiteral("1"));
    }
    QList<QStringList> tiles() const override
    {
        return {{"Duration", "Entry Type"}, {"Party", "Quality", "Lot \n Number"}};
    }
    QStringList typeLabels() const override { return {"All Entries", "Party wise", "Quality wise", "Lot wise"}; }
    int &reportType() override { return m_state.types.stock; }
    int dataReportType() const override { return m_state.types.stock; }
    void startLoads() override
    {
        m_sources.load(Source::Parties);
        m_sources.load(Source::Serials);
        m_sources.load(Source::Lots);
    }
    QString filterJson(const ReportChoices &c) const override { return choicesJson(screens::FilterKind::Stock, c); }
    Dispatch dispatch(bool pdf) const override
    {
        return pdf ? stockPdf(PdfStem::YarnStock, m_state.types.stock)
                   : reportDataOfType(m_state.types.stock,
                                      {"getAllYarnStocksAllEntries", "getAllYarnStocksPDF",
                                       "getAllYarnStocksQualityWise", "getAllYarnStocksLotWise"},
                                      "getAllYarnStocks");
    }

protected:
    Source qualitySource() const override { return Source::Qtys; }
    // The stock's tiles open only on rows to choose from.
    bool needsRows(Source source) const override
    {
        return source == Source::Parties || source == Source::Qtys || source == Source::Lots ||
            ReportPage::needsRows(source);
    }
};

// ---- the beam stock ----

class BeamPage : public ReportPage
{
public:
    using ReportPage::ReportPage;
    QList<QStringList> tiles() const override
    {
        return {{"Duration", "Serial\nNumber"}, {"Choose\nStock/BP/BR/BL", "Quality", "Warp/Other"}};
    }
    bool tileGreen(const QString &label) const override
    {
        if (label == QLatin1String("Quality"))
            return !m_state.choices.qtys.isEmpty();
        return ReportPage::tileGreen(label);
    }
    QStringList typeLabels() const override
    {
        return {"All Entries", "Serial Number wise", "Quality wise", "Warp/Other wise"};
    }
    int &reportType() override { return m_state.types.beam; }
    int dataReportType() const override { return m_state.types.beam; }
    void startLoads() override
    {
        // The beam stock of the day the screen opened, fetched as the beam listing does; it
        // writes no file.
        ReportDataRequest r;
        r.kind = m_screen.kind();
        r.option = QStringLiteral("getAllBeamStock");
        r.startDate = r.endDate = m_state.opened.toString(QStringLiteral("yyyy-MM-dd"));
        r.writes = false;
        requestReportData(&m_screen, r);
        m_sources.load(Source::Serials);
    }
    QString filterJson(const ReportChoices &c) const override
    {
        return core::filterJson::jsonObject({{"date", core::filterJson::recordsJson(c.dateId, c.date)},
                                             {"serial_number", pickedJson(c.serialNumbers)},
                                             {"meter", pickedJson(c.meters)},
                                             {"qty", pickedJson(c.qtys)},
                                             {"warp_other", pickedJson(c.warpOthers)},
                                             {"stock", pickedJson(c.stockTypes)}});
    }
    Dispatch dispatch(bool pdf) const override
    {
        return pdf ? stockPdf(PdfStem::BeamStock, m_state.types.beam)
                   : reportDataOfType(m_state.types.beam,
                                      {"getAllBeamStock", "getAllBeamStockSerialNumberWise",
                                       "getAllBeamStockQualityWise", "getAllBeamStockWarpOtherWise"},
                                      "getAllBeamStock");
    }
};

// ---- the efficiency ----

class EfficiencyPage : public ReportPage
{
public:
    using ReportPage::ReportPage;
    QList<QStringList> tiles() const override { return {{"Duration", "Shift Type"}, {"Item Name", "Machine"}}; }
    QStringList typeLabels() const override { return {"All Entries"}; }
    int &reportType() override { return m_state.efficiencyType; }
    void startLoads() override { m_sources.load(Source::ItemNames); }
    QString filterJson(const ReportChoices &c) const override
    {
        return choicesJson(screens::FilterKind::Efficiency, c);
    }
    Dispatch dispatch(bool pdf) const override { return pdfOr(pdf, PdfStem::Efficiency, "getEfficiencyListingPDF"); }
};

// ---- the beam load: under production or at bhiran ----

class BeamLoadPage : public ReportPage
{
public:
    BeamLoadPage(GenerateReportActivity &screen, ReportState &state, ReportSources &sources, bool underProduction)
        : ReportPage(screen, state, sources)
        , m_underProduction(underProduction)
    {}
    QList<QStringList> tiles() const override { return {{"Duration"}}; }
    void startLoads() override { m_sources.load(Source::BeamLoadItems); }
    QLabel *heading() override
    {
        auto *badge = new QLabel(m_underProduction ? QStringLiteral("Under Production") : QStringLiteral("Bhiran"));
        badge->setObjectName(QStringLiteral("beamLoadHeading"));
        core::ui::setGround(badge, core::ui::Ground::Badge);
        return badge;
    }
    QWidget *belowFilters() override;
    bool handBack(Source source, const Picked &rows) override;
    void chooseOption(int value) override;
    QString filterJson(const ReportChoices &c) const override
    {
        return core::filterJson::jsonObject({{"date", core::filterJson::recordsJson(c.dateId, c.date)},
                                             {"machine", pickedJson(c.beamLoadMachines)},
                                             {"items", pickedJson(c.beamLoadItems)}});
    }
    Dispatch dispatch(bool pdf) const override { return pdfOr(pdf, PdfStem::BeamLoad, "getBeamLoadDataForPDF"); }

private:
    void askMachines();

    bool m_underProduction;
};

QWidget *BeamLoadPage::belowFilters()
{
    auto *box = new QWidget;
    auto *col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    auto *choices = new QHBoxLayout;
    QPointer<GenerateReportActivity> screen(&m_screen);
    const auto choose = [screen](int value) {
        if (screen)
            screen->chooseBeamLoadType(value);
    };
    const char *names[] = {"Item Wise", "Machine Wise", "All"};
    for (int value = 1; value <= 3; ++value) {
        auto *card = new core::ui::TapRow([choose, value] { choose(value); });
        card->setObjectName(QStringLiteral("beamLoad_%1").arg(value));
        core::ui::setGround(card, core::ui::Ground::Card);
        auto *row = new QHBoxLayout(card);
        auto *radio = new QRadioButton(QLatin1String(names[value - 1]), card);
        radio->setChecked(m_state.beamLoad.type == value);
        QObject::connect(radio, &QRadioButton::clicked, box, [choose, value] { choose(value); });
        row->addWidget(radio);
        choices->addWidget(card);
    }
    col->addLayout(choices);
    auto selector = [col](const QString &name, bool chosen, bool green, const QString &chosenText,
                          const QString &plainText, std::function<void()> onTap) {
        auto *row = new core::ui::TapRow(std::move(onTap));
        row->setObjectName(name);
        core::ui::setGround(row, core::ui::Ground::Card);
        auto *line = new QHBoxLayout(row);
        auto *text = new QLabel(chosen ? chosenText : plainText, row);
        text->setObjectName(name + QStringLiteral("Text"));
        line->addWidget(text, 1);
        auto *mark = new QLabel(row);
        mark->setPixmap(core::ui::icon(chosen ? QStringLiteral("check") : QStringLiteral("arrow_drop_down"),
                                       chosen ? (green ? tickGreen() : QColor(Qt::transparent))
                                              : core::ui::colour(core::ui::Colour::Ink))
                            .pixmap(20, 20));
        line->addWidget(mark);
        col->addWidget(row);
    };
    const BeamLoadChoice &b = m_state.beamLoad;
    const bool items = !m_state.choices.beamLoadItems.isEmpty();
    const bool machinesChosen = m_state.chosen.value(QStringLiteral("beamLoadMachine"));
    auto itemRow = [&](const QString &name, bool needsRows) {
        selector(name, items, true, QStringLiteral("Items Selected"), QStringLiteral("Select Item"), [this, needsRows] {
            if (!needsRows || !m_sources.rows(Source::BeamLoadItems).isEmpty())
                openDialog(Source::BeamLoadItems);
        });
    };
    auto machineRow = [&] {
        selector(QStringLiteral("machineRow"), machinesChosen, !m_state.choices.beamLoadMachines.isEmpty(),
                 QStringLiteral("Machine Selected"), QStringLiteral("Select Machine"),
                 [this] { openDialog(Source::BeamLoadMachines); });
    };
    if (b.type == 1) {
        if (b.showItemRow)
            itemRow(QStringLiteral("itemRow"), true);
        if (b.showMachineRow)
            machineRow();
    } else {
        if (b.showMachineRow)
            machineRow();
        if (b.showMachineItemRow)
            itemRow(QStringLiteral("machineItemRow"), false);
    }
    return box;
}

bool BeamLoadPage::handBack(Source source, const Picked &rows)
{
    BeamLoadChoice &b = m_state.beamLoad;
    if (source == Source::BeamLoadItems) {
        m_state.choices.beamLoadItems = rows;
        b.showItemRow = true;
        b.showMachineRow = true;
    } else if (source == Source::BeamLoadMachines) {
        m_state.choices.beamLoadMachines = rows;
        // The item selector below the machines shows only where the one above them is hidden.
        b.showMachineItemRow = !b.showItemRow;
        b.showMachineRow = true;
        m_state.chosen[QStringLiteral("beamLoadMachine")] = true;
    } else {
        return false;
    }
    askMachines();
    return true;
}

void BeamLoadPage::askMachines()
{
    // The machines of the duration and of the items and machines chosen so far.
    const ReportChoices &c = m_state.choices;
    m_state.beamLoad.filterJson =
        core::filterJson::jsonObject({{"date", core::filterJson::recordsJson(c.dateId, c.date)},
                                      {"machines", pickedJson(c.beamLoadMachines)},
                                      {"items", pickedJson(c.beamLoadItems)}});
    rebuild();
    m_sources.loadBeamLoadMachines(m_state.beamLoad.filterJson);
}

void BeamLoadPage::chooseOption(int value)
{
    BeamLoadChoice &b = m_state.beamLoad;
    b.type = value;
    if (value == 1) {
        b.showItemRow = true;
        b.showMachineRow = false;
        b.showMachineItemRow = false;
    } else if (value == 2) {
        b.showItemRow = false;
        b.showMachineRow = true;
    } else {
        b.showItemRow = b.showMachineRow = b.showMachineItemRow = false;
    }
    m_state.chosen[QStringLiteral("beamLoadMachine")] = false;
    m_sources.ticked(Source::BeamLoadItems).clear();
    m_sources.ticked(Source::BeamLoadMachines).clear();
    if (m_sources.rows(Source::BeamLoadItems).isEmpty() || m_sources.rows(Source::BeamLoadMachines).isEmpty()) {
        m_sources.load(Source::BeamLoadItems);
        m_sources.loadBeamLoadMachines(QString());
    }
    rebuild();
}

// ---- the labour payments: a month, and the labours unless one opened the screen ----

class PaymentsPage : public ReportPage
{
public:
    PaymentsPage(GenerateReportActivity &screen, ReportState &state, ReportSources &sources, bool oneLabour,
                 PaymentsTab tab)
        : ReportPage(screen, state, sources)
        , m_oneLabour(oneLabour)
        , m_tab(tab)
    {}
    QList<QStringList> tiles() const override
    {
        return {m_oneLabour ? QStringList{"Duration"} : QStringList{"Duration", "Labour"}};
    }
    // The month is always one.
    bool tileGreen(const QString &label) const override
    {
        return label == QLatin1String("Duration") || ReportPage::tileGreen(label);
    }
    QWidget *belowFilters() override { return nullptr; }
    void openTile(const QString &label) override;
    // One labour's history is the PDF in both modes; else the month's payments or the year's history.
    Dispatch dispatch(bool pdf) const override
    {
        if (m_oneLabour)
            return serverPdf(PdfStem::LabourPaymentsHistory);
        if (m_tab == PaymentsTab::ActiveWorkers)
            return pdfOr(pdf, PdfStem::Payments, "getAllPaidPayments");
        return pdfOr(pdf, PdfStem::PaymentsHistory, "getLabourPaymentHistory");
    }

private:
    bool m_oneLabour;
    PaymentsTab m_tab;
};

void PaymentsPage::openTile(const QString &label)
{
    if (label == QLatin1String("Duration")) {
        m_screen.openMonthYearPicker();
        return;
    }
    if (label != QLatin1String("Labour")) {
        ReportPage::openTile(label);
        return;
    }
    // Every tick reaches the chosen ids at once; Next also hands on the labours' JSON.
    QPointer<GenerateReportActivity> self(&m_screen);
    auto *nav = core::Navigator::of(&m_screen);
    if (!nav)
        return;
    QWidget *chooser = core::ScreenRegistry::build(screens::ChooseLabourForReport, QStringLiteral("Labours"),
                                                   screens::ChooseLabourArgs{m_state.labourIds});
    if (auto *ticks = dynamic_cast<core::TicksSource *>(chooser))
        ticks->setTicksListener([self, state = &m_state](const QStringList &ids) {
            if (self)
                state->labourIds = ids;
        });
    nav->push(chooser, [self](const QVariant &value) {
        const QVariantMap choice = value.toMap();
        if (self && !choice.isEmpty())
            self->selectMultipleLabours(choice.value(QStringLiteral("json")).toString(),
                                        choice.value(QStringLiteral("ids")).toStringList());
    });
}

// ---- the grey stock: no filters ----

class GreyPage : public ReportPage
{
public:
    using ReportPage::ReportPage;
    QList<QStringList> tiles() const override { return {}; }
    // The PDF in both modes.
    Dispatch dispatch(bool) const override { return serverPdf(PdfStem::GreyStock); }
};

using PageFactory = std::unique_ptr<ReportPage> (*)(const GenerateReportArgs &, GenerateReportActivity &, ReportState &,
                                                    ReportSources &);

template <class Page>
std::unique_ptr<ReportPage> page(const GenerateReportArgs &, GenerateReportActivity &screen, ReportState &state,
                                 ReportSources &sources)
{
    return std::make_unique<Page>(screen, state, sources);
}

const std::pair<ReportKind, PageFactory> kPages[] = {
    {ReportKind::Books, &page<BooksPage>},
    {ReportKind::Stock, &page<StockPage>},
    {ReportKind::Beam, &page<BeamPage>},
    {ReportKind::BeamLoad,
     [](const GenerateReportArgs &a, GenerateReportActivity &screen, ReportState &state,
        ReportSources &sources) -> std::unique_ptr<ReportPage> {
         return std::make_unique<BeamLoadPage>(screen, state, sources, a.beamLoadType == BeamLoadType::UnderProduction);
     }},
    {ReportKind::Efficiency, &page<EfficiencyPage>},
    {ReportKind::Grey, &page<GreyPage>},
    {ReportKind::Payments,
     [](const GenerateReportArgs &a, GenerateReportActivity &screen, ReportState &state,
        ReportSources &sources) -> std::unique_ptr<ReportPage> {
         return std::make_unique<PaymentsPage>(screen, state, sources, !a.labourId.isEmpty(), a.paymentsTab);
     }},
};

} // namespace

std::unique_ptr<ReportPage> makeReportPage(const GenerateReportArgs &args, GenerateReportActivity &screen,
                                           ReportState &state, ReportSources &sources)
{
    for (const auto &[kind, make] : kPages)
        if (kind == args.kind)
            return make(args, screen, state, sources);
    return page<BooksPage>(args, screen, state, sources);
}

} // namespace reports

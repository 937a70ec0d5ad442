/*
 * Shows a unit's labour payments on two tabs and keeps month, year chips, rights and lists in
 * step. A click, a key or a swipe ends in openTab, which sets m_tab, refreshes the view and
 * reloads that tab's list. A listing calls back to send its request; the reply brings rows, an
 * empty text and rights, and updateView then shows or hides the parts. m_selectedMonth serves both
 * tabs: the month list asks for it, and the history takes its year unless "All Time" is marked.
 */
#include "labour/GetAllPaidPayments.h"

#include "core/ui/theme/Theme.h"
#include "core/ui/pages/RoundedFrame.h"
#include "core/text/Characters.h"
#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/keyboard/NavigationStateManager.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/nav/ScreenRegistry.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/buttons/FloatingButtons.h"
#include "core/ui/pages/PageSwipe.h"
#include "core/ui/pages/TopBar.h"
#include "labour/LabourUi.h"
#include "labour/MonthYearPicker.h"
#include "labour/ReportModels.h"
#include "labour/SaveLabourPaymentActivity.h"
#include "screens/LabourScreens.h"
#include "screens/ReportScreens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

namespace labour {

using K = core::ui::TextKind;

namespace {
// The key under which the constructor binds the shortcuts and the tab and add actions later find
// the same handler and its guard. All of them must use this one name.
const char *const kScreen = "GetAllPaidPayments";
constexpr int kPageSize = 50;
// Both tabs: rows once viewing is granted; Add on the month tab also needs adding.
constexpr core::RightsRule kRights{};

} // namespace

GetAllPaidPayments::GetAllPaidPayments(QWidget *parent)
    : QWidget(parent)
    , m_selectedMonth(QDate::currentDate())
{
    setObjectName(QString::fromLatin1(kScreen));
    QVBoxLayout *column = nullptr;
    // screenFrame returns the bar and sets column, which is null until this call.
    QHBoxLayout *bar = screenFrame(this, QStringLiteral("Payments"), &column);
    connect(addReportButton(bar, this), &QToolButton::clicked, this, &GetAllPaidPayments::openReport);
    auto *monthButton = new core::ui::TapRow([this] { showMonthYearPicker(); }, this);
    monthButton->setObjectName(QStringLiteral("monthButton"));
    monthButton->setCursor(Qt::PointingHandCursor);
    monthButton->setToolTip(QStringLiteral("Choose month"));
    auto *monthLine = new QHBoxLayout(monthButton);
    monthLine->setContentsMargins(4, 0, 4, 0);
    auto *calendar = new QLabel(monthButton);
    const QColor onDark = core::ui::colour(core::ui::Colour::OnDark);
    core::ui::setIconLabel(calendar, QStringLiteral("calendar_today"), onDark, 18);
    m_monthLabel = textLine(QString(), QStringLiteral("monthLabel"), monthButton, core::ui::TextKind::OnDark);
    auto *drop = new QLabel(monthButton);
    core::ui::setIconLabel(drop, QStringLiteral("arrow_drop_down"), onDark, 18);
    monthLine->addWidget(calendar);
    monthLine->addWidget(m_monthLabel);
    monthLine->addWidget(drop);
    bar->addWidget(monthButton);

    auto *tabs = new QHBoxLayout;
    tabs->setContentsMargins(0, 0, 0, 0);
    const char *titles[] = {"Active Workers", "Payment History"};
    for (int i = 0; i < 2; ++i) {
        // The index i is at once the button's place, the page's place in the stack and the value
        // of m_tab. A change of order here needs the same change in the stack and in openTab.
        m_tabButtons[i] = core::ui::kindButton(core::ui::ButtonKind::Text, QString::fromLatin1(titles[i]),
                                               QStringLiteral("tab_%1").arg(i), this);
        m_tabButtons[i]->setMinimumHeight(36);
        tabs->addWidget(m_tabButtons[i]);
    }
    connect(m_tabButtons[0], &QPushButton::clicked, this, &GetAllPaidPayments::switchToActive);
    connect(m_tabButtons[1], &QPushButton::clicked, this, &GetAllPaidPayments::switchToHistory);
    column->addLayout(tabs);

    m_pages = new QStackedWidget(this);
    m_monthView = new core::ui::PagedListView(m_pages);
    m_pages->addWidget(m_monthView);
    auto *historyPage = new QWidget(m_pages);
    auto *historyColumn = new QVBoxLayout(historyPage);
    historyColumn->setContentsMargins(0, 0, 0, 0);
    m_years = new YearSelector([this](const QString &) { loadHistory(); }, QStringLiteral("All Time"), historyPage);
    m_historyView = new core::ui::PagedListView(historyPage);
    historyColumn->addWidget(m_years);
    historyColumn->addWidget(m_historyView, 1);
    m_pages->addWidget(historyPage);
    m_pages->setObjectName(QStringLiteral("pages"));
    column->addWidget(m_pages, 1);
    // The swipe reads the current tab through the first function and reports the page it brought
    // in through the second. showTab slides through the same object, so openTab is the one place
    // where a tab change sends its request.
    m_swipe = new core::ui::PageSwipe(
        m_pages, 2, [this] { return m_tab; }, [this](int tab) { openTab(tab); });

    // A fifth of the window free under the last worker, so that the add button covers none of it.
    m_monthView->setBottomShare(0.20);
    m_add = core::ui::roundAddButton(this, QStringLiteral("add"), QStringLiteral("Add payment"),
                                     core::ui::colour(core::ui::Colour::Pink));
    connect(m_add, &QPushButton::clicked, this, &GetAllPaidPayments::addPayment);
    core::ui::loaderOver(this)->followSharedLoader();

    // The view belongs to the widget tree, the listing to this class. Members are destroyed before
    // QWidget deletes its children, so the listing goes while its view still exists.
    m_month = std::make_unique<core::ui::PagedListing<GetAllPaidPaymentsArrData>>(
        m_monthView, kPageSize, [this](const GetAllPaidPaymentsArrData &row, int i) { return getCardDesign(row, i); },
        [this](const MonthRequest &request) { callGetAllPaidPaymentsApiFunction(request); });
    // The month list's later pages and its pull come without the loader; the history always
    // shows it.
    m_month->setLoader({.next = false});
    // The history request carries no page number. With the largest int as page size no reply can
    // fill a page, so the list is taken as complete after one reply.
    m_history = std::make_unique<core::ui::PagedListing<GetLabourPaymentHistoryArrData>>(
        m_historyView, std::numeric_limits<int>::max(),
        [this](const GetLabourPaymentHistoryArrData &row, int i) { return getTransactionRow(row, i); },
        [this](const HistoryRequest &request) { callGetLabourPaymentHistoryApi(request); });
    m_history->setLoader({.pull = true});

    auto &keys = core::ScreenShortcutHandler::forScreen(kScreen);
    keys.attach(this);
    keys.bind("switchToActive", this, [this] { switchToActive(); });
    keys.bind("switchToHistory", this, [this] { switchToHistory(); });
    keys.bind("addPayment", this, [this] { addPayment(); });

    // The view is set before the first request goes out, so the month label and the marked tab are
    // right while the reply is awaited. Only the month list is asked for here; the history waits
    // until its tab opens.
    updateView();
    m_month->reload();
}

void GetAllPaidPayments::callGetAllPaidPaymentsApiFunction(const MonthRequest &request)
{
    GetAllPaidPaymentsRequestModel model{core::Session::fromPreferences(), QString::number(request.page),
                                         month::forService(m_selectedMonth), QStringLiteral("1"), QString()};
    core::Road<GetAllPaidPaymentsResponseModel> road;
    // The rights must be applied before updateView, which reads them to show the rows and the add
    // button. The total is kept because openHistory passes it on later.
    road.onSuccess = [this](const GetAllPaidPaymentsResponseModel &m) {
        m_monthView->setEmptyText(m.message);
        m_totalSalary = m.totalSalary;
        m_monthRights.apply(m.arrPermissions);
        updateView();
    };
    // The request goes along with the form, so that the reply can be matched to it and an outdated
    // one dropped.
    core::ui::sendPage<GetAllPaidPaymentsResponseModel, GetAllPaidPaymentsArrData>(
        *m_month, this, core::Constant::usersEndpoint(), model.getMapData(), request,
        [](const GetAllPaidPaymentsResponseModel &m) { return m.rows; }, road);
}

QString GetAllPaidPayments::historyYear() const
{
    // The year the chips mark: "all" for All Time, else the selected month's year.
    return m_years->selectedOption() == QLatin1String("All Time") ? QStringLiteral("all")
                                                                  : month::year(m_selectedMonth);
}

void GetAllPaidPayments::loadHistory()
{
    const QString chip = m_years->selectedOption();
    // Only the year changes: with 29 February 2024 selected, the chip "2023" gives 1 February
    // 2023. Day 1 exists in every month, while 29 February 2023 would be an invalid date. The
    // month tab lists this moved month when it is next opened.
    if (chip != QLatin1String("All Time"))
        m_selectedMonth = QDate(chip.toInt(), m_selectedMonth.month(), 1);
    updateView();
    // Chips marked while the month tab shows ask for nothing: the history asks as it opens.
    if (m_tab == 1)
        m_history->reload(historyYear());
}

void GetAllPaidPayments::callGetLabourPaymentHistoryApi(const HistoryRequest &request)
{
    // The year text given to reload, "all" or for example "2024", arrives here as the request's
    // search text.
    GetLabourPaymentHistoryRequestModel model{core::Session::fromPreferences(), request.search, QString(),
                                              QStringLiteral("1"), QString()};
    core::Road<GetLabourPaymentHistoryResponseModel> road;
    road.onSuccess = [this](const GetLabourPaymentHistoryResponseModel &m) {
        m_historyView->setEmptyText(m.message);
        m_historyRights.apply(m.arrPermissions);
        updateView();
    };
    core::ui::sendPage<GetLabourPaymentHistoryResponseModel, GetLabourPaymentHistoryArrData>(
        *m_history, this, core::Constant::usersEndpoint(), model.getMapData(), request,
        [](const GetLabourPaymentHistoryResponseModel &m) { return m.rows; }, road);
}

void GetAllPaidPayments::showTab(int tab)
{
    // The tab already shown has no page to slide in, so it is opened again directly, which reloads
    // its list.
    if (tab == m_tab)
        openTab(tab);
    else
        m_swipe->slideTo(tab);
}

void GetAllPaidPayments::openTab(int tab)
{
    // The tab is set first, because updateView reads it to choose the page. The list is reloaded
    // on every opening, so a tab returned to shows fresh rows for the current month or year.
    m_tab = tab;
    updateView();
    if (tab == 0)
        m_month->reload();
    else
        m_history->reload(historyYear());
}

void GetAllPaidPayments::switchToActive()
{
    core::ScreenShortcutHandler::forScreen(kScreen).guard().runAtOnce(QStringLiteral("active"), [this] { showTab(0); });
}

void GetAllPaidPayments::switchToHistory()
{
    core::ScreenShortcutHandler::forScreen(kScreen).guard().runAtOnce(QStringLiteral("history"),
                                                                      [this] { showTab(1); });
}

void GetAllPaidPayments::addPayment()
{
    // The check stands here as well as in updateView, because the shortcut reaches this method
    // even while the button is hidden.
    if (m_tab != 0 || !m_monthRights.shown(kRights).add)
        return;
    core::ScreenShortcutHandler::forScreen(kScreen).guard().run(
        QStringLiteral("addPayment"), [this](core::GuardRelease release) {
            // Empty form values start a new payment.
            auto *form = new SaveLabourPaymentActivity(PaymentFormValues{});
            core::ui::showSafeDialog(this, form, false,
                                     [self = QPointer<GetAllPaidPayments>(this), release](const QVariant &v) {
                                         // The guard is released first, on cancel as well as on
                                         // save, and even when the page is gone. Left held, it
                                         // would block the next "addPayment".
                                         release.release();
                                         // A form closed without a result gives false, so only a
                                         // saved payment reloads the month list.
                                         if (self && v.toBool())
                                             self->m_month->reload();
                                     });
        });
}

void GetAllPaidPayments::openReport()
{
    core::Navigator::of(this)->push(core::ScreenRegistry::build(
        screens::GenerateReportActivity, QStringLiteral("Report"),
        screens::GenerateReportArgs{.kind = screens::ReportKind::Payments,
                                    .paymentsTab = m_tab == 0 ? screens::PaymentsTab::ActiveWorkers
                                                              : screens::PaymentsTab::PaymentHistory,
                                    .historyDate = month::year(m_selectedMonth)}));
}

void GetAllPaidPayments::showMonthYearPicker()
{
    // The picker answers later, when the page may already be destroyed; the QPointer is then null
    // and the date is dropped.
    MonthYearPicker::open(this, m_selectedMonth, [self = QPointer<GetAllPaidPayments>(this)](const QDate &d) {
        if (self)
            self->setSelectedMonth(d);
    });
}

void GetAllPaidPayments::setSelectedMonth(const QDate &month)
{
    m_selectedMonth = month;
    updateView();
    // The chips follow the year the history asks for: on the history tab the month's year; on
    // the month tab a marked year moves to the month's, and "All Time" stays.
    if (m_tab == 1 || m_years->selectedOption() != QLatin1String("All Time"))
        m_years->select(QString::number(month.year()));
    // Only the month tab asks here. On the history tab, marking the chip has already led to
    // loadHistory: picking May 2023 under "All Time" marks "2023" and asks for that year. A second
    // reload would repeat the request.
    if (m_tab == 0)
        m_month->reload();
}

QWidget *GetAllPaidPayments::getCardDesign(const GetAllPaidPaymentsArrData &row, int index)
{
    // The card keeps its index and not the row, because a reload can replace the rows while the
    // card stands. openHistory looks the row up at the time of the tap.
    auto *card = new core::ui::TapRow([this, index] { openHistory(index); });
    card->setObjectName(QStringLiteral("card_%1").arg(index));
    card->setCursor(Qt::PointingHandCursor);
    auto *h = new QHBoxLayout(card);
    h->setContentsMargins(12, 8, 12, 8);
    auto *badge = new core::ui::RoundBadge(core::firstCharacter(row.fullName), core::ui::Colour::Teal,
                                           core::ui::Colour::OnDark, 36, card);
    badge->setObjectName(QStringLiteral("badge_%1").arg(index));
    core::ui::setTextKind(badge, core::ui::TextKind::Strong);
    auto *left = new QVBoxLayout;
    left->addWidget(elidedLine(row.fullName, QStringLiteral("name_%1").arg(index), card, K::Strong));
    left->addWidget(textLine(QStringLiteral("ID: ") + row.labourId, QStringLiteral("id_%1").arg(index), card));
    left->addWidget(textLine(QStringLiteral("Attendance: ") + row.totalAttendance + QStringLiteral(" days"),
                             QStringLiteral("attendance_%1").arg(index), card));
    auto *right = new QVBoxLayout;
    // The labels get the card as parent when they are made, so the loop only has to align and
    // place them.
    for (QLabel *l : {textLine(row.totalSalaryTillNow, QStringLiteral("salary_%1").arg(index), card, K::Strong),
                      textLine(QStringLiteral("Payments: ") + row.advancePayment,
                               QStringLiteral("payments_%1").arg(index), card, K::Error),
                      textLine(QStringLiteral("Balance: ") + row.balance(), QStringLiteral("balance_%1").arg(index),
                               card, K::Accented)}) {
        l->setAlignment(Qt::AlignRight);
        right->addWidget(l);
    }
    h->addWidget(badge);
    h->addLayout(left, 1);
    h->addLayout(right);
    return card;
}

QWidget *GetAllPaidPayments::getTransactionRow(const GetLabourPaymentHistoryArrData &row, int index)
{
    // A plain widget and not a TapRow: a payment in the history opens nothing.
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("payment_%1").arg(index));
    auto *h = new QHBoxLayout(w);
    h->setContentsMargins(12, 8, 12, 8);
    auto *left = new QVBoxLayout;
    left->addWidget(elidedLine(row.labourName, QStringLiteral("paymentName_%1").arg(index), w, K::Strong));
    left->addWidget(textLine(row.paymentTypeName, QStringLiteral("paymentType_%1").arg(index), w));
    auto *dateLine = new QHBoxLayout;
    auto *clock = new QLabel(w);
    core::ui::setIconLabel(clock, QStringLiteral("schedule"), core::ui::colour(core::ui::Colour::Icon), 14);
    dateLine->addWidget(clock);
    dateLine->addWidget(
        textLine(QStringLiteral("  ") + row.shownDate(), QStringLiteral("paymentDate_%1").arg(index), w));
    dateLine->addStretch(1);
    left->addLayout(dateLine);
    auto *right = new QVBoxLayout;
    auto *amount = textLine(row.paymentAmount, QStringLiteral("paymentAmount_%1").arg(index), w, K::Strong);
    amount->setAlignment(Qt::AlignRight);
    right->addWidget(amount);
    right->addWidget(textLine(QStringLiteral("Paid"), QStringLiteral("paid_%1").arg(index), w, K::Tag));
    h->addLayout(left, 1);
    h->addLayout(right);
    return w;
}

void GetAllPaidPayments::openHistory(int index)
{
    // An index that no longer fits the current rows is ignored, since at() must not be called
    // outside the list.
    if (index < 0 || index >= monthRows().size())
        return;
    const GetAllPaidPaymentsArrData &row = monthRows().at(index);
    // The id, name and type come from the tapped row; the total comes from the latest month reply
    // as a whole.
    core::Navigator::of(this)->push(
        core::ScreenRegistry::build(screens::PaymentHistoryDetailsActivity, QStringLiteral("Payment History"),
                                    PaymentHistoryArgs{row.labourId, row.fullName, row.laborTypeName, m_totalSalary}));
}

void GetAllPaidPayments::updateView()
{
    // Everything below is derived from the month, the tab and the two sets of rights. No request
    // is sent, so this can be called after any change to them.
    m_monthLabel->setText(month::label(m_selectedMonth));
    // The page is chosen before visibility is set, because the stack shows the page it switches
    // to. In the other order, a month list hidden for lack of rights could appear again.
    m_pages->setCurrentIndex(m_tab);
    for (int i = 0; i < 2; ++i)
        core::ui::setMarked(m_tabButtons[i], i == m_tab);
    // The stack shows its current page only; a page made visible here would stand over the other.
    m_monthView->setVisible(m_tab == 0 && m_monthRights.shown(kRights).rows);
    // The parent is the history page that holds the chips and the list. The tab decides on the
    // page, the rights on its two parts, so without viewing rights the page stays blank.
    m_historyView->parentWidget()->setVisible(m_tab == 1);
    m_historyView->setVisible(m_historyRights.shown(kRights).rows);
    m_years->setVisible(m_historyRights.shown(kRights).rows);
    m_add->setVisible(m_tab == 0 && m_monthRights.shown(kRights).add);
}

} // namespace labour

/*
 * Shows a searchable list of states and hands the tapped one to its opener. The first load, a
 * settled search, the clear button and refresh() all go through getStateMaster, which numbers its
 * requests so that only the latest reply has an effect. Replies fill m_rows and the list widget in
 * step, and choose() relies on both having the same order. Choosing and closing share one flag, so
 * the dialog ends only once.
 */
#include "account/MasterDataCountryStateDialog.h"

#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/nav/Navigator.h"
#include "core/text/InputFormatters.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/dialogs/ShowInformation.h"
#include "core/ui/pages/SessionEnd.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/dialogs/DialogCard.h"
#include "core/ui/fields/SearchField.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/lists/ScrollAreas.h"
#include "core/ui/theme/Theme.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace account {

namespace {
constexpr int kSearchDelayMs = 300;
} // namespace

MasterDataCountryStateDialog::MasterDataCountryStateDialog(MasterDataCountryStateDialogInterface *opener,
                                                           QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MasterDataCountryStateDialog"));
    core::ui::setDialogKind(this, core::ui::DialogKind::Picker);
    // The opener may still be unknown here; setStateListener can be called again later to supply
    // it.
    setStateListener(opener);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(8);

    m_search = new core::ui::SearchField(kSearchDelayMs, this);
    m_search->setClearVisible(true);
    m_search->setClearFaintWhileEmpty(true);
    core::LineEditFilter::install(
        m_search->edit(),
        core::AlphanumericWithSpaceFormatter(core::AlphanumericWithSpaceFormatter::Variant::LettersDigitsSpaces));
    column->addWidget(m_search);

    // The no-data text lies over the list.
    auto *listArea = new QWidget(this);
    auto *stack = new QGridLayout(listArea);
    stack->setContentsMargins(0, 0, 0, 0);
    m_list = new QListWidget(listArea);
    m_list->setObjectName(QStringLiteral("stateList"));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    // All rows are one line of the same kind, so the view may measure one and use its size for the
    // rest.
    m_list->setUniformItemSizes(true);
    core::ui::setPickerRows(m_list);
    core::ui::takeNoFocus(m_list);
    stack->addWidget(m_list, 0, 0);
    m_noData = new QLabel(QStringLiteral("No Data Available"), listArea);
    m_noData->setObjectName(QStringLiteral("noDataText"));
    m_noData->setAlignment(Qt::AlignCenter);
    // The label fills the same grid cell as the list and lies above it, so without this it would
    // take the clicks and wheel turns meant for the list.
    m_noData->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_noData->hide();
    stack->addWidget(m_noData, 0, 0);
    column->addWidget(listArea, 1);

    QPushButton *close = core::ui::dialogCloseButton(this);
    close->setFocusPolicy(Qt::NoFocus);
    column->addWidget(close);

    connect(m_search, &core::ui::SearchField::searchSettled, this,
            [this](const QString &text) { getStateMaster(text); });
    connect(m_search, &core::ui::SearchField::clearTapped, this, [this] {
        // The pending search is dropped first; otherwise its timer could still fire after the
        // clearing and send one more request. The full list is then asked for at once, without the
        // search delay.
        m_search->cancelPending();
        m_search->clearText();
        getStateMaster(QString());
    });
    connect(m_list, &QListWidget::itemClicked, this, &MasterDataCountryStateDialog::choose);
    core::ui::onSingleTap(close, this, [this] { closeDialog(); });

    setFocusProxy(m_search->edit());
    // Once the dialog stands on its route, so that what the request opens lies over it.
    QTimer::singleShot(0, this, [this] { getStateMaster(QString()); });
}

void MasterDataCountryStateDialog::setStateListener(MasterDataCountryStateDialogInterface *opener)
{
    m_opener = opener;
    // The interface is not a QObject itself, so the cast finds out whether the opener also is one.
    // If it is, the QPointer turns null when the opener is destroyed; m_openerIsObject remembers
    // that case, so that a null pointer can be told from an opener that never was a QObject.
    m_openerObject = dynamic_cast<QObject *>(opener);
    m_openerIsObject = m_openerObject != nullptr;
}

void MasterDataCountryStateDialog::open(QWidget *context, MasterDataCountryStateDialogInterface *opener)
{
    core::ui::showSafeDialog(context, new MasterDataCountryStateDialog(opener), false);
}

QSize MasterDataCountryStateDialog::sizeHint() const
{
    // 40 % of the window's width by 80 % of its height.
    if (const QWidget *p = parentWidget(); p && !p->size().isEmpty())
        return QSize(std::max(280, int(p->width() * 0.4)), std::max(240, int(p->height() * 0.8)));
    // Used while there is no parent, or one that has no size yet.
    return QSize(400, 520);
}

void MasterDataCountryStateDialog::refresh()
{
    getStateMaster(m_search->text());
}

void MasterDataCountryStateDialog::getStateMaster(const QString &searchText)
{
    GetCountryStatesRequestModel model;
    model.session = core::Session::fromPreferences();
    model.searchText = searchText;

    // Only the reply to the latest request changes the list: an older search that answers late
    // must not replace the rows of the newer one.
    const quint64 serial = ++m_serial;
    // With requests 1 and 2 under way, m_serial is 2, so reply 1 compares 1 with 2 and is ignored
    // whenever it arrives.
    const auto current = [this, serial] { return serial == m_serial; };

    core::Road<GetCountryStatesResponseModel> road;
    road.setLoading = [](bool) {};
    road.onSuccess = [this, current](const GetCountryStatesResponseModel &reply) {
        if (!current())
            return;
        m_loaded = true;
        // The rows and the list items are replaced together and in the same order, since choose()
        // uses an item's row number as the index into m_rows.
        m_rows = reply.rows;
        m_list->clear();
        for (const GetCountryStatesArrData &row : m_rows)
            m_list->addItem(row.name);
        rebuild();
    };
    // A refusal leaves the earlier rows in place, so the no-data text appears only if there were
    // none.
    road.onRefused = [this, current](const GetCountryStatesResponseModel &reply) {
        if (!current())
            return;
        m_loaded = true;
        rebuild();
        core::ui::showInformationDialog(this, reply.message);
    };
    road.onOtherStatus = [this, current](const GetCountryStatesResponseModel &) {
        if (!current())
            return;
        m_loaded = true;
        rebuild();
    };
    road.onSessionEnded = [this, current](const GetCountryStatesResponseModel &) {
        if (current())
            core::ui::gotoLoginPage(this);
    };
    // A failed request does not set m_loaded, so a first load that fails is not shown as an empty
    // result.
    road.onError = [this, current](const core::FetchDataException &e) {
        if (!current())
            return;
        core::Log::print(QStringLiteral("onGetCountryStatesError   ") + e.toString());
        core::ui::gotoErrorScreen(this);
    };
    core::send(this, core::Constant::usersEndpoint(), model.getMapData(), road);
}

void MasterDataCountryStateDialog::rebuild()
{
    // Before the first answer an empty list means only that nothing has arrived yet, so the text
    // stays hidden.
    m_noData->setVisible(m_loaded && m_rows.isEmpty());
}

void MasterDataCountryStateDialog::choose(QListWidgetItem *item)
{
    const int index = m_list->row(item);
    if (m_closing || index < 0 || index >= m_rows.size())
        return;
    // Set before the opener is called, so a second tap, or "Close", can no longer act on this
    // dialog.
    m_closing = true;
    // A copy, so the values stay valid even if the opener's callback leads to m_rows being
    // replaced.
    const GetCountryStatesArrData row = m_rows.at(index);
    // An opener that is not a QObject cannot be watched and is called as it stands, so it must
    // outlive the dialog.
    if (m_opener && (!m_openerIsObject || m_openerObject))
        m_opener->selectedValues(row.name, row.stateId);
    if (core::Navigator *nav = core::Navigator::of(this))
        nav->close(this, true);
}

void MasterDataCountryStateDialog::closeDialog()
{
    if (m_closing)
        return;
    m_closing = true;
    if (core::Navigator *nav = core::Navigator::of(this))
        nav->close(this, false);
}

} // namespace account

/*
 * One widget serves as two pickers, with kRows holding the texts and switches that differ and
 * m_kind deciding the request and the listener callback. Pages are requested through load, which
 * has either reply type converted to TagEntry rows so that m_list, marking and picking work the
 * same for both. After a reply, applied puts the mark back on the selected entry, and a
 * payment-mode reply also rebuilds the chips. A chip tap holds m_chipGate from the tap through the
 * delay and into the save, and a successful add reloads the list.
 */
#include "bookMasters/ChooseTagActivity.h"

#include "core/text/Characters.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/lists/FlowLayout.h"
#include "core/ui/lists/PickerFrame.h"
#include "core/ui/pages/SideDrawer.h"
#include "bookMasters/BookMasterModels.h"
#include "bookMasters/NameDialog.h"
#include "core/api/SaveRoad.h"
#include "core/app/Durations.h"
#include "core/nav/Navigator.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/dialogs/DialogCard.h"
#include "core/ui/theme/LookKinds.h"
#include "core/ui/lists/PickerScreen.h"
#include "core/ui/buttons/SingleTap.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantMap>
#include <memory>

namespace bookMasters {

namespace {

// What tells the two choosers apart.
struct Row
{
    TagKind kind;
    const char *screen;
    const char *title;
    const char *heading;
    const char *idKey; // the key of the id in the map the chooser closes with
    bool noDataText;   // the empty list shows the reply's message
    bool markTapped;   // a tapped row is marked before the chooser closes
};

// rowOf picks by position, so the category row must stay first and the payment-mode row second.
constexpr Row kRows[] = {
    {TagKind::Category, "ChooseCategoryActivity", "Choose Category", "Categories in this book", "categoryId", true,
     true},
    {TagKind::PaymentMode, "ChoosePaymentModesActivity", "Choose Payment Mode", "Payment Modes in this book",
     "paymentModeId", false, false},
};

const Row &rowOf(TagKind kind)
{
    return kind == TagKind::Category ? kRows[0] : kRows[1];
}

// A listing reply whose rows are read as chooser entries.
template <class Model, class Source, QString Source::*Id>
struct TagReply : Model
{
    // Hides the base member of the same name: code that reads rows from a TagReply gets TagEntry
    // values, while Model::rows still names the source rows.
    QList<TagEntry> rows;
    void fromMap(const QJsonObject &o)
    {
        // The base parse has to run first, since the loop below reads Model::rows; the clear keeps
        // a second parse into the same object from adding entries twice.
        Model::fromMap(o);
        rows.clear();
        // A category with categoryId "7" and name "Fuel" becomes the entry {"7", "Fuel"}; the
        // member pointer Id says which field is read as the id.
        for (const Source &r : std::as_const(Model::rows))
            rows.append({r.*Id, r.name});
    }
};

using CategoryReply =
    TagReply<GetCategoryListingResponseModel, GetCategoryListingArrData, &GetCategoryListingArrData::categoryId>;
using PaymentModeReply = TagReply<GetPaymentModesListingResponseModel, GetPaymentModesListingArrData,
                                  &GetPaymentModesListingArrData::paymentModeId>;

// The small dialog a chip add waits under.
QWidget *progressDialog()
{
    auto *dialog = new QWidget;
    dialog->setObjectName(QStringLiteral("chipProgress"));
    core::ui::setDialogKind(dialog, core::ui::DialogKind::Alert);
    auto *column = new QVBoxLayout(dialog);
    column->setContentsMargins(24, 20, 24, 20);
    auto *label = new QLabel(QStringLiteral("Creating new payment mode"), dialog);
    column->addWidget(label);
    auto *bar = new QProgressBar(dialog);
    // A minimum and maximum of 0 make QProgressBar show a busy indicator, as the wait has no
    // measured progress.
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    column->addWidget(bar);
    dialog->setMinimumWidth(320);
    return dialog;
}

} // namespace

ChooseTagActivity::ChooseTagActivity(TagKind kind, ChooseTagInterface listener, const QString &selectedId,
                                     const QString &bookMasterId, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_listener(std::move(listener))
    , m_selectedId(selectedId)
    , m_bookMasterId(bookMasterId)
    , m_list(core::ui::pickerFrame::kPageSize)
{
    const Row &row = rowOf(kind);
    core::ui::PickerScreen::Options options = core::ui::pickerFrame::pickerOptions(QString::fromLatin1(row.title));
    options.showSearch = false;
    options.showAvatar = false;
    options.showMark = true;
    options.markBeforeName = true;
    options.tapEndsSearch = true;
    options.singleTaps = true;
    m_frame = core::ui::pickerFrame::build(this, row.screen, options);
    // The quick actions with no caller tag; no control of the picker opens them.
    core::ui::addQuickActions(this, QString());
    auto *heading = new QLabel(QString::fromLatin1(row.heading), this);
    heading->setObjectName(QStringLiteral("heading"));
    core::ui::setTextKind(heading, core::ui::TextKind::Strong);
    heading->setContentsMargins(12, 8, 12, 0);
    m_frame->body()->insertWidget(0, heading);

    core::ui::pickerFrame::bindAdd(this, m_frame, row.screen, nullptr, [this] {
        const auto reload = boundTo<>(this, std::function<void()>([this] { addBackToRefresh(); }));
        bookMasters::open(this,
                          m_kind == TagKind::Category ? AddNewCategoryDialog(reload, m_bookMasterId)
                                                      : AddNewPaymentModeDialog(reload, m_bookMasterId));
    });
    connect(m_frame, &core::ui::PickerScreen::refreshRequested, this, [this] { load(m_list.reload(), false); });
    connect(m_frame, &core::ui::PickerScreen::endReached, this, [this] {
        // nextPage gives nothing when there is no page to ask for, and reaching the end then sends
        // no request.
        if (const auto next = m_list.nextPage())
            load(*next, true);
    });
    connect(m_frame, &core::ui::PickerScreen::rowTapped, this, &ChooseTagActivity::pick);
    load(m_list.reload(), true);
}

void ChooseTagActivity::load(const Request &request, bool showLoader)
{
    const core::Session session = core::Session::fromPreferences();
    if (m_kind == TagKind::Category) {
        GetCategoryListingRequestModel model;
        model.session = session;
        model.page = request.page;
        model.bookMasterId = m_bookMasterId;
        m_frame->requestPage<CategoryReply>(this, m_list, request, model.getMapData(), showLoader, &TagEntry::name,
                                            nullptr, [this](const CategoryReply &) { applied(); });
        return;
    }
    GetPaymentModesListingRequestModel model;
    model.session = session;
    model.page = request.page;
    model.bookMasterId = m_bookMasterId;
    m_frame->requestPage<PaymentModeReply>(this, m_list, request, model.getMapData(), showLoader, &TagEntry::name,
                                           nullptr, [this](const PaymentModeReply &m) {
                                               // Stored before showChips, whose footer is built
                                               // from m_suggestions; each payment-mode reply, later
                                               // pages included, replaces the set.
                                               m_suggestions = m.arrSuggesstionsData;
                                               showChips();
                                               applied();
                                           });
}

void ChooseTagActivity::applied()
{
    if (!rowOf(m_kind).noDataText)
        m_frame->setNoDataMessage(QString());
    int marked = -1;
    // An empty m_selectedId skips the search, so a row without an id cannot be taken for the
    // selection. With ids 4, 9 and 12 and 9 selected, marked becomes 1.
    for (int i = 0; i < rows().size() && !m_selectedId.isEmpty(); ++i) {
        if (rows().at(i).id == m_selectedId) {
            marked = i;
            break;
        }
    }
    // This is -1 when the selected entry is not among the loaded rows. It may be on a later page,
    // and the search runs over the whole list again after that page arrives.
    m_frame->setMarked(marked);
}

void ChooseTagActivity::pick(int index)
{
    if (index < 0 || index >= rows().size())
        return;
    const TagEntry row = rows().at(index);
    if (rowOf(m_kind).markTapped)
        m_frame->setMarked(index);
    if (m_kind == TagKind::Category) {
        if (m_listener.addBackTheValue)
            m_listener.addBackTheValue(row.name, row.id);
    } else if (m_listener.selectPaymentModeFromListing) {
        m_listener.selectPaymentModeFromListing(row.name, row.id);
    }
    core::Navigator::of(this)->close(
        this, QVariantMap{{QStringLiteral("name"), row.name}, {QString::fromLatin1(rowOf(m_kind).idKey), row.id}});
}

void ChooseTagActivity::addBackToRefresh()
{
    if (m_kind == TagKind::PaymentMode && m_listener.backToEditBookingPage)
        m_listener.backToEditBookingPage();
    load(m_list.reload(), true);
}

void ChooseTagActivity::showChips()
{
    // The suggestions wrap in rows under the rows, inside the list.
    m_frame->setFooter([this] {
        auto *chips = new QWidget;
        chips->setObjectName(QStringLiteral("chips"));
        auto *flow = new core::ui::FlowLayout(chips);
        flow->setContentsMargins(12, 8, 12, 80); // room for the add button
        for (int i = 0; i < m_suggestions.size(); ++i) {
            auto *b = core::ui::kindButton(core::ui::ButtonKind::Chip, core::buttonText(m_suggestions.at(i)),
                                           QStringLiteral("chip_%1").arg(i), chips);
            // The text is captured by value, because a later reply can replace m_suggestions while
            // this chip is still on the screen.
            core::ui::onSingleTap(b, this, [this, text = m_suggestions.at(i)] { chip(text); });
            flow->addWidget(b);
        }
        return chips;
    });
}

void ChooseTagActivity::chip(const QString &text)
{
    // Refuses a second chip while one is waiting or being saved. The gate is given back by the
    // dismissal below or, once the request is on its way, is in the hands of sendSave.
    if (!m_chipGate.tryEnter())
        return;
    QWidget *progress = progressDialog();
    // Dismissed before the wait is over: the add is called off.
    auto sent = std::make_shared<bool>(false);
    // The flag is shared because this callback and the timer both outlive chip. If the dialog
    // closes while it is still false, no request was made, so the gate must be freed here or the
    // chips would stay blocked.
    core::ui::showSafeDialog(this, progress, true, core::guarded(this, [this, sent](const QVariant &) {
                                 if (!*sent)
                                     m_chipGate.release();
                             }));
    // The dialog is the timer's context, so destroying it drops the pending call. The flag turns
    // true before the request goes out, which keeps a later closing of the dialog from releasing a
    // gate the save is still using.
    QTimer::singleShot(core::Durations::ms(chipDelay), progress, [this, text, progress, sent] {
        *sent = true;
        callAddPaymentModeApiCall(text, progress);
    });
}

void ChooseTagActivity::callAddPaymentModeApiCall(const QString &name, QWidget *progress)
{
    AddPaymentModeRequestModel model{core::Session::fromPreferences(), name, m_bookMasterId};
    core::sendSave<AddPaymentModeResponseModel>(this, model.getMapData(), m_chipGate, core::SaveLook::none(),
                                                [this, p = QPointer<QWidget>(progress)] {
                                                    // The dialog can go away while the request is
                                                    // running; once it is destroyed the QPointer is null
                                                    // and only the reload is left to do.
                                                    if (p)
                                                        core::Navigator::of(this)->close(p);
                                                    load(m_list.reload(), true);
                                                });
}

ChooseTagActivity *ChooseCategoryActivity(ChooseTagInterface listener, const QString &selectedId,
                                          const QString &bookMasterId)
{
    // No parent is passed, so the widget has no owner until the caller gives it one.
    return new ChooseTagActivity(TagKind::Category, std::move(listener), selectedId, bookMasterId);
}

ChooseTagActivity *ChoosePaymentModesActivity(ChooseTagInterface listener, const QString &selectedId,
                                              const QString &bookMasterId)
{
    return new ChooseTagActivity(TagKind::PaymentMode, std::move(listener), selectedId, bookMasterId);
}

} // namespace bookMasters

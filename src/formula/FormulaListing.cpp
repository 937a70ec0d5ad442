/*
 * Shows the formula cards of one kind and runs their add, open, delete and PDF actions. A constant
 * row per kind supplies the screen names, form builders and senders, so the widget itself seldom
 * branches on the kind. A page request goes from the listing helper through callList() to the
 * kind's sender, and the rows read from the reply are drawn by card(). Cards find their row by id,
 * since positions shift when rows are taken out. The listing's rights decide whether the add and
 * delete controls show, and they are tested again on use.
 */
#include "core/keyboard/NavigationStateManager.h"
#include "formula/FormulaListing.h"

#include "core/ui/theme/BoldFont.h"
#include "core/ui/theme/LookKinds.h"

#include "core/ui/theme/Theme.h"

#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/nav/ScreenRegistry.h"
#include "core/nav/UnitWarpingFormulaListingInterface.h"
#include "core/net/PdfDownload.h"
#include "core/ui/dialogs/NoInternetDialog.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/theme/BoldFont.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/dialogs/Notice.h"
#include "core/ui/pages/RoundedFrame.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/fields/ElidedLabel.h"
#include "core/ui/fields/ScrollingText.h"
#include "formula/RapierListingActivity.h"
#include "formula/UpdateFormulaActivity.h"
#include "screens/WarpingScreens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace formula {
using core::Navigator;
using core::ScreenRegistry;

namespace {

// Rows, Add and the delete icons each wait for their right granted ("0"). The empty text on one
// line; room under the last card of a tenth of the window's height, and never less than the
// floating add button and its margins, so that at the list's end the add button leaves the last
// card's actions free. The rows end short of the add button's column (and, on the dashboard's
// tab, of the info button above it), so that at rest neither covers a card's actions.
constexpr core::ui::ListingRow kRow{.pageSize = FormulaListing::pageSize,
                                    .emptyOneLine = true,
                                    .bottomShare = 0.10,
                                    .bottomSpace = core::ui::metric::roomUnderList(1)};

// These wrappers fix the kind at compile time: FormulaListingKind stores plain function pointers
// without a kind parameter, and a capturing lambda would not fit them.
template <FormulaKind K>
core::FormMap listOf(const core::Session &s, int page, const QString &searchText)
{
    return listForm(K, s, page, searchText);
}
template <FormulaKind K>
core::FormMap deleteOf(const core::Session &s, const QString &id)
{
    return deleteForm(K, s, id);
}
template <FormulaKind K>
core::FormMap pdfOf(const core::Session &s, const QString &id)
{
    return pdfForm(K, s, id);
}
template <FormulaKind K>
FormulaRow rowOf(const QJsonObject &o)
{
    return formulaRow(K, o);
}

// Fills the row by position, so the values must stand in the order of the struct's fields. The
// false near the end is singleTapCards; plainAdd keeps its default. DeleteReply is the model that
// the delete reply is read as.
template <FormulaKind K, class DeleteReply>
constexpr FormulaListingKind kindRow(const char *screen, const char *addMethod, const char *createScreen,
                                     const char *editScreen, const char *pdfFileName, bool reloadAfterDelete,
                                     bool singleTapIcons = false)
{
    return {K,
            screen,
            addMethod,
            createScreen,
            editScreen,
            pdfFileName,
            reloadAfterDelete,
            &listOf<K>,
            &deleteOf<K>,
            &listAs<FormulaListResponseModel>,
            &deleteAs<DeleteReply>,
            &pdfOf<K>,
            &pdfAs<GenerateGeneralMachinePdfResponseModel>,
            &rowOf<K>,
            false,
            singleTapIcons};
}

} // namespace

// The row returned lives until the program ends; FormulaListing relies on this, as it keeps a
// reference and no copy.
const FormulaListingKind &FormulaListingKind::of(FormulaKind kind)
{
    using K = FormulaKind;
    // Indexed by the kind's number, so the rows must follow the order of the enumerators from 0; a
    // kind inserted there needs its row at the same place.
    static const FormulaListingKind table[] = {
        kindRow<K::General, DeleteFormulaResponseModel>("FormulaListingActivity", "addGeneral", "CreateFormulaActivity",
                                                        "UpdateFormulaActivity", "", true),
        kindRow<K::Multiple, DeleteMultipleFormulaResponseModel>("MultipleFormulaListingActivity", "addMultiple",
                                                                 "MultipleFormulaActivity", "EditMultipleCostActivity",
                                                                 "Multiple Yarn Machine", false),
        kindRow<K::Warping, DeleteWarpingResponseModel>("WarpingFormulaListingActivity", "addRapier",
                                                        "CreateWarpingActivity", "EditWarpingActivity", "Warping", true,
                                                        true),
        kindRow<K::UnitWarping, DeleteWarpingResponseModel>(
            "UnitWarpingFormulaListingActivity", "", "CreateWarpingActivity", "EditWarpingActivity", "Warping", true),
    };
    // Rapier has no row in the table, so it is sorted out before the index is used.
    return kind == K::Rapier ? rapierListingKind() : table[int(kind)];
}

namespace {

// The name is more than a label: alsoShows finds the delete icons by it to show or hide them.
QToolButton *iconButton(const QString &icon, const QString &tip, const QString &name, QWidget *parent)
{
    auto *b = new core::ui::RoundedIconButton(core::ui::Colour::Teal, 6, 31, parent);
    b->setObjectName(name);
    core::ui::setIconButton(b, icon, core::ui::colour(core::ui::Colour::OnDark), tip, 20);
    return b;
}

constexpr core::ui::Tone kLabelInk = core::ui::Tone::ActionInk;
constexpr core::ui::Tone kValueInk = core::ui::Tone::Quiet;

// One text of a card ("<name>"): its label in dark blue and its value in grey.
QWidget *cardText(const CardText &t, const QString &name, QWidget *card)
{
    auto *cell = new QWidget(card);
    cell->setObjectName(name);
    if (t.look == CardText::Look::Heading) {
        auto *column = new QVBoxLayout(cell);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        const QList<QPair<QString, core::ui::Tone>> parts{{t.label, kLabelInk}, {t.value, kValueInk}};
        for (const auto &[text, ink] : parts) {
            auto *l = new core::ui::ElidedLabel(text, cell);
            // The values come from a reply; plain text keeps the label from reading an angle
            // bracket in them as formatting.
            l->setTextFormat(Qt::PlainText);
            l->setAlignment(Qt::AlignCenter);
            // Ignored keeps the text's own width out of the layout's minimum, so a long text is
            // shortened instead of widening the card.
            l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            core::ui::setTone(l, ink);
            column->addWidget(l);
        }
        return cell;
    }
    auto *line = new QHBoxLayout(cell);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    if (!t.label.isEmpty()) {
        // The label stands whole; the value takes the rest of the line.
        auto *label = new QLabel(t.label, cell);
        label->setTextFormat(Qt::PlainText);
        label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        core::ui::setTone(label, kLabelInk);
        line->addWidget(label, 0, Qt::AlignTop);
    }
    QLabel *value = nullptr;
    // The look decides what becomes of a value too long for its line: it wraps, scrolls or is
    // shortened. Title takes the last way too and differs only in font and ink.
    if (t.look == CardText::Look::Wraps) {
        value = new QLabel(t.value, cell);
        value->setWordWrap(true);
        value->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    } else if (t.look == CardText::Look::Scrolls) {
        value = new core::ui::ScrollingText(t.value, cell);
        value->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    } else {
        auto *oneLine = new core::ui::ElidedLabel(t.value, cell);
        // The value takes what the label leaves of the line.
        oneLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        value = oneLine;
    }
    value->setTextFormat(Qt::PlainText);
    if (t.look == CardText::Look::Title) {
        core::ui::setBoldFont(value);
        core::ui::setTone(value, kLabelInk);
    } else {
        core::ui::setTone(value, kValueInk);
    }
    // Stretch 1 against the label's 0 gives the value the remaining width; aligned to the top, the
    // label stays beside the first line of a wrapped value.
    line->addWidget(value, 1, Qt::AlignTop);
    return cell;
}

} // namespace

FormulaListing::FormulaListing(FormulaKind kind, const QString &searchText, QWidget *parent)
    : FormulaListing(FormulaListingKind::of(kind), searchText, parent)
{}

// The kind is held by reference and must outlive the widget, so pass a static row and not a
// temporary.
FormulaListing::FormulaListing(const FormulaListingKind &kind, const QString &searchText, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
{
    setObjectName(QLatin1String(m_kind.screen));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    const core::ui::ListingAdd add{QStringLiteral("add"), QStringLiteral("Add"),
                                   m_kind.plainAdd ? QColor() : core::ui::colour(core::ui::Colour::Pink)};
    m_listing = std::make_unique<core::ui::Listing<FormulaRow>>(
        this, kRow, &add, [this](const FormulaRow &row, int index) { return card(row, index); },
        [this](const Request &request) { callList(request); });
    m_listing->permission->setObjectName(QStringLiteral("permissionMessage"));
    m_listing->place(column);
    // Runs before alsoShows is set, so this first pass does not emit permissionsChanged().
    m_listing->showRights();
    // The delete icons follow the right.
    m_listing->alsoShows = [this](const core::Shown &shown) {
        // Cards already drawn are looked up by the name card() gave their icon; a position without
        // a widget is passed over.
        for (int i = 0; i < m_listing->list->rowCount(); ++i) {
            if (QWidget *row = m_listing->list->rowAt(i)) {
                if (auto *del = row->findChild<QToolButton *>(QStringLiteral("delete_") + QString::number(i)))
                    del->setVisible(shown.del);
            }
        }
        Q_EMIT permissionsChanged();
    };
    connect(m_listing->add, &QPushButton::clicked, this, &FormulaListing::addFormula);

    // An empty addMethod, as in the UnitWarping row, binds no shortcut; addFormula() tests the
    // same field to choose its way of opening.
    if (*m_kind.addMethod) {
        auto &keys = core::ScreenShortcutHandler::forScreen(m_kind.screen);
        keys.attach(this);
        keys.bind(m_kind.addMethod, this, [this] { addFormula(); });
    }

    // Each kind's page carries the quick actions with no caller tag (the unit warping listing
    // carries them on its own frame).
    if (m_kind.kind != FormulaKind::UnitWarping)
        core::ui::addQuickActions(this, QString());
    // The first page is asked for from the event loop, so the caller can first connect signals and
    // place the widget under the host that draws its loader. With this widget as context, the call
    // is dropped if the widget goes first.
    QTimer::singleShot(0, this, [this, searchText] { m_listing->reload(searchText); });
}

void FormulaListing::search(const QString &searchText)
{
    m_listing->reload(searchText, QString(), core::ui::PageOrigin::Search);
}

void FormulaListing::reload()
{
    // The text comes from the list's own state, so a reload after a save or a delete keeps the
    // filter.
    m_listing->reload(m_listing->paging().list().search());
}

std::function<void(bool)> FormulaListing::loader(bool quiet)
{
    // A function that does nothing is not the same as the empty one returned below: the road takes
    // an empty one as its default loader, so silence needs a real callable.
    if (quiet)
        return [](bool) {};
    // The hub's listings count their requests on the shared loader (the road's default).
    if (m_kind.kind != FormulaKind::UnitWarping)
        return {};
    // The host that holds this listing draws the loader; a page of its own shows none.
    QPointer<FormulaListing> self(this);
    return [self](bool on) {
        if (self)
            core::showHostLoader(self, on);
    };
}

// Fetches one page for the helper. The form is built from the session as stored at this moment;
// rights and message take their own way, through onSuccess to received().
void FormulaListing::callList(const Request &request)
{
    core::Road<core::ResponseEnvelope> road;
    road.setLoading = loader();
    road.onSuccess = [this](const core::ResponseEnvelope &m) { m_listing->received(m.arrPermissions, m.message); };
    const auto rowOf = m_kind.row;
    m_kind.sendList(
        m_listing->paging(), this, m_kind.list(core::Session::fromPreferences(), request.page, request.search), request,
        [rowOf](const core::ResponseEnvelope &m) {
            QList<FormulaRow> rows;
            rows.reserve(m.arrData.size());
            for (const QJsonObject &r : m.arrData)
                rows << rowOf(r);
            return rows;
        },
        road);
}

QWidget *FormulaListing::card(const FormulaRow &row, int index)
{
    const QString n = QString::number(index);
    // A tap (no drag) on the card outside its buttons opens the formula.
    auto *box = new core::ui::RoundedFrame(core::ui::Colour::Surface, core::ui::Colour::CardBorder,
                                           core::ui::metric::kCardRadius);
    box->setObjectName(QStringLiteral("card_") + n);
    core::ui::setTone(box, kValueInk);
    auto *outer = new QVBoxLayout;
    auto *frameLayout = new QVBoxLayout(box);
    frameLayout->setContentsMargins(14, 10, 14, 10);
    frameLayout->addLayout(outer);
    // The card's row by its id, wherever it stands now; -1 once it is gone.
    const QString id = row.id;
    // Looked up at each tap because positions shift. With rows A, B and C at 0, 1 and 2, taking
    // out A moves C to 1: its card finds 1 by the id, where a kept index of 2 would be out of
    // range.
    auto indexOf = [this, id] {
        for (int i = 0; i < rows().size(); ++i)
            if (rows().at(i).id == id)
                return i;
        return -1;
    };
    std::function<void()> open = [this, indexOf] { openRow(indexOf()); };
    core::ui::onTap(box, m_kind.singleTapCards ? core::ui::singleTaps(box, this, std::move(open)) : std::move(open));
    // Counts over the whole card, not per line, so names stay unique: on card 3 of a general
    // formula the name is line_3_0, the machine RPM line_3_1 and the sale rate line_3_2.
    int at = 0;
    for (const QList<CardText> &line : row.lines()) {
        // One text across the card, or two side by side, half each.
        auto *texts = new QHBoxLayout;
        texts->setSpacing(12);
        for (const CardText &t : line)
            texts->addWidget(cardText(t, QStringLiteral("line_%1_%2").arg(index).arg(at++), box), 1);
        outer->addLayout(texts);
    }
    auto *actions = new QHBoxLayout;
    actions->addStretch(1);
    QToolButton *pdf =
        iconButton(QStringLiteral("picture_as_pdf"), QStringLiteral("PDF"), QStringLiteral("pdf_") + n, box);
    QToolButton *del =
        iconButton(QStringLiteral("delete"), QStringLiteral("Delete"), QStringLiteral("delete_") + n, box);
    actions->addWidget(pdf);
    actions->addWidget(del);
    outer->addLayout(actions);
    // Sets the icon for a card built after the rights are known; alsoShows covers the cards that
    // stand when the rights change.
    del->setVisible(m_listing->shown().del);
    core::ui::onClick(pdf, this, m_kind.singleTapIcons, [this, indexOf] { requestPdf(indexOf()); });
    core::ui::onClick(del, this, m_kind.singleTapIcons, [this, indexOf] { askDelete(indexOf()); });
    auto *wrap = new QWidget;
    auto *wrapLayout = new QVBoxLayout(wrap);
    wrapLayout->setContentsMargins(12, 6, 12, 6);
    wrapLayout->addWidget(box);
    return wrap;
}

// Tests the right itself, because the shortcut leads here without the button, which may be hidden.
void FormulaListing::addFormula()
{
    if (!m_listing->shown().add)
        return;
    const QString screen = QLatin1String(m_kind.createScreen);
    auto build = [screen] { return ScreenRegistry::build(screen, QStringLiteral("Formula")); };
    auto closed = core::guarded(this, [this](const QVariant &v) {
        m_opening = false;
        if (v.toBool()) {
            Q_EMIT saved();
            reload();
        }
    });
    if (!*m_kind.addMethod) {
        // The warping unit's listing has no guard of its own: one opening at a time.
        Navigator *nav = Navigator::of(this);
        if (m_opening || !nav)
            return;
        // Set before the push, so a second click during the opening is turned away; the closing
        // callback clears it.
        m_opening = true;
        nav->push(build(), closed);
        return;
    }
    core::ScreenShortcutHandler &keys = core::ScreenShortcutHandler::forScreen(m_kind.screen);
    // A string_view need not end in a null, so its length is passed along. A kind with an
    // addMethod needs at least one binding in its shortcut table row, as the first is read here.
    const std::string_view action = keys.row().bindings[0].action;
    keys.guard().pushAndWait(QString::fromUtf8(action.data(), qsizetype(action.size())), this, build, closed);
}

// A card hands over -1 once its row is gone; the range test stops it, and m_opening stops a second
// tap while a screen is open.
void FormulaListing::openRow(int index)
{
    if (index < 0 || index >= rows().size() || m_opening)
        return;
    // Checked before a screen is built, since without a navigator nothing would take it over.
    Navigator *nav = Navigator::of(this);
    if (!nav)
        return;
    const FormulaRow row = rows().at(index);
    QWidget *screen = nullptr;
    if (m_kind.kind == FormulaKind::General) {
        // The general edit screen gets the loaded rows as a whole plus the index of the tapped
        // one, so this list must keep the order and length of rows().
        QList<GetHomeArrData> all;
        for (const FormulaRow &r : rows())
            all << GetHomeArrData::fromMap(r.raw);
        screen = new UpdateFormulaActivity(row.id, all, index, m_listing->rights.row.editPermission);
    } else if (isWarping()) {
        screen =
            ScreenRegistry::build(QLatin1String(m_kind.editScreen), QStringLiteral("Warping Formula"),
                                  screens::EditWarpingArgs{row.id, m_listing->rights, row.orderId(), row.orderNo()});
    } else {
        screen = ScreenRegistry::build(QLatin1String(m_kind.editScreen), QStringLiteral("Formula"),
                                       EditFormulaArgs{row.id, m_listing->rights});
    }
    m_opening = true;
    const bool warping = isWarping();
    nav->push(screen, core::guarded(this, [this, warping](const QVariant &v) {
                  m_opening = false;
                  // The warping edit screen's back arrow asks for the page again as well.
                  if (v.toBool() || warping) {
                      // A warping screen left without a save reloads the page but emits no
                      // saved(), so listeners hear of real saves only.
                      if (v.toBool())
                          Q_EMIT saved();
                      reload();
                  }
              }));
}

// Only asks; the delete itself waits for the dialog's answer. The right is read again here, as it
// can be withdrawn after the icon was drawn.
void FormulaListing::askDelete(int index)
{
    if (index < 0 || index >= rows().size() || !m_listing->shown().del)
        return;
    const QString id = rows().at(index).id;
    core::ui::ConfirmationDialog *dialog = nullptr;
    switch (m_kind.kind) {
    case FormulaKind::General:
        dialog = formula::DeleteCostFormulaDialog(this, id, index);
        break;
    case FormulaKind::Multiple:
        dialog = formula::DeleteMultipleFormulaDialog(this, id, index);
        break;
    case FormulaKind::Rapier:
        dialog = formula::DeleteRapierDialog(this, id, index);
        break;
    default:
        dialog = formula::DeleteWarpingFormulaDialog(this, id, index);
        break;
    }
    // Held in a QPointer, so it turns null when the dialog is deleted and deleteRecord() then
    // closes nothing.
    m_confirm = dialog;
    core::ui::showSafeDialog(this, dialog, true);
}

// Goes by the id and ignores the index, which may be stale if the list changed while the dialog
// stood open. The dialog is closed once the request is handed over, without looking at its
// outcome.
void FormulaListing::deleteRecord(int, const QString &id)
{
    deleteRow(id);
    if (m_confirm)
        m_confirm->closeConfirmed();
}

void FormulaListing::deleteWarpingFormula(int index, const QString &id)
{
    deleteRecord(index, id);
}

std::function<void()> FormulaListing::offlineAsksNothing()
{
    // The dialog's retry only redraws the listing: the delete or the PDF is asked for again
    // from its card, and no page is asked for.
    QPointer<FormulaListing> self(this);
    return [self] {
        if (self)
            core::ui::noInternetDialogNew(self, [self] {
                // Tested a second time, because the listing may go while the dialog is open.
                if (self)
                    self->update();
            });
    };
}

// The row stays in place until the reply reports success, so a refused or failed delete leaves the
// list as it was.
void FormulaListing::deleteRow(const QString &id)
{
    core::Road<core::ResponseEnvelope> road;
    road.setLoading = loader();
    road.onSuccess = [this, id](const core::ResponseEnvelope &) {
        // The row with that id goes, wherever it stands now.
        m_listing->paging().removeRows([&id](const FormulaRow &r) { return r.id == id; });
        // The row is already out for each kind; General then fetches page 0 again, while Multiple
        // keeps its loaded pages and place.
        if (m_kind.reloadAfterDelete)
            reload();
    };
    road.onOffline = offlineAsksNothing();
    m_kind.sendRemove(this, m_kind.remove(core::Session::fromPreferences(), id), road);
}

void FormulaListing::requestPdf(int index)
{
    if (index < 0 || index >= rows().size())
        return;
    core::ui::Notice::show(this, QStringLiteral("Download Status"), QStringLiteral("Downloading PDF..."), true);
    core::Road<GenerateGeneralMachinePdfResponseModel> road;
    const bool warping = isWarping();
    // The warping listings show the notice only.
    road.setLoading = loader(warping);
    road.onSuccess = [this](const GenerateGeneralMachinePdfResponseModel &m) {
        // With an empty file name, as for General, the address opens in the browser; Multiple
        // downloads it under the name "Multiple Yarn Machine".
        if (!*m_kind.pdfFileName)
            core::PdfDownload::openInBrowser(m.pdfURL);
        else
            core::PdfDownload::downloadAndOpen(this, m.pdfURL, QLatin1String(m_kind.pdfFileName));
    };
    road.onOffline = offlineAsksNothing();
    m_kind.sendPdf(this, m_kind.pdf(core::Session::fromPreferences(), rows().at(index).id), road);
}

} // namespace formula

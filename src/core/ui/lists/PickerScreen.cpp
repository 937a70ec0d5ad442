/*
 * Builds every widget of the picker frame once, in the constructor, and afterwards only fills,
 * shows or hides them. Names, rights, the received mark and the Add handler come in through
 * setters that end in updateVisibility(), which asks shown() what the rights allow and rebuilds
 * the rows only where they no longer match. Rows are made on demand from closures over a row
 * index, and their taps travel back by that index to the frame's signals. Presses and moves that a
 * row ignores reach an event filter on the list's viewport, which turns a drag from the top into a
 * refresh.
 */
#include "core/text/Characters.h"
#include "core/ui/theme/LookKinds.h"
#include "core/ui/theme/BoldFont.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/lists/PickerScreen.h"

#include "core/api/ListReload.h"
#include "core/app/Durations.h"
#include "core/api/Logger.h"
#include "core/keyboard/NavigationStateManager.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/dialogs/ShowInformation.h"
#include "core/ui/fields/ElidedLabel.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/pages/LoaderController.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/theme/LookProperty.h"
#include "core/ui/buttons/FloatingButtons.h"
#include "core/ui/fields/SearchField.h"
#include "core/ui/pages/TopBar.h"
#include "core/ui/pages/RoundedFrame.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/pages/PageFrame.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace core::ui {

namespace {

// A row of the list: the whole row is the tap target of a pick; its icons have taps of their own.
class PickerRow : public QFrame
{
public:
    // The order of adding is the order on screen: mark (if before the name), content, edit,
    // delete, mark (if after). `pulled` points at the frame's own flag and is read later, at the
    // release, so it must outlive the row.
    PickerRow(int index, const QString &name, const QString &detail, const PickerScreen::Options &options, bool edit,
              bool del, const PickerScreen::RowTaps &taps, const bool *pulled, QWidget *parent)
        : QFrame(parent)
        , m_index(index)
        , m_pulled(pulled)
        , m_tap([tap = taps.row, index] { tap(index); })
    {
        setObjectName(QStringLiteral("row_%1").arg(index));
        // The list's divider parts the rows; a frame of their own would draw a second line.
        setFrameShape(QFrame::NoFrame);
        setCursor(Qt::PointingHandCursor);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(10, 6, 10, 6);
        const bool mark = options.showMark;
        if (mark && options.markBeforeName)
            addMark(row, index);
        // Own content replaces the badge as well as the name and detail. Its stretch of 1 takes
        // the spare width, which keeps the icons at the right edge.
        if (options.rowContent) {
            row->addWidget(options.rowContent(index, this), 1);
        } else if (options.showAvatar) {
            auto *badge =
                new ui::RoundBadge(firstCharacter(name), core::ui::Colour::Teal, core::ui::Colour::OnDark, 32, this);
            badge->setObjectName(QStringLiteral("badge_%1").arg(index));
            ui::setBoldFont(badge);
            ui::addBadge(row, badge);
        }
        if (!options.rowContent) {
            // The name from the service: on its line, cut with an ellipsis where the row is narrower.
            auto *label = new ElidedLabel(name, this);
            label->setObjectName(QStringLiteral("rowName_%1").arg(index));
            if (options.semiBoldNames) {
                QFont semiBold = label->font();
                semiBold.setWeight(QFont::DemiBold);
                label->setFont(semiBold);
            }
            // One widget or layout must carry the stretch: the label when it stands alone, the
            // column when a detail line goes under it.
            if (detail.isEmpty()) {
                row->addWidget(label, 1);
            } else {
                auto *texts = new QVBoxLayout;
                texts->setSpacing(2);
                texts->addWidget(label);
                auto *under = new QLabel(detail, this);
                under->setObjectName(QStringLiteral("rowDetail_%1").arg(index));
                ui::setTone(under, ui::Tone::Hint);
                texts->addWidget(under);
                row->addLayout(texts, 1);
            }
        }
        // The edit and delete icons: "edit" or "delete" with the row's index, its tap passed on
        // to the frame's signal of that name.
        const auto addIcon = [&](const QString &name, Colour ink, const QString &tip,
                                 const std::function<void(int)> &tap, void (PickerScreen::*signal)(int)) {
            auto *b = new QToolButton(this);
            b->setObjectName(QStringLiteral("%1_%2").arg(name).arg(index));
            b->setAutoRaise(true);
            setIconButton(b, name, ui::colour(ink), tip, 20);
            // `tap` is a reference parameter, but capturing it by value copies the function, so
            // the connection does not depend on the constructor's arguments.
            connect(b, &QToolButton::clicked, this, [tap, index] { tap(index); });
            notePassedOn(b, QMetaMethod::fromSignal(&QToolButton::clicked), taps.frame,
                         QMetaMethod::fromSignal(signal));
            row->addWidget(b);
        };
        if (edit)
            addIcon(QStringLiteral("edit"), Colour::Teal, QStringLiteral("Edit"), taps.edit, &PickerScreen::editTapped);
        if (del)
            addIcon(QStringLiteral("delete"), Colour::Error, QStringLiteral("Delete"), taps.del,
                    &PickerScreen::deleteTapped);
        if (mark && !options.markBeforeName)
            addMark(row, index);
        // Gives the mark its first icon. It has to follow both addMark() places, since setMarked()
        // finds the label by its object name.
        if (mark)
            setMarked(false);
    }

    void addMark(QHBoxLayout *row, int index)
    {
        auto *m = new QLabel(this);
        m->setObjectName(QStringLiteral("mark_%1").arg(index));
        // Clicks on the mark fall through to the row, so tapping it picks the row like any other
        // spot.
        m->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(m);
    }

    // Without the mark label (Options::showMark off) this does nothing, tint included, so callers
    // need not ask whether rows have marks.
    void setMarked(bool on)
    {
        if (auto *m = findChild<QLabel *>(QStringLiteral("mark_%1").arg(m_index))) {
            setIconLabel(m, on ? QStringLiteral("radio_button_checked") : QStringLiteral("radio_button_unchecked"),
                         ui::colour(ui::Colour::Teal), 20);
            m->setProperty("marked", on);
            // The marked row is tinted (the theme's marked row).
            ui::setLookProperty(this, "markedRow", on);
        }
    }

protected:
    // Press and move are ignored after the tracker has seen them, so that they travel up to the
    // viewport, where the frame's eventFilter() measures a pull. Accepted here, they would stop at
    // the row and a drag begun on a row could not refresh.
    void mousePressEvent(QMouseEvent *event) override
    {
        m_taps.press(event);
        event->ignore();
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        m_taps.move(event);
        event->ignore();
    }
    // The row gets the release before the viewport does, so the flag still tells about this drag;
    // the filter clears it once the ignored event arrives there.
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // The end of a pull on the list is no tap on the row it ended on.
        if (m_taps.release(event, this) && !*m_pulled)
            m_tap();
        else
            event->ignore();
    }

public:
    int index() const { return m_index; }

private:
    // The index in the screen's list of names, not the place among the rows drawn: the two differ
    // once nameless rows are left out.
    int m_index;
    const bool *m_pulled;
    std::function<void()> m_tap;
    TapTracker m_taps;
};

// How far the list must be pulled down from its top to refresh.
constexpr int kPullDistance = 60;
// The search bar fades in as it opens.
constexpr int kSearchFade = 500;

} // namespace

// Keeps its own copy of the options, because rows are built and visibility is judged long after
// the caller's object may be gone.
PickerScreen::PickerScreen(const Options &options, QWidget *parent)
    : QWidget(parent)
    , m_options(options)
{
    QVBoxLayout *column = pageColumn(this);

    auto *bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("topBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    if (options.areaBar) {
        setBarKind(bar, BarKind::Band);
    } else {
        ui::setFamily(bar, ui::Colour::Teal);
        setBarKind(bar, BarKind::Curved);
        if (options.barShare > 0)
            followWindowHeight(bar, options.barShare);
    }
    auto *barRow = new QHBoxLayout(bar);
    m_barRow = barRow;
    auto *back = new QToolButton(bar);
    if (options.closeIcon) {
        back->setObjectName(QStringLiteral("close"));
        setIconButton(back, QStringLiteral("assets/images/cross.png"), ui::colour(ui::Colour::OnDark),
                      QStringLiteral("Close"), ui::metric::kBackArrow);
    } else {
        setUpBackArrow(back);
    }
    back->setAutoRaise(true);
    barRow->addWidget(back);
    m_title = new QLabel(options.title, bar);
    m_title->setObjectName(QStringLiteral("title"));
    if (options.titleCentred)
        keepTitleCentred(m_title, bar);
    // The title takes the spare width, so whatever is added to this row later (the search icon,
    // Cancel, a screen's own controls) lands at the right end.
    barRow->addWidget(m_title, 1);
    column->addWidget(bar);
    onClick(back, this, options.singleTaps || options.singleTapBackAndClear, [this] { Q_EMIT backTapped(); });

    // The search field stands on the page, in the room it keeps around itself.
    auto *searchRow = new QWidget(this);
    searchRow->setObjectName(QStringLiteral("searchRow"));
    auto *searchLine = new QHBoxLayout(searchRow);
    searchLine->setContentsMargins(0, 0, 0, 0);
    m_search = new SearchField(options.searchDelayMs, searchRow);
    m_search->setEnterKeepsFocus(options.enterKeepsFocus);
    searchLine->addWidget(m_search);
    column->addWidget(searchRow);
    // updateVisibility() does not touch this row when showSearch is off, so this line is what
    // keeps it hidden there.
    searchRow->setVisible(options.showSearch && !options.searchBehindIcon);
    if (options.searchBehindIcon) {
        m_searchButton = new QToolButton(bar);
        m_searchButton->setObjectName(QStringLiteral("searchButton"));
        m_searchButton->setAutoRaise(true);
        setIconButton(m_searchButton, QStringLiteral("search"), ui::colour(ui::Colour::OnDark),
                      QStringLiteral("Search"));
        barRow->addWidget(m_searchButton);
        m_cancelSearch =
            ui::kindButton(ui::ButtonKind::Text, QStringLiteral("Cancel"), QStringLiteral("cancelSearch"), bar);
        barRow->addWidget(m_cancelSearch);
        connect(m_searchButton, &QToolButton::clicked, this, &PickerScreen::toggleSearch);
        connect(m_cancelSearch, &QPushButton::clicked, this, [this] { closeSearch(true); });
    }

    // The list, alone in its column; the no-data and permission texts stand at its top.
    m_body = new QVBoxLayout;
    m_body->setContentsMargins(0, 0, 0, 0);
    m_body->setSpacing(0);
    m_view = new PagedListView(this);
    // Room for the Add button over the last row: 15 % of the window, 80 px at least.
    m_view->setBottomSpace(80);
    m_view->setBottomShare(0.15);
    m_view->setPullEnabled(options.pullToRefresh);
    // With the viewport's own background left unpainted, the card behind the list shows through.
    if (options.onCard)
        m_view->scrollArea()->viewport()->setAutoFillBackground(false);
    m_body->addWidget(m_view, 1);
    column->addLayout(m_body, 1);
    QWidget *port = m_view->scrollArea()->viewport();
    // Both messages are children of the viewport and belong to no layout; placeMessages() gives
    // them their geometry, and the event filter installed below repeats it on each resize.
    m_noData = new ElidedLabel(port);
    m_noData->setObjectName(QStringLiteral("noDataText"));
    m_noData->setAlignment(Qt::AlignCenter);
    m_noData->setOneLine(options.noDataOneLine);
    m_permission = new QLabel(port);
    m_permission->setObjectName(QStringLiteral("permissionText"));
    m_permission->setAlignment(Qt::AlignCenter);
    m_permission->setWordWrap(true);
    port->installEventFilter(this);
    connect(m_view, &PagedListView::endReached, this, &PickerScreen::endReached);
    connect(m_view, &PagedListView::refreshRequested, this, &PickerScreen::refreshRequested);
    // Only the user's scrolling counts: rows built or measured move the bar too.
    QScrollBar *scrollBar = m_view->scrollArea()->verticalScrollBar();
    // Qt emits actionTriggered after moving sliderPosition() but before value() follows, so the
    // position is what to compare: with a maximum of 400, a step from 360 to the end reads
    // position 400 while value() is still 360. The check for a maximum above 0 leaves out a list
    // too short to scroll, where 0 would equal 0.
    connect(scrollBar, &QScrollBar::actionTriggered, this, [scrollBar, this] {
        if (scrollBar->maximum() > 0 && scrollBar->sliderPosition() == scrollBar->maximum())
            Q_EMIT scrolledToEnd();
    });

    m_add = new QPushButton(icon(QStringLiteral("add"), ui::colour(ui::Colour::OnDark)), QString(), this);
    m_add->setObjectName(QStringLiteral("addButton"));
    if (options.roundAdd) {
        ui::setButtonKind(m_add, ui::ButtonKind::RoundAdd);
        m_add->setIconSize(QSize(28, 28));
    } else {
        ui::setButtonKind(m_add, ui::ButtonKind::Pill);
    }
    ui::floatAtFoot(m_add);
    onClick(m_add, this, options.singleTaps, [this] {
        if (m_onAdd)
            m_onAdd();
    });
    // The taps of the rows and of their icons, by the row's index. With single taps only, each
    // kind is counted by the frame, not by the row: a reply that builds the rows again while a tap
    // waits out the double-tap time does not lose the tap with the row it was on.
    const auto rowTaps = [this, single = options.singleTaps](void (PickerScreen::*signal)(int)) {
        std::function<void(int)> emit = [this, signal](int index) { Q_EMIT(this->*signal)(index); };
        return single ? singleTapsByIndex(this, std::move(emit)) : emit;
    };
    // The order is that of RowTaps' fields: row, edit, del, frame. The three functions have one
    // type, so swapping two still compiles and would send an edit tap to deleteTapped().
    m_rowTaps = {rowTaps(&PickerScreen::rowTapped), rowTaps(&PickerScreen::editTapped),
                 rowTaps(&PickerScreen::deleteTapped), this};
    if (options.singleTaps || options.singleTapBackAndClear)
        m_search->takeSingleTapsOnly();

    ui::loaderOver(this)->followSharedLoader();
    // The first run reaches the search field, both messages and the Add button, so it must stay
    // below the creation of them all.
    updateVisibility();
    // The list loads again as after a pull when the lists are asked to (a save in doubt).
    connect(&ListReload::instance(), &ListReload::requested, this, &PickerScreen::refreshRequested);

    if (options.requests.enabled) {
        connect(m_search, &SearchField::searchSettled, this, [this](const QString &text) {
            m_search->setClearVisible(!text.isEmpty());
            Q_EMIT listWanted(true, text);
        });
        connect(m_search, &SearchField::clearTapped, this, [this] {
            const Options::ListRequests &r = m_options.requests;
            m_search->setClearVisible(false);
            // The signal goes out while the field still holds the old text. A listener must use
            // the text it is handed, not read the field.
            Q_EMIT listWanted(r.clearShowsLoader, r.clearedSearch);
            m_search->clearText();
            if (r.clearFocus == Options::ClearFocus::Drops)
                m_search->edit()->clearFocus();
            else if (r.clearFocus == Options::ClearFocus::InField)
                m_search->edit()->setFocus(Qt::OtherFocusReason);
        });
        // refreshRequested() is also what ListReload triggers, so a requested reload and a pull
        // end in the same listWanted() without the loader.
        connect(this, &PickerScreen::refreshRequested, this,
                [this] { Q_EMIT listWanted(false, m_options.requests.refreshSearch); });
    }
}

// Rights go in before the names, so the new rows are built with the right icons. The received mark
// comes last, so that on a first reply the no-data text is judged with the names already in place.
void PickerScreen::applyList(const QStringList &names, const QList<PermissionArrData> &permissions,
                             const QString &message)
{
    setNoDataMessage(message);
    takeRights(permissions);
    setRows(names);
    setReceived(true);
}

// Works on a copy of the rights held, so a reply that brings no permission row leaves them as they
// were, and the change goes through setRights() to refresh the view.
void PickerScreen::takeRights(const QList<PermissionArrData> &permissions)
{
    if (!m_options.rights.fromReplies)
        return;
    Permissions rights = m_rights;
    rights.apply(permissions);
    setRights(rights);
}

// Rows and rights stay as they are. The received mark is set first, so the list behind the dialog
// already counts as answered.
void PickerScreen::refuseList(const QString &message)
{
    setReceived(true);
    ui::showInformationDialog(this, message);
}

void PickerScreen::setRows(const QStringList &names, const QStringList &details)
{
    showRows(names, details, Placing::Keep);
}

// Adds rows without touching the shown ones when the new lists merely continue the old. Showing
// [A, B] and given [A, B, C, D], `before` is 2, the first two match and only C and D are made;
// given [A, X, C], the rows are rebuilt. The size checks stand before first(), which may not be
// asked for more than the list holds.
void PickerScreen::showRows(const QStringList &names, const QStringList &details, Placing placing)
{
    // Must be read before m_names is replaced below; it is also the index of the first added row.
    const qsizetype before = m_names.size();
    // Added under the rows shown only where those stay as they are.
    const bool appends = placing == Placing::Append && names.size() >= before && details.size() >= m_details.size() &&
        names.first(before) == m_names && details.first(m_details.size()) == m_details;
    m_names = names;
    m_details = details;
    const Shown rights = shown();
    // Appending also needs the rows on screen to be there and to carry the icons the rights now
    // call for. A footer rules it out, since it stands last and new rows would land under it. The
    // fallback for an append keeps the reader's place.
    if (appends && !m_footer && m_rowsShown && rights.rows && m_editShown == rights.edit && m_deleteShown == rights.del)
        m_view->appendItems(rowItems(int(before)));
    else
        rebuildRows(placing == Placing::FromTop ? Placing::FromTop : Placing::Keep);
    updateVisibility();
}

void PickerScreen::setRights(const Permissions &rights)
{
    m_rights = rights;
    updateVisibility();
}

void PickerScreen::setReceived(bool received)
{
    m_received = received;
    updateVisibility();
}

// Changes the text only; the label's height follows at the next placeMessages(), from
// updateVisibility() or a resize. Hence applyList() sets it before the rows.
void PickerScreen::setNoDataMessage(const QString &text)
{
    m_noData->setFullText(text);
}

void PickerScreen::setPermissionMessage(const QString &text)
{
    m_permission->setText(text);
}

// The round button has no room for text, so its caption serves as tool tip and accessible name. An
// empty caption or an empty handler keeps the button hidden, see addShown().
void PickerScreen::setAdd(const QString &caption, std::function<void()> handler)
{
    m_addCaption = caption;
    if (m_options.roundAdd) {
        m_add->setToolTip(caption);
        m_add->setAccessibleName(caption);
    } else {
        m_add->setText(caption);
    }
    m_onAdd = std::move(handler);
    updateVisibility();
}

// Worked out anew at each call, whereas m_rowsShown, m_editShown and m_deleteShown remember what
// the built rows were made with. Nameless rows count here even when they are not drawn, so a list
// of one such row is not empty.
Shown PickerScreen::shown() const
{
    return m_rights.shown(m_options.rights, m_received, m_names.isEmpty());
}

bool PickerScreen::addShown() const
{
    return m_onAdd && !m_addCaption.isEmpty() && shown().add;
}

// Only rows already built can be changed here; one built later takes its mark from m_marked in
// rowItems(), so the index must be stored as well. With -1 no row matches and every built mark is
// emptied.
void PickerScreen::setMarked(int index)
{
    m_marked = index;
    for (int item : m_view->builtRows()) {
        if (QWidget *box = m_view->rowAt(item)) {
            if (auto *row = box->findChild<PickerRow *>())
                row->setMarked(row->index() == index);
        }
    }
}

// A shortcut is not stopped by a hidden button, so the condition that hides it is checked here
// again.
void PickerScreen::runAdd(std::string_view screen, const QString &action, const std::function<void()> &open) const
{
    if (addShown())
        ScreenShortcutHandler::forScreen(screen).guard().runAtOnce(action, open);
}

void PickerScreen::refreshList()
{
    m_view->pullToRefresh();
}

// The field is shown before it is given the focus, since a hidden widget cannot hold it. The open
// state lives in m_searchOpen alone, and updateVisibility() derives the icon, Cancel and title
// from it.
void PickerScreen::toggleSearch()
{
    if (!m_options.searchBehindIcon)
        return;
    if (m_searchOpen) {
        closeSearch(false);
        return;
    }
    m_searchOpen = true;
    updateVisibility();
    auto *fade = new QGraphicsOpacityEffect(m_search);
    m_search->setGraphicsEffect(fade);
    auto *anim = new QPropertyAnimation(fade, "opacity", m_search);
    anim->setDuration(Durations::ms(kSearchFade));
    anim->setEasingCurve(QEasingCurve::InCubic);
    anim->setStartValue(0.0);
    anim->setEndValue(1.0);
    // Removing the effect also deletes it, as the widget owns its effect; the field is then
    // painted directly again.
    connect(anim, &QPropertyAnimation::finished, m_search, [search = m_search] { search->setGraphicsEffect(nullptr); });
    anim->start(QAbstractAnimation::DeleteWhenStopped);
    m_search->edit()->setFocus(Qt::OtherFocusReason);
}

// `cancel` separates the two ways out: toggleSearch() passes false and leaves text and rows alone,
// the Cancel button passes true and resets both the field and, with Options::requests, the list.
void PickerScreen::closeSearch(bool cancel)
{
    m_searchOpen = false;
    updateVisibility();
    if (!cancel) {
        Log::print(QStringLiteral("nothingHappened"));
        return;
    }
    // Cancel: the whole list again, and an empty field that no longer edits.
    m_search->cancelPending();
    m_search->setClearVisible(false);
    // The pending search was dropped above, so it cannot fire after this request and narrow the
    // list again. The text comes from the options because the field is emptied only afterwards.
    if (m_options.requests.enabled)
        Q_EMIT listWanted(true, m_options.requests.clearedSearch);
    m_search->clearText();
    m_search->edit()->clearFocus();
}

// Makes items for the names from `from` to the end. A skipped nameless row still uses up its
// index: [A, "", C] gives items 0 and 2, and a tap on C reports 2.
QList<ListItem> PickerScreen::rowItems(int from)
{
    QList<ListItem> items;
    items.reserve(m_names.size() - from);
    for (int i = from; i < m_names.size(); ++i) {
        if (m_options.hideNamelessRows && m_names.at(i).isEmpty())
            continue;
        // The closure runs when the view needs the row and reads names, details and icon flags at
        // that moment, so those must be up to date before items are handed over. value() yields an
        // empty detail past the end of a shorter list, while at() needs a valid index.
        items.append({[this, i] {
                          auto *box = new QWidget;
                          auto *margins = new QVBoxLayout(box);
                          margins->setContentsMargins(12, 3, 12, 3);
                          auto *row = new PickerRow(i, m_names.at(i), m_details.value(i), m_options,
                                                    m_options.editIcons && m_editShown,
                                                    m_options.deleteIcons && m_deleteShown, m_rowTaps, &m_pulled, box);
                          row->setMarked(i == m_marked);
                          margins->addWidget(row);
                          return box;
                      },
                      QString(), i});
    }
    return items;
}

void PickerScreen::rebuildRows(Placing placing)
{
    const Shown rights = shown();
    // Stored before the items go to the view, because the row closures read the icon flags. They
    // also let updateVisibility() see that nothing has changed and skip a second rebuild.
    m_rowsShown = rights.rows;
    m_editShown = rights.edit;
    m_deleteShown = rights.del;
    QList<ListItem> items = m_rowsShown ? rowItems(0) : QList<ListItem>();
    // Added even when the rights hide the rows. Its -1 cannot be mistaken for a row's index.
    if (m_footer)
        items.append({m_footer, QString(), -1});
    m_view->setItems(std::move(items),
                     placing == Placing::FromTop ? PagedListView::Keep::Nothing : PagedListView::Keep::Place);
}

// Rebuilds at once, so the panel appears without waiting for new rows; an empty function takes it
// away again.
void PickerScreen::setFooter(std::function<QWidget *()> make)
{
    m_footer = std::move(make);
    rebuildRows(Placing::Keep);
}

// Brings the widgets in line with the rights. Differing edit or delete rights matter only while
// rows show, so a list without rows is not rebuilt for them. rebuildRows() does not call back
// here, so there is no loop.
void PickerScreen::updateVisibility()
{
    const Shown rights = shown();
    if (rights.rows != m_rowsShown || (rights.rows && (rights.edit != m_editShown || rights.del != m_deleteShown)))
        rebuildRows(Placing::Keep);
    m_noData->setVisible(rights.noData);
    m_permission->setVisible(rights.permissionMessage);
    // Has to follow the two setVisible() calls, since hidden messages get no room.
    placeMessages();
    if (m_options.showSearch) {
        const bool open = !m_options.searchBehindIcon || m_searchOpen;
        // The row around the field shows and hides with it.
        m_search->parentWidget()->setVisible(rights.search && open);
        // Open and allowed, Cancel takes the place of icon and title. If the search right goes
        // while the bar is open, field, icon and Cancel all hide and the title returns, but
        // m_searchOpen stays true, so the bar is open again when the right comes back.
        if (m_options.searchBehindIcon) {
            m_searchButton->setVisible(rights.search && !m_searchOpen);
            m_cancelSearch->setVisible(rights.search && m_searchOpen);
            m_title->setVisible(!(rights.search && m_searchOpen));
        }
    }
    m_add->setVisible(addShown());
}

// In a viewport 300 wide each text gets 276, from x 12. If the first is 20 high at y 8, the second
// starts at 36; with the first hidden, the second moves up to 8.
void PickerScreen::placeMessages()
{
    // At the top of the list, one under the other.
    const int width = m_view->scrollArea()->viewport()->width();
    int top = 8;
    for (QLabel *label : {static_cast<QLabel *>(m_noData), m_permission}) {
        // isHidden() rather than !isVisible(): before the window is first shown no child is
        // visible, yet the messages must be placed already.
        if (label->isHidden())
            continue;
        // heightForWidth() is -1 where a widget has no such height to give; the size hint then
        // sets the height.
        const int height = std::max(label->heightForWidth(width - 24), label->sizeHint().height());
        label->setGeometry(12, top, width - 24, height);
        top += height + 8;
    }
}

// Watches without consuming: the base call returns false, so the viewport still handles each event
// itself.
bool PickerScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_view->scrollArea()->viewport())
        return QWidget::eventFilter(watched, event);
    // The list itself takes the wheel turned up at its top as a pull; a drag is one here.
    const QScrollBar *bar = m_view->scrollArea()->verticalScrollBar();
    const bool atTop = bar->value() == bar->minimum();
    switch (event->type()) {
    case QEvent::Resize:
        placeMessages();
        break;
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        m_pulled = false;
        // A drag that starts further down the list is plain scrolling, so only a left press at the
        // top records a start. A list too short to scroll is at its top throughout.
        if (mouse->button() == Qt::LeftButton && atTop)
            m_pullFrom = mouse->globalPosition().y();
        break;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // m_pulled allows one refresh per drag. Pressed at y 200, a move to 240 does nothing, 260
        // reaches the 60 needed and refreshes, and 300 is ignored. Global coordinates keep the
        // distance independent of the row under the pointer.
        if (m_pullFrom && !m_pulled && m_options.pullToRefresh &&
            mouse->globalPosition().y() - *m_pullFrom >= kPullDistance) {
            m_pulled = true;
            refreshList();
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        // Both parts of the drag's state end here, after the row under the pointer has had its
        // look at m_pulled.
        m_pullFrom.reset();
        m_pulled = false;
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Receives the presses that no child accepted, so a click on a control does not end the editing
// through this path.
void PickerScreen::mousePressEvent(QMouseEvent *event)
{
    if (m_options.tapEndsSearch)
        m_search->edit()->clearFocus();
    QWidget::mousePressEvent(event);
}

} // namespace core::ui

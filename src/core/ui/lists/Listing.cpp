/*
 * Builds the parts a listing shares and switches them by the rights its replies bring. The frame's
 * constructor makes the widgets and `place` puts them in the column; a reply passed to `received`
 * updates the rights and shows the parts again. The search field and the filter screen keep no
 * criteria in the frame: they report a change, and the caller's `reload` asks for the rows.
 */
#include "core/ui/lists/Listing.h"

#include "core/keyboard/NavigationStateManager.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/pages/PageFrame.h"
#include "core/ui/buttons/FloatingButtons.h"
#include "core/ui/fields/SearchField.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/pages/TopBar.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace core::ui {

int floatingColumn()
{
    return metric::kRoundAddSize + kFootMargin;
}

QVBoxLayout *listingPage(QWidget *screen, const QString &title)
{
    whitePage(screen);
    QVBoxLayout *column = pageColumn(screen);
    column->addWidget(core::ui::topBar(title, screen, true));
    return column;
}

core::ui::ListItem listingFootRoom(const QWidget *screen)
{
    // The height is fixed at the call: a 300 px screen gives 80, a 900 px one 180 with the key
    // "space:180". A new height means a new key, so a list keeping its widgets by key builds a
    // fresh spacer.
    const int space = std::max(80, screen->height() / 5);
    return {[space] {
                auto *w = new QWidget;
                w->setFixedHeight(space);
                return w;
            },
            QStringLiteral("space:%1").arg(space)};
}

ListingAdd pushedListingAdd()
{
    return {QStringLiteral("add"), QStringLiteral("Add"), colour(Colour::Action)};
}

ListingFrame::ListingFrame(QWidget *screen, const ListingRow &row, const ListingAdd *addButton)
    : m_screen(screen)
    , m_row(row)
{
    list = new core::ui::PagedListView(screen);
    list->setEmptyTextOneLine(row.emptyOneLine);
    // Zero leaves the list's own value. With both set the list takes the larger: a 0.20 share of a
    // 900 px window is 180 px, which outweighs a bottomSpace of 100.
    if (row.bottomShare > 0)
        list->setBottomShare(row.bottomShare);
    if (row.bottomSpace > 0)
        list->setBottomSpace(row.bottomSpace);
    if (row.floating)
        list->setFloatingRoom(floatingColumn());
    permission = new QLabel(core::AppPreferences::getPermissionMsg(), screen);
    permission->setObjectName(QStringLiteral("permissionText"));
    permission->setAlignment(Qt::AlignCenter);
    permission->setWordWrap(true);
    if (addButton)
        add = roundAddButton(screen, addButton->icon, addButton->toolTip, addButton->fill);
}

ListingFrame::~ListingFrame() = default;

void ListingFrame::keepClearOf(QWidget *floating) const
{
    // Its width as the theme dresses it, and its margin from the list's edge.
    floating->ensurePolished();
    // This replaces the room set before rather than adding to it, so of several calls the last one
    // counts.
    list->setFloatingRoom(std::max(floatingColumn(), floating->sizeHint().width() + kFootMargin));
}

void ListingFrame::place(QVBoxLayout *column) const
{
    column->addWidget(list, 1);
    column->addWidget(permission, 1);
}

void ListingFrame::showRights() const
{
    const core::Shown s = shown();
    list->setVisible(s.rows);
    permission->setVisible(s.permissionMessage);
    if (add)
        add->setVisible(s.add);
    // Runs last, so it can still change the visibility set above.
    if (alsoShows)
        alsoShows(s);
}

void ListingFrame::received(const QList<core::PermissionArrData> &rows, const QString &message)
{
    // The rights go in first, since showRights works from them.
    rights.apply(rows);
    if (m_row.emptyFromReply)
        list->setEmptyText(message);
    showRights();
}

void ListingFrame::openFilter(const std::function<QWidget *()> &build, FilterAnswered answered,
                              std::function<void()> reload, core::NavigationStateManager *guard) const
{
    // Applying or clearing closes the screen with {json, applied}; its back arrow with true.
    auto closed = [answered = std::move(answered), reload = std::move(reload)](const QVariant &v) {
        // A map reaches `answered` before `reload`, so the new filter can be stored first. A plain
        // true only reloads; false or an empty answer does neither.
        if (v.typeId() == QMetaType::QVariantMap) {
            const QVariantMap answer = v.toMap();
            answered(answer.value(QStringLiteral("json")).toString(), answer.value(QStringLiteral("applied")).toBool());
        } else if (!v.toBool()) {
            return;
        }
        reload();
    };
    if (guard) {
        guard->pushAndWait(QStringLiteral("filter"), m_screen, build, std::move(closed));
        return;
    }
    // The filter screen is built only once a navigator is found to take it.
    if (core::Navigator *nav = core::Navigator::of(m_screen))
        nav->push(build(), core::guarded(m_screen, std::move(closed)));
}

core::ui::SearchField *listingSearch(QWidget *parent, const ListingSearch &how, std::function<void()> reload)
{
    auto *field = new core::ui::SearchField(how.delayMs, parent);
    field->setObjectName(QLatin1String(how.name));
    QObject::connect(field, &core::ui::SearchField::searchSettled, field, [field, reload](const QString &text) {
        field->setClearVisible(!text.isEmpty());
        reload();
    });
    QObject::connect(field, &core::ui::SearchField::clearTapped, field, [field, how, reload] {
        field->setClearVisible(false);
        if (how.clearCancelsPending)
            field->cancelPending();
        field->clearText();
        if (how.afterClear == ListingSearch::AfterClear::Drops)
            field->edit()->clearFocus();
        else if (how.afterClear == ListingSearch::AfterClear::Takes)
            field->edit()->setFocus();
        // Asks at once instead of waiting out the settle delay, and only after the field has been
        // emptied.
        reload();
    });
    return field;
}

} // namespace core::ui

/*
 * Shows the books of one privacy as a paged list from which they can be opened, edited, deleted
 * and created. The constructor gives the listing two callbacks: one builds the card of a book, the
 * other turns a page request into a server call whose rows go back to the listing. A saved dialog,
 * or an entries screen that returns true, loads page 0 again without a search, while a successful
 * delete only takes its row out. m_confirm ties the row menu to deleteRecord: it is set when the
 * question is shown and must still be set when the answer comes.
 */
#include "books/BookMasterListing.h"
#include "core/ui/theme/LookKinds.h"

#include "core/ui/pages/RoundedFrame.h"
#include "core/ui/pages/EntryCards.h"
#include "core/ui/pages/EntryLabels.h"
#include "core/ui/pages/EntryScreen.h"
#include "core/ui/pages/PageFrame.h"
#include "books/CreateBookDialog.h"
#include "books/BookEntriesListing.h"
#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/nav/BoundCallback.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/text/DateText.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/dialogs/ConfirmationDialog.h"
#include "books/BookConfirmations.h"
#include "core/ui/buttons/TapCard.h"
#include "core/ui/theme/Theme.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace books {

namespace {
constexpr int kPageSize = 5;

// Used both to ask for the list and to create a book, so a book created on the Personal tab is
// sent with the same "2" that its list asks for.
QString privacyText(Privacy p)
{
    return p == Privacy::Personal ? QStringLiteral("2") : QStringLiteral("1");
}
} // namespace

// The user id is read once here and ownBook compares with that copy for the widget's whole life.
// The listing has to be built before the first load, which goes through m_listing.
BookMasterListing::BookMasterListing(Privacy privacy, const QString &source, QWidget *parent)
    : QWidget(parent)
    , m_privacy(privacy)
    , m_userId(core::AppPreferences::getUserId())
{
    setObjectName(privacy == Privacy::Personal ? QStringLiteral("PrivateBookMasterActivity")
                                               : QStringLiteral("PublicBookMasterListingActivity"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // Rows, Add and the row menu's entries only once granted; Add also needs viewing. Room under
    // the last book for the buttons floating over the list, so that they cover none of it: the
    // add button, and on the dashboard's tab its info button above it.
    const int floating = source == QLatin1String("Quick") ? 1 : 2;
    // "Quick" reserves room for one floating button, and any other source, an empty one included,
    // for two.
    const core::ui::ListingRow listingRow{.pageSize = kPageSize,
                                          .bottomSpace = core::ui::metric::roomUnderList(floating)};
    const core::ui::ListingAdd add{QStringLiteral("add"), QStringLiteral("Create New Book"),
                                   core::ui::colour(core::ui::Colour::Teal)};
    // Both callbacks capture `this` unguarded. The listing is held by a unique_ptr of this widget,
    // so it goes when the widget goes.
    m_listing = std::make_unique<Listing>(
        this, listingRow, &add, [this](const GetBooksArrData &b, int i) { return row(b, i); },
        [this](const Listing::Request &request) { callGetBookListingApiFunction(request); });
    m_listing->place(column);
    m_listing->showRights();
    connect(m_listing->add, &QPushButton::clicked, this, &BookMasterListing::openCreate);
    loadFromFirstPage(true, QString());
}

BookMasterListing *PublicBookMasterListingActivity(const QString &source)
{
    return new BookMasterListing(Privacy::Group, source);
}

BookMasterListing *PrivateBookMasterActivity(const QString &source)
{
    return new BookMasterListing(Privacy::Personal, source);
}

// The text given replaces the earlier search, so a caller that wants to keep a search must pass it
// again; backToRefresh passes none and so ends it.
void BookMasterListing::loadFromFirstPage(bool showLoader, const QString &searchText)
{
    // Without the loader, as a pull asks.
    m_listing->reload(searchText, QString(), showLoader ? core::ui::PageOrigin::Search : core::ui::PageOrigin::Pull);
}

// Page and search text come from the request and not from members, and the same request is handed
// to send, so the listing can tell which load a reply belongs to. The session is read from the
// preferences for each page.
void BookMasterListing::callGetBookListingApiFunction(const Listing::Request &request)
{
    GetBookListingRequestModel model{core::Session::fromPreferences(), request.page, request.search,
                                     privacyText(m_privacy)};
    m_listing->send<GetBooksListingResponseModel>(request, model.getMapData(),
                                                  [](const GetBooksListingResponseModel &m) { return m.rows; });
}

// On the personal tab the book's user id is not looked at. On the group tab, with user "17" signed
// in, a book of user "23" is not own and gets neither Edit nor Delete, whatever the rights say.
bool BookMasterListing::ownBook(const GetBooksArrData &book) const
{
    return m_privacy == Privacy::Personal || book.userId == m_userId;
}

// The rights are read while the card is built, so a card keeps the menu it was built with until
// the row is built again. The index goes into the object names, which therefore tell the position
// and not the book.
QWidget *BookMasterListing::row(const GetBooksArrData &book, int index)
{
    const QString n = QString::number(index);
    auto *card = core::ui::entry::tapCard(QStringLiteral("book_") + n, core::ui::Colour::Surface);
    auto *line = new QHBoxLayout;
    card->grid()->addLayout(line, 0, 0);
    core::ui::addBadge(line, core::ui::entry::letterMark(book.name, card));
    auto *texts = new QVBoxLayout;
    QLabel *name = core::ui::entry::label(book.name, QStringLiteral("bookName_") + n, card,
                                          core::ui::entry::LabelLook{.weight = QFont::Bold});
    name->setWordWrap(true);
    const QString ago = core::DateText::timeAgoSinceDate(book.createdOn);
    QLabel *created = core::ui::entry::label(QStringLiteral("Created on ") + ago, QStringLiteral("createdOn_") + n,
                                             card, core::ui::entry::LabelLook{.tone = core::ui::Tone::Hint});
    texts->addWidget(name);
    texts->addWidget(created);
    // The stretch gives the spare width to the texts, which keeps the total and the menu button at
    // the right edge.
    line->addLayout(texts, 1);
    QLabel *total =
        core::ui::entry::label(book.bookTotal, QStringLiteral("bookTotal_") + n, card,
                               core::ui::entry::LabelLook{.tone = core::ui::Tone::TealInk, .weight = QFont::Bold});
    line->addWidget(total);

    const bool own = ownBook(book);
    const core::Shown shown = m_listing->shown();
    const bool edit = own && shown.edit;
    const bool del = own && shown.del;
    auto *menuButton = new QToolButton(card);
    menuButton->setObjectName(QStringLiteral("rowMenu_") + n);
    menuButton->setToolTip(QStringLiteral("More"));
    menuButton->setIcon(core::ui::entry::moreIcon());
    menuButton->setAutoRaise(true);
    menuButton->setFixedSize(28, 28);
    menuButton->setPopupMode(QToolButton::InstantPopup);
    // The three dots alone, without the menu's arrow.
    menuButton->setProperty("rowMenu", true);
    if (edit || del) {
        // QToolButton::setMenu does not take ownership, so the button is made the parent and the
        // menu is deleted with it.
        auto *menu = new QMenu(menuButton);
        menu->setObjectName(QStringLiteral("bookMenu_") + n);
        if (edit) {
            QAction *a = menu->addAction(core::ui::icon(QStringLiteral("edit")), QStringLiteral("Edit"));
            a->setObjectName(QStringLiteral("editBook_") + n);
            // The book is captured by value, because the reference is only good for this call and
            // a reload may replace the rows before the action is chosen. The privacy argument
            // stays empty here: an update request carries none.
            connect(a, &QAction::triggered, this, [this, book] {
                openCreateBookDialog(
                    this,
                    new CreateBookDialog(core::boundTo<>(this, std::function<void()>([this] { backToRefresh(); })),
                                         QStringLiteral("edit"), book.bookMasterId, book.name, QString(),
                                         book.showOnHome));
            });
        }
        if (del) {
            QAction *a = menu->addAction(core::ui::icon(QStringLiteral("delete")), QStringLiteral("Delete Book"));
            a->setObjectName(QStringLiteral("deleteBook_") + n);
            connect(a, &QAction::triggered, this, [this, id = book.bookMasterId, index] {
                // One question at a time: while a confirmation exists, another Delete does
                // nothing. The QPointer turns null by itself when the dialog is destroyed, which
                // opens the way again.
                if (m_confirm)
                    return;
                m_confirm = books::DeleteBookDialog(this, id, index);
                core::ui::showSafeDialog(this, m_confirm, true);
            });
        }
        menuButton->setMenu(menu);
    } else {
        // The place stays, the button does not show.
        auto policy = menuButton->sizePolicy();
        // A hidden widget normally gives up its room in the layout; the total of a row without a
        // menu would then move right, out of line with the other rows.
        policy.setRetainSizeWhenHidden(true);
        menuButton->setSizePolicy(policy);
        menuButton->hide();
    }
    line->addWidget(menuButton);
    connect(card, &core::ui::TapCard::tapped, this, [this, book] { openEntries(book); });
    return card;
}

void BookMasterListing::openEntries(const GetBooksArrData &book)
{
    // The guarded pointer covers a list destroyed before the entries screen answers. An invalid
    // QVariant reads as false, so closing without a result leaves the list as it is.
    core::Navigator::of(this)->push(new BookEntriesListing(book.bookMasterId, book.name),
                                    [self = QPointer<BookMasterListing>(this)](const QVariant &v) {
                                        if (self && v.toBool())
                                            self->loadFromFirstPage(true, QString());
                                    });
}

void BookMasterListing::openCreate()
{
    // The right is checked again at the click, since it can have changed after the button was
    // connected.
    if (!m_listing->shown().add)
        return;
    openCreateBookDialog(this,
                         new CreateBookDialog(core::boundTo<>(this, std::function<void()>([this] { backToRefresh(); })),
                                              QStringLiteral("create"), QString(), QString(), privacyText(m_privacy),
                                              QString()));
}

// The answer of the confirmation. The index is ignored because rows may have moved since the card
// was built; the id decides. m_confirm is cleared before the request goes out, so a second answer
// from the same dialog finds it null and sends nothing.
void BookMasterListing::deleteRecord(int, const QString &id)
{
    if (!m_confirm)
        return;
    m_confirm->closeConfirmed();
    m_confirm = nullptr;
    callDeleteMasterBook(id);
}

void BookMasterListing::callDeleteMasterBook(const QString &bookMasterId)
{
    core::Road<DeleteMasterBookResponseModel> road;
    // The row goes only on success, so a failed delete leaves it in the list. The id is copied
    // into the closure because the reply comes after the parameter's reference has ended; the
    // inner predicate may hold a reference, as it is used within the removeRows call.
    road.onSuccess = [this, bookMasterId](const DeleteMasterBookResponseModel &) {
        m_listing->paging().removeRows(
            [&bookMasterId](const GetBooksArrData &b) { return b.bookMasterId == bookMasterId; });
    };
    core::send<DeleteMasterBookResponseModel>(
        this, core::Constant::usersEndpoint(),
        DeleteMasterBookRequestModel{core::Session::fromPreferences(), bookMasterId}.getMapData(), road);
}

} // namespace books

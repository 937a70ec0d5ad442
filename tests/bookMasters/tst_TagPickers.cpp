/*
 * Runs the category, payment-mode and amount-unit pickers, their add dialogs and the suggestion
 * chips against a fake server, checking requests, callbacks and timing. Kind holds the names in
 * which categories and payment modes differ, so one test body serves both through a TagKind
 * column. The callbacks built by listener write into calls, which init empties before each test.
 * openChooser returns after the first listing has loaded, so a next page or a reload is request 2.
 * Controls act once the double-tap time has passed, so tests that tap twice in earnest wait it out
 * in between.
 */
#include "support/ScreenFixture.h"

#include "bookMasters/AmountUnitListingActivity.h"
#include "bookMasters/ChooseSerialNumberActivity.h"
#include "bookMasters/ChooseTagActivity.h"
#include "bookMasters/NameDialog.h"
#include "core/app/Durations.h"
#include "core/ui/fields/ErrorField.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/lists/PickerScreen.h"
#include "support/SingleTapCheck.h"

#include <QApplication>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

using namespace bookMasters;

namespace {

// idKey names the id field, which differs between the kinds. tags(key, 2, 10) gives ids 11 and 12,
// so a second page can be told from the first ten rows.
QJsonArray tags(const char *idKey, int count, int from = 0)
{
    QJsonArray rows;
    for (int i = from; i < from + count; ++i)
        rows.append(QJsonObject{{idKey, i + 1}, {"name", QStringLiteral("Tag %1").arg(i + 1)}, {"is_default", "0"}});
    return rows;
}

// The suggestions key is left out when there are none. Its spelling has to stay as it is, because
// the chips are read from the reply under that name.
QJsonObject reply(const QJsonArray &rows, const QJsonArray &suggestions = {})
{
    QJsonObject o{{"status", 1}, {"message", "Nothing here"}, {"arrData", rows}};
    if (!suggestions.isEmpty())
        o.insert("arrSuggesstionsData", suggestions);
    return o;
}

// What the two kinds differ in on the wire: the operation that lists, the one that adds, and the
// key of the id, used both in the rows and in the map a picker closes with.
struct Kind
{
    TagKind kind;
    const char *list;
    const char *add;
    const char *idKey;
};

const Kind kCategory{TagKind::Category, "getCategoryListing", "addCategory", "categoryId"};
const Kind kPayment{TagKind::PaymentMode, "getPaymentModesListing", "addPaymentMode", "paymentModeId"};

// Tells whether a widget of a given object name has been shown since the watch began: a dialog
// that comes and goes between two looks of a QTRY is still seen.
class ShownWatch : public QObject
{
public:
    // The filter sits on the application, so it also sees widgets that don't exist yet. It notes
    // nothing from before its creation and so has to be made before the tap that opens the dialog.
    // Qt takes the filter off when this object is destroyed.
    explicit ShownWatch(QString name)
        : m_name(std::move(name))
    {
        qApp->installEventFilter(this);
    }
    bool seen() const { return m_seen; }

protected:
    // Returns false so that the event goes on to its widget; true would swallow it. The name is
    // compared at the moment of the event, so a widget has to have its object name before it is
    // shown.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == m_name)
            m_seen = true;
        return false;
    }

private:
    QString m_name;
    bool m_seen = false;
};

} // namespace

// Lets a TagKind travel in a QVariant, which the test tables need for their kind column. The macro
// has to stand outside any namespace, hence the full name.
Q_DECLARE_METATYPE(bookMasters::TagKind)

// The category, payment-mode and amount-unit pickers and their add dialogs.
class tst_TagPickers : public QObject
{
    Q_OBJECT
    ScreenFixture f;
    // What the screens called back, in order: a word for the callback, then name and id. The entry
    // redraw stands alone.
    QStringList calls;

    // Each callback writes its own word first, so a test sees which one was called and not just
    // with what values.
    ChooseTagInterface listener()
    {
        ChooseTagInterface l;
        l.addBackTheValue = [this](const QString &n, const QString &id) { calls << "category" << n << id; };
        l.selectPaymentModeFromListing = [this](const QString &n, const QString &id) { calls << "payment" << n << id; };
        l.backToEditBookingPage = [this] { calls << "redraw"; };
        l.backToCashInForAmountUnit = [this](const QString &n, const QString &id) { calls << "unit" << n << id; };
        return l;
    }

    // Returns a reference to one of two constants that live as long as the program, so callers may
    // keep it. A kind other than Category counts as a payment mode.
    const Kind &kindOf(TagKind k) { return k == TagKind::Category ? kCategory : kPayment; }

    // selected is the id of the row to mark. The fixed 7 comes back in the requests as
    // book_master_id.
    QPointer<ChooseTagActivity> openChooser(TagKind k, const QJsonObject &first, const QString &selected = QString())
    {
        f.fake->reply("users", kindOf(k).list, first);
        auto *c = new ChooseTagActivity(k, listener(), selected, "7");
        f.nav->push(c);
        // The lambdas take the empty return of a failing macro, which this function, having a
        // return type, could not hold.
        [&] { QVERIFY(f.fake->waitForRequest(kindOf(k).list)); }();
        [&] { QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading()); }();
        return c;
    }

    // The controls of these screens act once the double-tap time has passed after a tap.
    static void waitPastDoubleTap()
    {
        // The pause is the behaviour: a tap acts only once the double-tap time has passed.
        QTest::qWait(core::Durations::ms(QApplication::doubleClickInterval()) + 5);
        // Handles what is still queued when the wait ends, so that the effect of the tap is there
        // on return.
        QCoreApplication::processEvents();
    }
    // Reaching the end is what asks for the next page. The range is worked out by a layout that
    // follows the resize, hence the wait for a maximum above 0.
    static void scrollToEnd(QWidget *screen)
    {
        // A short window, so that ten rows scroll.
        screen->window()->resize(800, 300);
        core::Navigator::of(screen)->resize(800, 300);
        QScrollBar *bar = screen->findChild<QScrollArea *>()->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(f.start());
        calls.clear();
    }
    void cleanup() { f.stop(); }

    // Both kinds send the same eleven fields, but in a different order. The lists are compared in
    // order, so each kind needs its own.
    void listingFields_data()
    {
        QTest::addColumn<TagKind>("kind");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("category") << TagKind::Category
                                  << QStringList{"option",       "userId",         "deviceType", "deviceId",
                                                 "sessionToken", "company_id",     "page",       "searchText",
                                                 "report",       "book_master_id", "unit_id"};
        QTest::newRow("payment mode") << TagKind::PaymentMode
                                      << QStringList{"deviceType",   "deviceId",       "option",     "userId",
                                                     "sessionToken", "page",           "company_id", "searchText",
                                                     "report",       "book_master_id", "unit_id"};
    }
    void listingFields()
    {
        QFETCH(TagKind, kind);
        QFETCH(QStringList, keys);
        openChooser(kind, reply(tags(kindOf(kind).idKey, 2)));
        const auto r = f.fake->last(kindOf(kind).list);
        QCOMPARE(r.keys(), keys);
        QCOMPARE(r.value("report"), QStringLiteral("0"));
        QCOMPARE(r.value("book_master_id"), QStringLiteral("7"));
        QCOMPARE(r.value("page"), QStringLiteral("0"));
    }

    // Rows past the first page are reached: later pages are appended.
    void pagesAppend_data()
    {
        QTest::addColumn<TagKind>("kind");
        QTest::newRow("category") << TagKind::Category;
        QTest::newRow("payment mode") << TagKind::PaymentMode;
    }
    // Ten rows make a full page, so the end of the list asks for page 1. Its two rows are added to
    // the ten, which gives 12, with id 12 at index 11.
    void pagesAppend()
    {
        QFETCH(TagKind, kind);
        const Kind &k = kindOf(kind);
        auto c = openChooser(kind, reply(tags(k.idKey, 10)));
        QTRY_COMPARE(c->rows().size(), 10);
        f.fake->reply("users", k.list, reply(tags(k.idKey, 2, 10)));
        scrollToEnd(c);
        QVERIFY(f.fake->waitForRequest(k.list, 2));
        QCOMPARE(f.fake->last(k.list).value("page"), QStringLiteral("1"));
        QTRY_COMPARE(c->rows().size(), 12);
        QCOMPARE(c->rows().at(11).id, QStringLiteral("12"));
    }

    void selectedRowIsMarkedAndATapAnswers_data()
    {
        QTest::addColumn<TagKind>("kind");
        QTest::addColumn<QString>("call");
        QTest::newRow("category") << TagKind::Category << "category";
        QTest::newRow("payment mode") << TagKind::PaymentMode << "payment";
    }
    // Ids start at 1, so the selected id 2 is the row at index 1. The tap goes to another row,
    // index 2, so the answer, Tag 3 with id 3, can't be the old selection handed back.
    void selectedRowIsMarkedAndATapAnswers()
    {
        QFETCH(TagKind, kind);
        QFETCH(QString, call);
        const Kind &k = kindOf(kind);
        QVariant closed;
        f.fake->reply("users", k.list, reply(tags(k.idKey, 3)));
        auto *c = new ChooseTagActivity(kind, listener(), "2", "7");
        f.nav->push(c, [&closed](const QVariant &v) { closed = v; });
        QTRY_VERIFY(f.find<QWidget>("mark_2"));
        QVERIFY(f.find<QWidget>("mark_1")->property("marked").toBool());
        QVERIFY(!f.find<QWidget>("mark_0")->property("marked").toBool());
        // The round mark stands before the name.
        QWidget *mark = f.find<QWidget>("mark_1");
        QWidget *name = f.find<QWidget>("rowName_1");
        // Both edges are mapped to the screen to make them comparable: the right edge of the mark
        // may not pass the left edge of the name.
        QVERIFY(mark->mapTo(c, QPoint(mark->width(), 0)).x() <= name->mapTo(c, QPoint(0, 0)).x());
        ScreenFixture::click(f.find<QWidget>("rowName_2"));
        QTRY_COMPARE(calls, (QStringList{call, "Tag 3", "3"}));
        QTRY_VERIFY(closed.isValid());
        // The result uses the same key as the rows, categoryId or paymentModeId.
        QCOMPARE(closed.toMap().value(k.idKey).toString(), QStringLiteral("3"));
    }

    // Both kinds get the same reply without rows. The category picker shows its message, while the
    // payment mode picker has the text there but leaves it empty.
    void emptyListText_data()
    {
        QTest::addColumn<TagKind>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("category shows the message") << TagKind::Category << "Nothing here";
        QTest::newRow("payment mode shows none") << TagKind::PaymentMode << "";
    }
    void emptyListText()
    {
        QFETCH(TagKind, kind);
        QFETCH(QString, text);
        openChooser(kind, reply({}));
        QTRY_COMPARE(f.find<QLabel>("noDataText")->text(), text);
    }

    void dialogAddReloadsAndRedrawsThePaymentOpener_data()
    {
        QTest::addColumn<TagKind>("kind");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("category") << TagKind::Category << QStringList{};
        QTest::newRow("payment mode") << TagKind::PaymentMode << QStringList{"redraw"};
    }
    // Adding a payment mode calls backToEditBookingPage, adding a category doesn't, so redraw is
    // expected for one kind and nothing for the other. Enter is pressed twice and must send one
    // add, with the blanks around Fuel taken off.
    void dialogAddReloadsAndRedrawsThePaymentOpener()
    {
        QFETCH(TagKind, kind);
        QFETCH(QStringList, expected);
        const Kind &k = kindOf(kind);
        openChooser(kind, reply(tags(k.idKey, 1)));
        f.fake->reply("users", k.add, QJsonObject{{"status", 1}});
        ScreenFixture::click(f.find<QPushButton>("addButton"));
        QTRY_VERIFY(f.find<QPushButton>("save"));
        // The field's object name differs between the two dialogs, so it is found by its type
        // inside the dialog.
        auto *name = f.nav->findChild<NameDialog *>()->findChild<QLineEdit *>();
        QTest::keyClicks(name, " Fuel ");
        name->setFocus();
        QTest::keyClick(name, Qt::Key_Return);
        name->setFocus();
        QTest::keyClick(name, Qt::Key_Return);
        QVERIFY(f.fake->waitForRequest(k.add));
        const auto r = f.fake->last(k.add);
        QCOMPARE(r.keys(),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "name", "is_default",
                              "company_id", "book_master_id", "unit_id"}));
        QCOMPARE(r.value("name"), QStringLiteral("Fuel"));
        QCOMPARE(r.value("is_default"), QStringLiteral("0"));
        // The reload follows the answer to the add, so once it has gone out the number of adds and
        // the callbacks can be compared without another wait.
        QVERIFY(f.fake->waitForRequest(k.list, 2));
        QCOMPARE(f.fake->count(k.add), 1);
        QCOMPARE(calls, expected);
    }

    // The pickers' rows, back arrows and chips, and the add dialog's close icon, error icon and
    // button take single taps only: a double tap picks, closes, adds and toggles nothing.
    void doubleTapDoesNothing_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("control");
        QTest::newRow("category picker: row") << "category"
                                              << "rowName_0";
        QTest::newRow("category picker: back") << "category"
                                               << "back";
        QTest::newRow("payment mode picker: row") << "payment"
                                                  << "rowName_0";
        QTest::newRow("payment mode picker: chip") << "payment"
                                                   << "chip_0";
        QTest::newRow("amount unit dialog: close") << "dialog"
                                                   << "close";
        QTest::newRow("amount unit dialog: error icon") << "dialog"
                                                        << "amountUnitErrorIcon";
        QTest::newRow("amount unit dialog: save") << "dialog"
                                                  << "save";
        QTest::newRow("party dialog: Supplier") << "party"
                                                << "supplier";
    }
    // Each branch opens a screen and sets acted, which tells as a number how much the control has
    // done: routes closed, requests sent, rows picked. singleTapsOnly gets the control together
    // with that measure.
    void doubleTapDoesNothing()
    {
        QFETCH(QString, screen);
        QFETCH(QString, control);
        // An empty page at the bottom, so that the navigator has a route left when the screen over
        // it closes.
        f.nav->push(new QWidget);
        std::function<int()> acted;
        if (screen == QLatin1String("party")) {
            f.nav->pushPopup(AddPartyDialog({}, "7", "1"), {});
            // Customer has to be checked at the start, or a tap on Supplier would change nothing
            // that can be measured.
            QTRY_VERIFY(f.find<QPushButton>("customer") && f.find<QPushButton>("customer")->isChecked());
            acted = [this] { return f.find<QPushButton>("supplier")->isChecked() ? 1 : 0; };
        } else if (screen == QLatin1String("dialog")) {
            f.fake->reply("users", "addUnit", QJsonObject{{"status", 0}, {"message", "Exists"}});
            f.nav->pushPopup(CreateAmountUnitDialog({}, "7"), {});
            auto *e = f.find<QLineEdit>("amountUnit");
            // Rs. ends in a point, which puts the field in error and brings up the icon to be
            // tapped. Mtr is a valid unit, which the save button can send.
            QTest::keyClicks(e, control == QLatin1String("amountUnitErrorIcon") ? "Rs." : "Mtr");
            const int routes = f.nav->depth();
            // Closing lowers the depth, so the drop from the starting depth is the number of
            // routes closed. This serves the close icon; the two other controls replace it below.
            acted = [this, routes] { return routes - f.nav->depth(); };
            if (control == QLatin1String("save")) {
                acted = [this] { return f.fake->count("addUnit"); };
            } else if (control == QLatin1String("amountUnitErrorIcon")) {
                auto *field = f.find<core::ui::ErrorField>("amountUnitBox");
                // The message already shows after the typing, so the tap on the icon is measured
                // by changes of visibility and not by whether the message is visible.
                QVERIFY(field->messageShown());
                acted = testsupport::visibilityChanges(f.find<QWidget>("amountUnitError"));
            }
        } else {
            const TagKind kind = screen == QLatin1String("category") ? TagKind::Category : TagKind::PaymentMode;
            f.fake->reply("users", "addPaymentMode", QJsonObject{{"status", 1}});
            // The chips show while the list is empty.
            const bool chip = control.startsWith(QLatin1String("chip"));
            openChooser(kind, reply(tags(kindOf(kind).idKey, chip ? 0 : 1), {"UPI"}));
            QTRY_VERIFY(f.find<QWidget>(control) && f.find<QWidget>(control)->isVisible());
            const int routes = f.nav->depth();
            // A picked row adds three entries to calls, the callback's word, the name and the id,
            // so the size divided by 3 is the number of picks.
            acted = [this] { return int(calls.size()) / 3; };
            if (control == QLatin1String("back")) {
                acted = [this, routes] { return routes - f.nav->depth(); };
            } else if (control == QLatin1String("chip_0")) {
                // What a chip does first: its progress dialog comes over the picker.
                auto pushes = std::make_shared<int>(0);
                connect(f.nav, &core::Navigator::routesChanged, f.nav,
                        [this, pushes, depth = std::make_shared<int>(f.nav->depth())] {
                            // Compared with the depth at the last change, so a dialog that opens
                            // counts once and one that closes doesn't count.
                            if (f.nav->depth() > *depth)
                                ++*pushes;
                            *depth = f.nav->depth();
                        });
                acted = [pushes] { return *pushes; };
            }
        }
        testsupport::singleTapsOnly(f.find<QWidget>(control), acted);
    }

    // The second suggestion has a blank on each side, and the chip shows it untrimmed.
    void chipsFollowTheLastReply()
    {
        auto c = openChooser(TagKind::PaymentMode, reply({}, {"GPay", " UPI "}));
        QTRY_VERIFY(f.find<QPushButton>("chip_1"));
        QCOMPARE(f.find<QPushButton>("chip_1")->text(), QStringLiteral(" UPI "));
        QCOMPARE(c->suggestions().size(), 2);
    }

    // The chips stand under the rows inside the scrolling list and wrap into as many rows as the
    // width needs.
    void chipsWrapUnderTheRowsInTheList()
    {
        // Twelve names of this length need more than one line, which forces the wrap the test
        // looks for.
        QJsonArray names;
        for (int i = 0; i < 12; ++i)
            names.append(QStringLiteral("Suggested mode %1").arg(i));
        openChooser(TagKind::PaymentMode, reply(tags(kindOf(TagKind::PaymentMode).idKey, 2), names));
        QTRY_VERIFY(f.find<QPushButton>("chip_11"));
        auto *list = f.find<QWidget>("pagedList");
        auto *chips = f.find<QWidget>("chips");
        QVERIFY(list->isAncestorOf(chips));
        QPushButton *first = f.find<QPushButton>("chip_0");
        QPushButton *last = f.find<QPushButton>("chip_11");
        QTRY_VERIFY(last->isVisible());
        QVERIFY(last->geometry().top() > first->geometry().bottom()); // a later row
        // Both tops are mapped to the list, so they can be compared: the chips may not start above
        // the last of the two rows.
        QVERIFY(chips->mapTo(list, QPoint()).y() >= f.find<QWidget>("row_1")->mapTo(list, QPoint()).y());
        // If the container kept the height of a single line, the last chip would lie outside it
        // and be cut off.
        for (QPushButton *b : {first, last})
            QVERIFY(chips->rect().contains(b->geometry()));
    }

    // A tap on a chip opens the progress dialog, waits, sends the add, reloads the listing and
    // closes the dialog. The name goes out with its blanks, unlike one typed into the add dialog,
    // and backToEditBookingPage isn't called, so calls stays empty.
    void chipAddsAfterItsWait()
    {
        openChooser(TagKind::PaymentMode, reply({}, {" UPI "}));
        f.fake->reply("users", "addPaymentMode", QJsonObject{{"status", 1}});
        QTRY_VERIFY(f.find<QPushButton>("chip_0"));
        // The dialog lives for the scaled wait and the loopback reply only: watched, not polled.
        const ShownWatch progress(QStringLiteral("chipProgress"));
        ScreenFixture::click(f.find<QPushButton>("chip_0"));
        QTRY_VERIFY(progress.seen());
        QVERIFY(f.fake->waitForRequest("addPaymentMode"));
        // The chip's text as the service sent it.
        QCOMPARE(f.fake->last("addPaymentMode").value("name"), QStringLiteral(" UPI "));
        QVERIFY(f.fake->waitForRequest("getPaymentModesListing", 2));
        QTRY_VERIFY(!f.find<QWidget>("chipProgress"));
        QVERIFY(calls.isEmpty());
    }

    // Dismissing the progress dialog calls the add off; a second chip waits for the first.
    void chipAddCancelledByDismissingAndOneAtATime()
    {
        // A delay long enough that a slow run still dismisses the dialog before it ends.
        core::Durations::setScale(0.1);
        auto c = openChooser(TagKind::PaymentMode, reply({}, {"GPay", "UPI"}));
        QTRY_VERIFY(f.find<QPushButton>("chip_1"));
        ScreenFixture::click(f.find<QPushButton>("chip_0"));
        QTRY_VERIFY(f.find<QWidget>("chipProgress"));
        // Calls click() on the button directly, so that the press reaches the chip although the
        // progress dialog lies over the picker.
        c->findChild<QPushButton *>("chip_1")->click();
        // A chip acts after the double-tap time, so looking for a second dialog any sooner would
        // prove nothing.
        waitPastDoubleTap();
        QCOMPARE(f.nav->findChildren<QWidget *>("chipProgress").size(), 1);
        f.nav->pop();
        // the chip's request is sent after its delay; past it, none was sent for the closed picker
        QTest::qWait(core::Durations::ms(ChooseTagActivity::chipDelay) + 50);
        QCOMPARE(f.fake->count("addPaymentMode"), 0);
        // Ready for the next chip.
        f.fake->reply("users", "addPaymentMode", QJsonObject{{"status", 1}});
        ScreenFixture::click(f.find<QPushButton>("chip_1"));
        QVERIFY(f.fake->waitForRequest("addPaymentMode"));
        // The name UPI shows that this request belongs to the new tap and not to the GPay chip
        // that was called off.
        QCOMPARE(f.fake->last("addPaymentMode").value("name"), QStringLiteral("UPI"));
    }

    // The push key is stored before the screen opens, because the listing sends it along as
    // pushKey. Unlike the tag listings, this one has no page field. The tapped unit's id, the
    // number 4 in the reply, arrives as a string both in the callback and in the closing map.
    void amountUnitFields()
    {
        core::AppPreferences::setPushKey(QStringLiteral("pk"));
        f.fake->reply("users", "getAmountUnits", reply(QJsonArray{QJsonObject{{"unitId", 4}, {"name", "Kg"}}}));
        QVariant closed;
        auto *p = new AmountUnitListingActivity(listener(), "7");
        f.nav->push(p, [&closed](const QVariant &v) { closed = v; });
        QVERIFY(f.fake->waitForRequest("getAmountUnits"));
        const auto r = f.fake->last("getAmountUnits");
        QCOMPARE(r.keys(),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "pushKey", "company_id",
                              "searchText", "book_master_id", "unit_id"}));
        QCOMPARE(r.value("pushKey"), QStringLiteral("pk"));
        QTRY_VERIFY(f.find<QWidget>("rowName_0"));
        ScreenFixture::click(f.find<QWidget>("rowName_0"));
        QTRY_COMPARE(calls, (QStringList{"unit", "Kg", "4"}));
        QTRY_COMPARE(closed.toMap().value("unitId").toString(), QStringLiteral("4"));
    }

    void amountUnitFilter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("error");
        QTest::newRow("letters") << "Kg"
                                 << "Kg" << false;
        // The text passes through Rs. on its way to Rs.5, so no error here also means that the
        // next character clears it.
        QTest::newRow("one point") << "Rs.5"
                                   << "Rs.5" << false;
        // The trailing point is kept and flagged instead of refused, since a character may still
        // follow it.
        QTest::newRow("trailing point shows the error") << "Rs."
                                                        << "Rs." << true;
        // One point is allowed. The second is dropped and typing goes on, so a.b.c becomes a.bc.
        QTest::newRow("second point refused") << "a.b.c"
                                              << "a.bc" << false;
        QTest::newRow("blank refused") << "K g"
                                       << "Kg" << false;
        // Ten characters is the limit, so the k is dropped.
        QTest::newRow("eleven characters") << "abcdefghijk"
                                           << "abcdefghij" << false;
    }
    void amountUnitFilter()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, error);
        f.nav->pushPopup(CreateAmountUnitDialog({}, "7"), {});
        auto *e = f.find<QLineEdit>("amountUnit");
        QTest::keyClicks(e, typed);
        QCOMPARE(e->text(), shown);
        QCOMPARE(f.find<QWidget>("amountUnitErrorIcon")->isVisible(), error);
    }

    // The end of a list asks for its rows again only while the last reply may have left some out
    // and the list was scrolled there: wheel turns over a list too short to scroll ask nothing.
    void endOfTheListAsksOnlyForMore_data()
    {
        QTest::addColumn<QString>("list"); // the operation
        QTest::addColumn<int>("rows");     // in the first reply
        QTest::addColumn<int>("height");   // of the window
        QTest::addColumn<bool>("wheel");   // turned at the end, else the list is dragged to its end
        QTest::addColumn<int>("requests");
        QTest::newRow("amount units, wheel over a short list") << "getAmountUnits" << 3 << 700 << true << 1;
        // The end of the units asks for nothing more even after thirty rows, whereas ten serial
        // numbers are enough to ask again.
        QTest::newRow("amount units, dragged to the end") << "getAmountUnits" << 30 << 300 << false << 1;
        // Ten rows may mean that more exist, but a window 900 high shows them without scrolling,
        // so the wheel moves nothing and no request follows.
        QTest::newRow("serial numbers, wheel over ten rows") << "getSerialNumbers" << 10 << 900 << true << 1;
        QTest::newRow("serial numbers, ten rows dragged to the end") << "getSerialNumbers" << 10 << 300 << false << 2;
        // Ten rows could be a full reply with more behind it, so the row above expects a second
        // request. Nine can't, and the first request stays the only one.
        QTest::newRow("serial numbers, nine rows dragged to the end") << "getSerialNumbers" << 9 << 300 << false << 1;
    }
    void endOfTheListAsksOnlyForMore()
    {
        QFETCH(QString, list);
        QFETCH(int, rows);
        QFETCH(int, height);
        QFETCH(bool, wheel);
        // Each row carries the id keys of both screens, so the same data serves either listing.
        QJsonArray data;
        for (int i = 0; i < rows; ++i)
            data.append(QJsonObject{
                {"unitId", i}, {"serialNumberId", QString::number(i + 1)}, {"name", QString::number(100 + i)}});
        const bool units = list == u"getAmountUnits";
        f.fake->reply("users", list,
                      units ? reply(data)
                            : ScreenFixture::listReply(data, QJsonArray{ScreenFixture::rights("0", "0", "0", "0")}));
        // Sized before the push, because the height decides whether the rows fit and with that
        // which case is tested.
        f.nav->window()->resize(800, height);
        f.nav->resize(800, height);
        // The two branches create different classes, so one is cast to give the conditional a
        // common type.
        QWidget *screen = units ? static_cast<QWidget *>(new AmountUnitListingActivity(listener(), "7"))
                                : new ChooseSerialNumberActivity({});
        f.nav->push(screen);
        QVERIFY(f.fake->waitForRequest(list));
        QTRY_VERIFY(f.find<QWidget>(qPrintable(QStringLiteral("row_%1").arg(rows - 1))));
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        auto *area = screen->findChild<QScrollArea *>("pagedList");
        QScrollBar *bar = area->verticalScrollBar();
        if (wheel) {
            // Makes sure that the list really is too short to scroll. In a longer one the wheel
            // could reach the end, and a request would then be right.
            QCOMPARE(bar->maximum(), 0);
            for (int turn = 0; turn < 3; ++turn) {
                // A negative y in the angle delta turns the wheel down, and 120 is one notch. The
                // event goes straight to the viewport, where a real one over the list would
                // arrive.
                QWheelEvent down(QPointF(20, 20), area->viewport()->mapToGlobal(QPointF(20, 20)), {}, {0, -120},
                                 Qt::NoButton, {}, Qt::NoScrollPhase, false);
                QCoreApplication::sendEvent(area->viewport(), &down);
            }
        } else {
            QTRY_VERIFY(bar->maximum() > 0);
            // Unlike setValue, triggerAction also emits actionTriggered, as a scroll by the user
            // does.
            bar->triggerAction(QAbstractSlider::SliderToMaximum);
        }
        // A request for more may take a while on a loaded machine; one that should not come is
        // given a moment to show itself.
        QFETCH(int, requests);
        QTest::qWait(50);
        QTRY_COMPARE(f.fake->count(list), requests);
    }

    // A tap on the card beside the field takes the focus from it: Enter then sends nothing, until
    // the field is tapped again. The amount unit, category and payment mode dialogs.
    void enterAfterATapOnTheCardSendsNothing_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("option");
        QTest::newRow("amount unit") << "amountUnit"
                                     << "amountUnit"
                                     << "addUnit";
        QTest::newRow("category") << "category"
                                  << "categoryName"
                                  << "addCategory";
        QTest::newRow("payment mode") << "paymentMode"
                                      << "paymentModeName"
                                      << "addPaymentMode";
    }
    // Enter is pressed twice with the same text in the field, first without the focus and then
    // with it. The refusal keeps this to one dialog and gives the test a popup to wait for, by
    // which time the reply has been handled.
    void enterAfterATapOnTheCardSendsNothing()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, field);
        QFETCH(QString, option);
        f.fake->reply("users", option, QJsonObject{{"status", 0}, {"message", "Exists"}});
        f.nav->push(new QWidget);
        NameDialog *d = dialog == QLatin1String("amountUnit") ? CreateAmountUnitDialog({}, "7")
            : dialog == QLatin1String("category")             ? AddNewCategoryDialog({}, "7")
                                                              : AddNewPaymentModeDialog({}, "7");
        f.nav->pushPopup(d, {});
        QLineEdit *e = f.find<QLineEdit>(field);
        QVERIFY(e);
        // The dialog has to give its field the focus by itself. Without that, the tap on the card
        // would have no focus to take away.
        QTRY_VERIFY(e->hasFocus());
        QTest::keyClicks(e, "Mtr");
        // The point, halfway across and 4 pixels below the top edge, has to stay clear of the
        // dialog's controls, or this would not be a tap on the card.
        QTest::mouseClick(d, Qt::LeftButton, {}, QPoint(d->width() / 2, 4));
        QTRY_VERIFY(!e->hasFocus());
        // Sent to the window, because a key sent to the field directly would reach it in spite of
        // the lost focus.
        QTest::keyClick(d->window(), Qt::Key_Return);
        // A save would have raised the dialog's loader with its request.
        auto *loader = d->findChild<core::ui::LoaderOverlay *>();
        QVERIFY(loader);
        QVERIFY(!loader->isVisible());
        // The next request is the one Enter sends once the field has the focus again.
        ScreenFixture::click(e);
        QTRY_VERIFY(e->hasFocus());
        QTest::keyClick(e, Qt::Key_Return);
        QVERIFY(f.fake->waitForRequest(option));
        QCOMPARE(f.fake->last(option).value("name"), QStringLiteral("Mtr"));
        QTRY_VERIFY(f.find<QWidget>("ShowInformation"));
        // One request in the whole test, and the Enter with the focus accounts for it, so the
        // first Enter sent none.
        QCOMPARE(f.fake->count(option), 1);
    }

    // Each click used to send again while an add was under way.
    void amountUnitAddOnceWhileUnderWay()
    {
        core::AppPreferences::setPushKey(QStringLiteral("pk"));
        int reloads = 0;
        // The reply is held back 100 ms so that the later click and Enter can fall into the time
        // the add is under way. As a refusal it may not trigger a reload, so reloads has to stay
        // 0.
        f.fake->script("users", "addUnit",
                       testsupport::FakeReply::json(QJsonObject{{"status", 0}, {"message", "Exists"}}).after(100));
        f.nav->pushPopup(CreateAmountUnitDialog([&reloads] { ++reloads; }, "7"), {});
        auto *e = f.find<QLineEdit>("amountUnit");
        QTest::keyClicks(e, "Mtr");
        ScreenFixture::click(f.find<QPushButton>("save"));
        // Without this wait the two clicks would count as a double tap, which does nothing on this
        // button, and the second click would not test whether a running add blocks another.
        waitPastDoubleTap();
        ScreenFixture::click(f.find<QPushButton>("save"));
        waitPastDoubleTap();
        e->setFocus();
        QTest::keyClick(e, Qt::Key_Return);
        QVERIFY(f.fake->waitForRequest("addUnit"));
        const auto r = f.fake->last("addUnit");
        // Unlike the category and payment mode adds, this one sends pushKey and has no is_default.
        QCOMPARE(r.keys(),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "name", "pushKey",
                              "company_id", "book_master_id", "unit_id"}));
        QTRY_VERIFY(f.find<QWidget>("ShowInformation"));
        QTest::qWait(150); // a second request would follow now; nothing else shows that none did
        QCOMPARE(f.fake->count("addUnit"), 1);
        QCOMPARE(reloads, 0);
    }
};

// QTEST_MAIN creates the QApplication that qApp and the widgets rely on, so no widget may be
// created at namespace scope, before main runs.
QTEST_MAIN(tst_TagPickers)
#include "tst_TagPickers.moc"
#include "core/nav/Navigator.h"

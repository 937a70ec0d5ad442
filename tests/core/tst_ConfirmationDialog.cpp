/*
 * Drives 22 kinds of confirmation dialog through opening, confirming, cancelling, the back key and
 * taps outside. A table ties each kind to its row of fixed properties, build() makes the dialog,
 * and a recording opener takes the operation it calls. One window and one navigator serve the
 * whole run, while each table row gets a new opener and an empty list of close values. Most checks
 * compare three things: the recorded calls, whether the navigator still holds the dialog, and the
 * value handed over when it closed. Key tests also depend on the window being active and on
 * expected log messages being announced before the key is pressed.
 */
#include "core/app/Durations.h"
#include "core/keyboard/BackKeyHandler.h"
#include "core/keyboard/KeyboardShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/dialogs/ConfirmationDialogs.h"
#include "core/ui/theme/Theme.h"
#include "beamStock/BeamStockConfirmations.h"
#include "bookMasters/BookMasterConfirmations.h"
#include "books/BookConfirmations.h"
#include "dailyCosting/DailyCostingConfirmations.h"
#include "efficiency/EfficiencyConfirmations.h"
#include "expenses/ExpenseConfirmations.h"
#include "formula/FormulaConfirmations.h"
#include "jobCards/JobCardConfirmations.h"
#include "labour/LabourConfirmations.h"
#include "shell/ShellConfirmations.h"
#include "users/UserConfirmations.h"
#include "yarnStock/YarnStockConfirmations.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

using namespace core;

namespace {

// The confirmation dialogs, one value per dialog name.
enum class Kind {
    // The values count up from 0 and serve as positions in members(). A new kind must take the
    // same place in both lists, and needs a case in build() and expectedCall().
    DeleteAccountDialog,
    DeleteBookDialog,
    DeleteCostFormulaDialog,
    DeleteMultipleFormulaDialog,
    DeleteWarpingFormulaDialog,
    DeleteRapierDialog,
    DeleteUserDialog,
    DeleteLabourDialog,
    DeleteLabourPayment,
    DeleteEfficiencyDialog,
    // A member of its own beside DeleteEfficiencyDialog, one letter apart. The two differ below in
    // the message logged on Enter and in whether they refuse the back key.
    DeleteEffciencyDialog,
    CostingEditDailyCostingDeleteDialog,
    DeleteBookEntryDialog,
    ExpensesListingDeleteDialog,
    MenuYarnStockListingDeleteDialog,
    DeleteBeamStockDialog,
    DeleteItemNameDialog,
    DeleteSerialNumberDialog,
    DeleteAccountsCustomerDialog,
    CancelDialog,
    BhidanDoneDialog,
    RevertBhidanDialog,
};

// Pairs a kind with its row, so that loops over the table can open the dialog and also read its
// title or name.
struct Member
{
    Kind kind;
    // A reference, not a copy: the row must outlive the list, which is kept until the program
    // ends.
    const ui::Confirmation &row;
};

// Every member with its row, in the order of Kind.
const QList<Member> &members()
{
    // Built at the first call and shared afterwards, so the references handed out by
    // confirmation() stay valid.
    static const QList<Member> all{
        {Kind::DeleteAccountDialog, shell::deleteAccountDialogRow},
        {Kind::DeleteBookDialog, books::deleteBookDialogRow},
        {Kind::DeleteCostFormulaDialog, formula::deleteCostFormulaDialogRow},
        {Kind::DeleteMultipleFormulaDialog, formula::deleteMultipleFormulaDialogRow},
        {Kind::DeleteWarpingFormulaDialog, formula::deleteWarpingFormulaDialogRow},
        {Kind::DeleteRapierDialog, formula::deleteRapierDialogRow},
        {Kind::DeleteUserDialog, users::deleteUserDialogRow},
        {Kind::DeleteLabourDialog, core::ui::deleteLabourDialogRow},
        {Kind::DeleteLabourPayment, labour::deleteLabourPaymentRow},
        {Kind::DeleteEfficiencyDialog, efficiency::deleteEfficiencyDialogRow},
        {Kind::DeleteEffciencyDialog, efficiency::deleteEffciencyDialogRow},
        {Kind::CostingEditDailyCostingDeleteDialog, dailyCosting::costingEditDailyCostingDeleteDialogRow},
        {Kind::DeleteBookEntryDialog, books::deleteBookEntryDialogRow},
        {Kind::ExpensesListingDeleteDialog, expenses::expensesListingDeleteDialogRow},
        {Kind::MenuYarnStockListingDeleteDialog, yarnStock::menuYarnStockListingDeleteDialogRow},
        {Kind::DeleteBeamStockDialog, beamStock::deleteBeamStockDialogRow},
        {Kind::DeleteItemNameDialog, core::ui::deleteItemNameDialogRow},
        {Kind::DeleteSerialNumberDialog, bookMasters::deleteSerialNumberDialogRow},
        {Kind::DeleteAccountsCustomerDialog, core::ui::deleteAccountsCustomerDialogRow},
        {Kind::CancelDialog, jobCards::cancelDialogRow},
        {Kind::BhidanDoneDialog, beamStock::bhidanDoneDialogRow},
        {Kind::RevertBhidanDialog, beamStock::revertBhidanDialogRow},
    };
    return all;
}

const ui::Confirmation &confirmation(Kind kind)
{
    // Looks up by position and does not compare the stored kind. CancelDialog has the value 19 and
    // gets the twentieth entry, jobCards::cancelDialogRow; an entry out of order would silently
    // give another dialog's row.
    return members().at(int(kind)).row;
}

} // namespace

// The macro specialises a Qt template and must stand at global scope, which is why the unnamed
// namespace is closed before it and opened again after it.
Q_DECLARE_METATYPE(Kind)

namespace {

// A screen that opens every confirmation dialog and records the operations they call.
// `closeOnConfirm`: its operation closes the dialog at once, as the listings do; otherwise the
// dialog stays open as while a request is under way.
class TestOpener : public QWidget,
                   public shell::DeleteAccountDialogInterface,
                   public books::DeleteBookDialogInterface,
                   public formula::DeleteCostFormulaInterface,
                   public formula::DeleteMultipleFormulaDialogInterface,
                   public formula::DeleteWarpingFormulaInterface,
                   public formula::DeleteRapierDialogInterface,
                   public users::DeleteUserInterface,
                   public ui::DeleteLabourDialogInterface,
                   public labour::DeleteLabourPaymentInterface,
                   public efficiency::DeleteEfficiencyDialogInterface,
                   public dailyCosting::CostingEditDailyCostingDeleteDialogInterface,
                   public books::DeleteBookEntryDialogInterface,
                   public expenses::ExpensesListingDeleteDialogInterface,
                   public yarnStock::MenuYarnStockListingDeleteDialogInterface,
                   public beamStock::DeleteBeamStockDialogInterface,
                   public ui::DeleteItemNameDialogInterface,
                   public bookMasters::DeleteSerialNumberDialogInterface,
                   public ui::DeleteAccountsCustomerDialogInterface,
                   public jobCards::CancelDialogInterface,
                   public beamStock::BhidanDoneDialogInterface,
                   public beamStock::RevertBhidanDialogInterface
{
public:
    // One text per operation, holding its name and arguments, so a single comparison checks which
    // overload ran, with what values and how often.
    QStringList calls;
    // Becomes null when the dialog is destroyed, so record() cannot close one that is already
    // gone.
    QPointer<ui::ConfirmationDialog> dialog;
    bool closeOnConfirm = false;
    // Starts at -1 so that "no operation has run" differs from "ran with no dialog open", which
    // would be 0.
    int openDialogsSeen = -1; // dialogs open while the last operation ran

    // One override answers for every base interface that declares the same signature, so the
    // recorded text tells the signature used, not which dialog called.
    void deleteRecord() override { record(QStringLiteral("delete()")); }
    void deleteRecord(int index, const QString &id) override
    {
        record(QStringLiteral("delete(%1,%2)").arg(index).arg(id));
    }
    void deleteRecord(const QString &id) override { record(QStringLiteral("delete(%1)").arg(id)); }
    void deleteRecord(const QString &labourId, const QString &paymentId) override
    {
        // Has the same form as the text for an index and an id. The sample values keep them apart:
        // "delete(L-1,P-2)" against "delete(3,id-7)".
        record(QStringLiteral("delete(%1,%2)").arg(labourId, paymentId));
    }
    void deleteWarpingFormula(int index, const QString &id) override
    {
        record(QStringLiteral("deleteWarpingFormula(%1,%2)").arg(index).arg(id));
    }
    void cancelRecord() override { record(QStringLiteral("cancelRecord()")); }
    void callBack(const QString &bhidanJson) override { record(QStringLiteral("callBack(%1)").arg(bhidanJson)); }
    void revertBack() override { record(QStringLiteral("revertBack()")); }

private:
    void record(const QString &call)
    {
        calls << call;
        // Counted before the dialog may be closed below; counting afterwards would hide whether it
        // was still open when the operation was called.
        openDialogsSeen = core::ui::safeDialogsOpen();
        // Closes the dialog from inside its own confirm step, so control returns to a dialog that
        // is already closed.
        if (closeOnConfirm && dialog)
            dialog->closeConfirmed();
    }
};

// The index and the id have different shapes, so swapped arguments show up in the recorded text.
const QString kId = QStringLiteral("id-7");
const int kIndex = 3;
// Given to the three dialogs whose text comes from the opener: DeleteAccountsCustomerDialog,
// BhidanDoneDialog and RevertBhidanDialog.
const QString kMessage = QStringLiteral("Beam 12: bhidan done?");
// The dialog must hand this text back unchanged; its quotes and brackets would reveal any
// rewriting on the way.
const QString kJson = QStringLiteral("[{\"loadId\":\"5\",\"meter\":\"120.50\"}]");

// The dialog of `kind` as its opener builds it.
ui::ConfirmationDialog *build(Kind kind, TestOpener *o)
{
    // There is no default branch, so a compiler that warns about unhandled enum values can point
    // out a kind added without a builder.
    switch (kind) {
    case Kind::DeleteAccountDialog:
        return shell::DeleteAccountDialog(o);
    case Kind::DeleteBookDialog:
        return books::DeleteBookDialog(o, kId, kIndex);
    case Kind::DeleteCostFormulaDialog:
        return formula::DeleteCostFormulaDialog(o, kId, kIndex);
    case Kind::DeleteMultipleFormulaDialog:
        return formula::DeleteMultipleFormulaDialog(o, kId, kIndex);
    case Kind::DeleteWarpingFormulaDialog:
        return formula::DeleteWarpingFormulaDialog(o, kId, kIndex);
    case Kind::DeleteRapierDialog:
        return formula::DeleteRapierDialog(o, kId, kIndex);
    case Kind::DeleteUserDialog:
        return users::DeleteUserDialog(o, kId, kIndex);
    case Kind::DeleteLabourDialog:
        return ui::DeleteLabourDialog(o, kId, kIndex);
    case Kind::DeleteLabourPayment:
        // Takes two ids and an index, but only the ids come back in the operation: the expected
        // text is "delete(L-1,P-2)".
        return labour::DeleteLabourPayment(o, QStringLiteral("L-1"), QStringLiteral("P-2"), kIndex);
    case Kind::DeleteEfficiencyDialog:
        return efficiency::DeleteEfficiencyDialog(o, kId);
    case Kind::DeleteEffciencyDialog:
        return efficiency::DeleteEffciencyDialog(o, kId);
    case Kind::CostingEditDailyCostingDeleteDialog:
        return dailyCosting::CostingEditDailyCostingDeleteDialog(o, kId, kIndex);
    case Kind::DeleteBookEntryDialog:
        return books::DeleteBookEntryDialog(o, kId);
    case Kind::ExpensesListingDeleteDialog:
        return expenses::ExpensesListingDeleteDialog(o, kId, kIndex);
    case Kind::MenuYarnStockListingDeleteDialog:
        return yarnStock::MenuYarnStockListingDeleteDialog(o, kId, kIndex);
    case Kind::DeleteBeamStockDialog:
        return beamStock::DeleteBeamStockDialog(o, kId, kIndex);
    case Kind::DeleteItemNameDialog:
        return ui::DeleteItemNameDialog(o, kId, kIndex);
    case Kind::DeleteSerialNumberDialog:
        return bookMasters::DeleteSerialNumberDialog(o, kId, kIndex);
    case Kind::DeleteAccountsCustomerDialog:
        return ui::DeleteAccountsCustomerDialog(o, kId, kIndex, kMessage);
    case Kind::CancelDialog:
        // This text differs from the question that texts() expects, so the test would notice if
        // the dialog began to show it.
        return jobCards::CancelDialog(o, QStringLiteral("Cancel this job card?"));
    case Kind::BhidanDoneDialog:
        return beamStock::BhidanDoneDialog(o, kMessage, kJson);
    case Kind::RevertBhidanDialog:
        return beamStock::RevertBhidanDialog(o, kMessage);
    }
    // Reached only with a value outside the enum; callers use the result without checking for
    // null.
    return nullptr;
}

// The operation each member calls, with the fields its opener gave, in the order it passes them.
QString expectedCall(Kind kind)
{
    const QString indexAndId = QStringLiteral("delete(3,id-7)");
    const QString idOnly = QStringLiteral("delete(id-7)");
    switch (kind) {
    case Kind::DeleteAccountDialog:
        return QStringLiteral("delete()");
    case Kind::DeleteWarpingFormulaDialog:
        return QStringLiteral("deleteWarpingFormula(3,id-7)");
    case Kind::DeleteLabourPayment:
        return QStringLiteral("delete(L-1,P-2)");
    case Kind::CancelDialog:
        return QStringLiteral("cancelRecord()");
    case Kind::BhidanDoneDialog:
        // The JSON is joined in directly, so the expected text contains exactly the characters
        // given to the builder.
        return QStringLiteral("callBack(") + kJson + QLatin1Char(')');
    case Kind::RevertBhidanDialog:
        return QStringLiteral("revertBack()");
    case Kind::DeleteBookDialog:
    case Kind::DeleteCostFormulaDialog:
    case Kind::DeleteMultipleFormulaDialog:
    case Kind::DeleteRapierDialog:
    case Kind::DeleteUserDialog:
    case Kind::ExpensesListingDeleteDialog:
    case Kind::DeleteItemNameDialog:
        // These kinds pass the index first and then the id, the reverse of the order in which
        // build() supplies them.
        return indexAndId;
    case Kind::DeleteLabourDialog:
    case Kind::DeleteEfficiencyDialog:
    case Kind::DeleteEffciencyDialog:
    case Kind::CostingEditDailyCostingDeleteDialog:
    case Kind::DeleteBookEntryDialog:
    case Kind::MenuYarnStockListingDeleteDialog:
    case Kind::DeleteBeamStockDialog:
    case Kind::DeleteSerialNumberDialog:
    case Kind::DeleteAccountsCustomerDialog:
        // Most of these builders are also given an index, yet the operation carries the id alone.
        // A dialog that started to pass the index would record "delete(3,id-7)" and fail.
        return idOnly;
    }
    return {};
}

// The two ways to confirm: a mouse click on the button, or the main Enter key sent to the focused
// widget.
enum class Press { Click, Enter };

} // namespace

Q_DECLARE_METATYPE(Press)

class tst_ConfirmationDialog : public QObject
{
    Q_OBJECT

private:
    // Made once in initTestCase() and kept for all rows, because showing and activating a window
    // is slow and only needs doing once.
    QWidget *m_window = nullptr;
    core::Navigator *m_nav = nullptr;
    // Replaced in init() before each row, so its calls and its closeOnConfirm flag never carry
    // over.
    TestOpener *m_opener = nullptr;
    // A list instead of a single value, so that a dialog reporting its close twice is caught.
    QList<QVariant> m_closedWith; // one entry per close: the value the opener was handed

    ui::ConfirmationDialog *open(Kind kind, bool dismissible = false)
    {
        ui::ConfirmationDialog *d = build(kind, m_opener);
        // Set before the dialog is shown, so the opener can already close it when the first
        // confirmation arrives.
        m_opener->dialog = d;
        // The callback runs when the dialog closes, by whichever route. An invalid QVariant stands
        // for "no value" and is stored as an entry too, so a close without a value can still be
        // counted.
        core::ui::showSafeDialog(m_opener, d, dismissible, [this](const QVariant &v) { m_closedWith << v; });
        return d;
    }
    // Asks the navigator instead of the dialog's visibility: a dialog counts as closed once it has
    // left the stack. A null pointer counts as closed.
    bool isOpen(ui::ConfirmationDialog *d) const { return d && m_nav->contains(d); }
    static QWidget *focused() { return QApplication::focusWidget(); }
    static void press(ui::ConfirmationDialog *d, Press how)
    {
        // The click goes straight to the button, but Enter goes to whichever widget has the focus.
        // The Enter path therefore also tests that the dialog took the focus when it opened.
        if (how == Press::Click)
            QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("confirmButton")), Qt::LeftButton);
        else
            QTest::keyClick(focused(), Qt::Key_Return);
    }
    static void expectEnterLog(Kind kind, Press how)
    {
        // Must be called before the press, once for each expected message. QtTest fails a test
        // whose announced message never arrives, so this also checks that the key reached the
        // dialog's Enter handling. Clicks announce nothing.
        if (how != Press::Enter)
            return;
        // These four kinds log the word "key" and the others "button". The text must match
        // exactly, or the announced message counts as missing.
        const bool keyText = kind == Kind::DeleteUserDialog || kind == Kind::DeleteLabourDialog ||
            kind == Kind::DeleteLabourPayment || kind == Kind::DeleteEfficiencyDialog;
        QTest::ignoreMessage(QtDebugMsg, keyText ? "enter key pressed!" : "enter button pressed!");
    }
    static void addPerKind(const char *name, Kind kind, Press how)
    {
        // Gives tags such as "BhidanDoneDialog/enter", which keep the rows of one kind apart.
        QTest::addRow("%s/%s", name, how == Press::Click ? "click" : "enter") << kind << how;
    }

private Q_SLOTS:
    void initTestCase()
    {
        core::Durations::setScale(0); // pop-ups appear without their entrance
        m_window = new QWidget;
        m_window->resize(1000, 700);
        auto *layout = new QVBoxLayout(m_window);
        layout->setContentsMargins(0, 0, 0, 0);
        // Becomes a child of the window, so deleting the window at the end deletes the navigator
        // as well.
        m_nav = new core::Navigator(m_window);
        layout->addWidget(m_nav);
        m_window->show();
        // Without an active window QApplication::focusWidget() is null, and the key tests would
        // have no target.
        QVERIFY(QTest::qWaitForWindowActive(m_window));
    }
    void cleanupTestCase() { delete m_window; }

    void init()
    {
        // Pushed on the navigator as the bottom screen, so it is what must be on top again after a
        // dialog closes.
        m_opener = new TestOpener;
        m_opener->setObjectName(QStringLiteral("opener"));
        m_nav->push(m_opener);
        m_closedWith.clear();
    }
    void cleanup()
    {
        // Empties the whole stack, including a dialog left open by a failed check, before the next
        // row pushes its opener.
        while (m_nav->depth() > 0)
            m_nav->pop();
        // Objects released with deleteLater() wait for an event loop. Sending the deferred
        // deletions now keeps the widgets of one row from living into the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A dialog still counted here would upset later rows, which expect exactly one to be open
        // while an operation runs.
        QCOMPARE(core::ui::safeDialogsOpen(), 0);
    }

    // Every member's texts and the names a test or an assistive tool finds it by.
    void texts_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<bool>("warning");
        const QString record = QStringLiteral("Are you sure you want to delete this Record?");
        const QString cancel = QStringLiteral("Cancel");
        // The defaults fit the ordinary delete question, so only the rows that depart from them
        // give button texts. The name serves twice, as the row's tag and as the object name the
        // dialog must carry.
        auto row = [&](Kind k, const char *name, const QString &message, const QString &c = QStringLiteral("Ok"),
                       const QString &n = QStringLiteral("Cancel"), bool warning = false) {
            QTest::newRow(name) << k << QString::fromLatin1(name) << message << c << n << warning;
        };
        // The only row that expects the warning image; its confirm button names the action instead
        // of "Ok".
        row(Kind::DeleteAccountDialog, "DeleteAccountDialog",
            QStringLiteral("Heads up! Deleting your account permanently removes all your data.\n\n"
                           "This action can't be undone.\nWould you like to take a break instead?"),
            QStringLiteral("Delete Account"), cancel, true);
        row(Kind::DeleteBookDialog, "DeleteBookDialog", QStringLiteral("Are you sure you want to delete this Book?"));
        row(Kind::DeleteCostFormulaDialog, "DeleteCostFormulaDialog",
            QStringLiteral("Are you sure you want to delete this general machine formula?"));
        row(Kind::DeleteMultipleFormulaDialog, "DeleteMultipleFormulaDialog",
            QStringLiteral("Are you sure you want to delete this multiple yarn machine formula?"));
        row(Kind::DeleteWarpingFormulaDialog, "DeleteWarpingFormulaDialog",
            QStringLiteral("Are you sure you want to delete this Warping Formula?"));
        row(Kind::DeleteRapierDialog, "DeleteRapierDialog",
            QStringLiteral("Are you sure you want to delete this Rapier?"));
        row(Kind::DeleteUserDialog, "DeleteUserDialog", QStringLiteral("Are you sure you want to delete this member?"));
        row(Kind::DeleteLabourDialog, "DeleteLabourDialog", record);
        row(Kind::DeleteLabourPayment, "DeleteLabourPayment",
            QStringLiteral("Are you sure you want to delete this Payment?"));
        row(Kind::DeleteEfficiencyDialog, "DeleteEfficiencyDialog", record);
        row(Kind::DeleteEffciencyDialog, "DeleteEffciencyDialog", record);
        row(Kind::CostingEditDailyCostingDeleteDialog, "CostingEditDailyCostingDeleteDialog", record);
        row(Kind::DeleteBookEntryDialog, "DeleteBookEntryDialog", record);
        row(Kind::ExpensesListingDeleteDialog, "ExpensesListingDeleteDialog", record);
        row(Kind::MenuYarnStockListingDeleteDialog, "MenuYarnStockListingDeleteDialog", record);
        row(Kind::DeleteBeamStockDialog, "DeleteBeamStockDialog", record);
        row(Kind::DeleteItemNameDialog, "DeleteItemNameDialog", record);
        row(Kind::DeleteSerialNumberDialog, "DeleteSerialNumberDialog", record);
        row(Kind::DeleteAccountsCustomerDialog, "DeleteAccountsCustomerDialog", kMessage);
        // The job card screens pass a message of their own; the dialog keeps its fixed question.
        row(Kind::CancelDialog, "CancelDialog", QStringLiteral("Are you sure you want to cancel?"),
            QStringLiteral("Yes"), QStringLiteral("No"));
        row(Kind::BhidanDoneDialog, "BhidanDoneDialog", kMessage);
        row(Kind::RevertBhidanDialog, "RevertBhidanDialog", kMessage);
    }
    void texts()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(QString, confirm);
        QFETCH(QString, cancel);
        QFETCH(bool, warning);
        ui::ConfirmationDialog *d = open(kind);
        QCOMPARE(d->objectName(), name);
        QCOMPARE(m_nav->top(), d);
        // The parts are found by object name, so renaming one in the dialog breaks this test and
        // press() along with it.
        QCOMPARE(d->findChild<QLabel *>(QStringLiteral("confirmationMessage"))->text(), message);
        QCOMPARE(d->findChild<QPushButton *>(QStringLiteral("confirmButton"))->text(), confirm);
        QCOMPARE(d->findChild<QPushButton *>(QStringLiteral("cancelButton"))->text(), cancel);
        // Checks that the image exists in the dialog or is absent from it; a hidden one would
        // count as present.
        QCOMPARE(d->findChild<QLabel *>(QStringLiteral("warningImage")) != nullptr, warning);
        // Keys go to the dialog, never to the screen below it.
        QVERIFY(focused());
        // isAncestorOf() is false for the widget itself, so focus on the dialog and focus on one
        // of its children are tested separately.
        QVERIFY(d == focused() || d->isAncestorOf(focused()));
    }

    // The message is set in Inter at its semi-bold (the nearest bundled weight, medium), the
    // buttons' labels in the face that stands for Avenir Light, as the sheet dresses them.
    void drawnInItsFaces()
    {
        // Must come before the fonts are read, since it brings in the style they depend on.
        // Nothing here takes it off again, so later tests in this run keep it.
        core::ui::installTheme();
        ui::ConfirmationDialog *d = open(Kind::DeleteBookDialog);
        // QFontInfo reports the font that is really used, not the one requested, so a missing face
        // replaced by a fallback fails the check.
        const QFontInfo message(d->findChild<QLabel *>(QStringLiteral("confirmationMessage"))->font());
        QCOMPARE(message.family(), QStringLiteral("Inter"));
        QCOMPARE(message.styleName(), QStringLiteral("Medium"));
        for (const char *name : {"confirmButton", "cancelButton"}) {
            auto *button = d->findChild<QPushButton *>(QLatin1String(name));
            // Style sheet fonts are applied when a widget is polished. Forcing that here makes
            // font() return the final one whether or not the button has been painted.
            button->ensurePolished();
            QCOMPARE(QFontInfo(button->font()).family(), QStringLiteral("Inter"));
            QCOMPARE(QFontInfo(button->font()).pixelSize(), QFontInfo(QApplication::font()).pixelSize());
        }
    }

    // The two bhidan dialogs call their opener, then close themselves with true.
    void closesItselfWithTrue_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Press>("how");
        // Two ways of confirming for two kinds make four rows.
        for (Press how : {Press::Click, Press::Enter}) {
            addPerKind("BhidanDoneDialog", Kind::BhidanDoneDialog, how);
            addPerKind("RevertBhidanDialog", Kind::RevertBhidanDialog, how);
        }
    }
    void closesItselfWithTrue()
    {
        QFETCH(Kind, kind);
        QFETCH(Press, how);
        ui::ConfirmationDialog *d = open(kind);
        expectEnterLog(kind, how);
        press(d, how);
        QCOMPARE(m_opener->calls, QStringList{expectedCall(kind)});
        // The count of 1 was taken inside the operation. If the dialog closed first and called
        // afterwards, it would be 0.
        QCOMPARE(m_opener->openDialogsSeen, 1); // called first, closed after
        QVERIFY(!isOpen(d));
        // Comparing the whole list demands exactly one close, with true and not merely with some
        // value.
        QCOMPARE(m_closedWith, QVariantList{QVariant(true)});
        QCOMPARE(m_nav->top(), m_opener);
    }

    // The other members leave the closing to their opener: they call it once, ignore every further
    // press while its operation is under way, and close with the value the opener chooses.
    void closedByOpener_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Press>("how");
        QTest::addColumn<bool>("closesInOperation");
        QTest::addColumn<QVariant>("closedWith");
        // `none` is an invalid QVariant, which is what the opener receives when the dialog closes
        // without a value; `yes` is true.
        const QVariant none, yes(true);
        // Holds 18 kinds: the 22 without the two bhidan dialogs, the account deletion and the job
        // card cancellation, which have tests of their own. Inside this function the name hides
        // the members() function.
        const QList<QPair<Kind, QVariant>> members{
            {Kind::DeleteBookDialog, none},
            {Kind::DeleteCostFormulaDialog, none},
            {Kind::DeleteMultipleFormulaDialog, none},
            {Kind::DeleteWarpingFormulaDialog, none},
            {Kind::DeleteRapierDialog, none},
            {Kind::DeleteUserDialog, none},
            {Kind::DeleteLabourDialog, none},
            {Kind::DeleteLabourPayment, yes},
            {Kind::DeleteEfficiencyDialog, yes},
            {Kind::DeleteEffciencyDialog, yes},
            {Kind::CostingEditDailyCostingDeleteDialog, none},
            {Kind::DeleteBookEntryDialog, yes},
            {Kind::ExpensesListingDeleteDialog, none},
            {Kind::MenuYarnStockListingDeleteDialog, yes},
            {Kind::DeleteBeamStockDialog, yes},
            {Kind::DeleteItemNameDialog, yes},
            {Kind::DeleteSerialNumberDialog, yes},
            {Kind::DeleteAccountsCustomerDialog, none},
        };
        for (const auto &[kind, value] : members) {
            const QString name = confirmation(kind).title();
            QTest::addRow("%s/click", qPrintable(name)) << kind << Press::Click << false << value;
            QTest::addRow("%s/enter", qPrintable(name)) << kind << Press::Enter << false << value;
            // The third row of each kind lets the opener close the dialog during the call; the
            // first two leave it open so that further presses can be tried.
            QTest::addRow("%s/closing", qPrintable(name)) << kind << Press::Click << true << value;
        }
    }
    void closedByOpener()
    {
        QFETCH(Kind, kind);
        QFETCH(Press, how);
        QFETCH(bool, closesInOperation);
        QFETCH(QVariant, closedWith);
        ui::ConfirmationDialog *d = open(kind);
        // Set after opening and before the press, since record() reads it during the operation.
        m_opener->closeOnConfirm = closesInOperation;
        expectEnterLog(kind, how);
        press(d, how);
        QCOMPARE(m_opener->calls, QStringList{expectedCall(kind)});
        if (!closesInOperation) {
            // The dialog does not close itself, and its operation is under way.
            QVERIFY(isOpen(d));
            QVERIFY(d->isUnderWay());
            QVERIFY(m_closedWith.isEmpty());
            press(d, Press::Click);
            // A press that is ignored still logs its message, so it has to be announced even
            // though no operation follows.
            expectEnterLog(kind, Press::Enter);
            press(d, Press::Enter);
            QCOMPARE(m_opener->calls.size(), 1);
            // Plays the opener's part once its work is done. In the "/closing" rows record() has
            // already done this, and the checks below are the same for both routes.
            d->closeConfirmed();
        }
        QVERIFY(!isOpen(d));
        // One entry only, so neither the ignored presses nor the close itself may report a second
        // time.
        QCOMPARE(m_closedWith, QVariantList{closedWith});
        QCOMPARE(m_nav->top(), m_opener);
    }

    // The account deletion and the job card cancellation stay open while their opener works. A
    // press during the operation does nothing; once the opener reports it ended (refused, failed,
    // offline) the user may confirm again.
    void staysOpen_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Press>("how");
        QTest::addColumn<QVariant>("closedWith");
        // There is no Enter row for this kind because it ignores that key; keysThatDoNothing()
        // covers it.
        QTest::newRow("DeleteAccountDialog/click") << Kind::DeleteAccountDialog << Press::Click << QVariant();
        QTest::newRow("CancelDialog/click") << Kind::CancelDialog << Press::Click << QVariant(true);
        QTest::newRow("CancelDialog/enter") << Kind::CancelDialog << Press::Enter << QVariant(true);
    }
    void staysOpen()
    {
        QFETCH(Kind, kind);
        QFETCH(Press, how);
        QFETCH(QVariant, closedWith);
        ui::ConfirmationDialog *d = open(kind);
        // Attached after opening and before the first press, so it counts only the changes caused
        // by confirming.
        QSignalSpy underWay(d, &ui::ConfirmationDialog::underWayChanged);
        expectEnterLog(kind, how);
        press(d, how);
        QCOMPARE(m_opener->calls, QStringList{expectedCall(kind)});
        QVERIFY(isOpen(d));
        for (int i = 0; i < 3; ++i) {
            // One announcement covers one message, so it is repeated for each press in the loop.
            expectEnterLog(kind, how);
            press(d, how);
        }
        QCOMPARE(m_opener->calls.size(), 1);

        d->operationEnded(); // e.g. the reply refused the request: its message is shown over the dialog
        // One change when the operation began and one when it ended. The three ignored presses
        // must add none, or the count would be higher.
        QCOMPARE(underWay.count(), 2);
        expectEnterLog(kind, how);
        press(d, how);
        // The second confirmation repeats the same call with the same fields, giving two equal
        // entries.
        QCOMPARE(m_opener->calls, QStringList(2, expectedCall(kind)));
        QVERIFY(isOpen(d));

        // Closes while the second operation is still under way: the opener may close the dialog
        // without calling operationEnded() first.
        d->closeConfirmed();
        QVERIFY(!isOpen(d));
        QCOMPARE(m_closedWith, QVariantList{closedWith});
    }

    // Only a key-down of the main Enter key confirms; the account deletion ignores Enter.
    void keysThatDoNothing_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("releaseOnly");
        // Four rows for each of the 22 kinds, plus the single one after the loop, make 89.
        for (const Member &c : members()) {
            const QByteArray name = c.row.title().toLatin1();
            // Qt names the keypad key Key_Enter and the main one Key_Return, so this row sends a
            // different key from the one that confirms.
            QTest::addRow("%s/keypad enter", name.constData())
                << c.kind << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false;
            // Only the release is sent, with no press before it, as when Enter was pushed down
            // before the dialog opened and let go afterwards.
            QTest::addRow("%s/enter released", name.constData()) << c.kind << int(Qt::Key_Return) << 0 << true;
            QTest::addRow("%s/letter", name.constData()) << c.kind << int(Qt::Key_Y) << 0 << false;
            QTest::addRow("%s/tab", name.constData()) << c.kind << int(Qt::Key_Tab) << 0 << false;
        }
        QTest::newRow("DeleteAccountDialog/enter") << Kind::DeleteAccountDialog << int(Qt::Key_Return) << 0 << false;
    }
    void keysThatDoNothing()
    {
        QFETCH(Kind, kind);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, releaseOnly);
        ui::ConfirmationDialog *d = open(kind);
        QWidget *target = focused();
        QVERIFY(target);
        // keyClick() sends a press and a release, so the release-only rows need a call of their
        // own.
        if (releaseOnly)
            QTest::keyRelease(target, Qt::Key(key));
        else
            QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(m_opener->calls.isEmpty());
        QVERIFY(isOpen(d));
        // Catches a dialog that entered its waiting state without calling the opener; it would
        // then ignore the next real confirmation.
        QVERIFY(!d->isUnderWay());
        // The focus stayed in the dialog, so a later Enter still reaches it.
        QVERIFY(d == focused() || d->isAncestorOf(focused()));
    }

    void cancelClosesWithNoValue_data()
    {
        QTest::addColumn<Kind>("kind");
        for (const Member &c : members())
            QTest::newRow(c.row.name) << c.kind;
    }
    void cancelClosesWithNoValue()
    {
        QFETCH(Kind, kind);
        ui::ConfirmationDialog *d = open(kind);
        // The cancel button works for every kind, including those that refuse the back key.
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("cancelButton")), Qt::LeftButton);
        QVERIFY(!isOpen(d));
        QVERIFY(m_opener->calls.isEmpty());
        // The list must hold one invalid value. An empty list would mean that the opener was never
        // told of the close.
        QCOMPARE(m_closedWith, QVariantList{QVariant()});
        QCOMPARE(m_nav->top(), m_opener);
    }

    // A member that refuses the back key stays open on Escape and on a tap outside, even where its
    // opener would let a tap outside close it; the others close with no value on Escape, and on a
    // tap outside where they are dismissible.
    void backKeyAndTapOutside_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("refusesBack");
        QTest::addColumn<bool>("dismissible");
        for (const Member &c : members()) {
            // These three kinds refuse the back key. None of them is among the four dismissible
            // kinds below, so no row has both flags set.
            const bool refuses = c.kind == Kind::DeleteAccountDialog || c.kind == Kind::DeleteBookDialog ||
                c.kind == Kind::DeleteEfficiencyDialog;
            const bool dismissible = c.kind == Kind::DeleteCostFormulaDialog ||
                c.kind == Kind::DeleteMultipleFormulaDialog || c.kind == Kind::DeleteWarpingFormulaDialog ||
                c.kind == Kind::DeleteRapierDialog;
            QTest::newRow(c.row.name) << c.kind << refuses << dismissible;
        }
    }
    void backKeyAndTapOutside()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, refusesBack);
        QFETCH(bool, dismissible);
        // A point near the top left corner of the dialog's parent widget, away from the dialog
        // itself.
        const QPoint outside(5, 5);

        ui::ConfirmationDialog *d = open(kind);
        QCOMPARE(d->refusesBack(), refusesBack);
        QCOMPARE(core::BackKeyHandler::refusesBack(d), refusesBack);
        QCOMPARE(d->barrierDismissible(), dismissible);
        QTest::keyClick(focused(), Qt::Key_Escape);
        QCOMPARE(isOpen(d), refusesBack);
        // A dialog that refused Escape is closed through cancel(), so both kinds of row end with
        // one close without a value.
        if (isOpen(d))
            d->cancel();
        QCOMPARE(m_closedWith, QVariantList{QVariant()});

        // Opened the way its opener opens it.
        m_closedWith.clear();
        d = build(kind, m_opener);
        // Unlike open(), this passes no flag, so the dialog's own barrierDismissible() setting
        // decides what a tap outside does.
        d->openOver(m_opener, [this](const QVariant &v) { m_closedWith << v; });
        QTest::mouseClick(d->parentWidget(), Qt::LeftButton, {}, outside);
        QCOMPARE(isOpen(d), !dismissible);
        if (isOpen(d))
            d->cancel();

        // An opener that asks for a dismissible dialog cannot override a refusal.
        d = open(kind, true);
        // The flag is now true for every kind, so the refusal alone decides the outcome; the
        // double click checks that repeated taps do not wear it down.
        QTest::mouseClick(d->parentWidget(), Qt::LeftButton, {}, outside);
        QTest::mouseDClick(d->parentWidget(), Qt::LeftButton, {}, outside);
        QCOMPARE(isOpen(d), refusesBack);
        QVERIFY(m_opener->calls.isEmpty());
    }

    // With the application's key handlers installed, Escape closes only the dialog (never the
    // screen beneath it) unless the dialog refuses the back key, and Enter still confirms once.
    void keysThroughTheGlobalHandlers_data() { backKeyAndTapOutside_data(); }
    void keysThroughTheGlobalHandlers()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, refusesBack);
        core::KeyboardShortcutHandler::instance().init();
        core::BackKeyHandler::instance().init();
        // A failed check returns from the function at once. The guard still removes both handlers
        // then, in the reverse of the order they were installed, so later rows do not run with
        // them.
        auto uninstall = qScopeGuard([] {
            core::BackKeyHandler::instance().dispose();
            core::KeyboardShortcutHandler::instance().dispose();
        });

        ui::ConfirmationDialog *d = open(kind);
        QTest::keyClick(focused(), Qt::Key_Escape);
        QCOMPARE(isOpen(d), refusesBack);
        // If both the dialog and the global handler acted on the same Escape, the opener's screen
        // would be popped too.
        QVERIFY(m_nav->contains(m_opener));
        if (isOpen(d))
            d->cancel();
        QCOMPARE(m_closedWith, QVariantList{QVariant()});

        // Such a dialog has no Enter message and no call to expect, so the row ends after the
        // Escape part.
        if (confirmation(kind).enterOn == ui::EnterOn::None)
            return;
        d = open(kind);
        expectEnterLog(kind, Press::Enter);
        press(d, Press::Enter);
        // The bhidan dialogs have closed themselves by now. The others are waiting for their
        // opener, and a second Enter must not add a call, so one recorded call is right for both.
        if (isOpen(d)) {
            expectEnterLog(kind, Press::Enter);
            press(d, Press::Enter);
        }
        QCOMPARE(m_opener->calls, QStringList{expectedCall(kind)});
    }

    // A dialog whose listener has gone calls nothing and closes with no value.
    void listenerGone()
    {
        // Separate from m_opener, which only serves as the screen beneath, so it can be deleted
        // while the dialog stays open.
        auto *listener = new TestOpener;
        QPointer<ui::ConfirmationDialog> d = ui::DeleteItemNameDialog(listener, kId, kIndex);
        core::ui::showSafeDialog(m_opener, d, false, [this](const QVariant &v) { m_closedWith << v; });
        // Deleted before the button is pressed, so the dialog must notice at confirm time that
        // nobody is left to call.
        delete listener;
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("confirmButton")), Qt::LeftButton);
        // The dialog has to close itself here: this kind normally waits for its listener to close
        // it, and would otherwise stay open for good.
        QVERIFY(!isOpen(d));
        QCOMPARE(m_closedWith, QVariantList{QVariant()});
    }
};

QTEST_MAIN(tst_ConfirmationDialog)
#include "tst_ConfirmationDialog.moc"

#include "core/ui/theme/FieldLook.h"
#include "core/ui/theme/LookKinds.h"
#include "core/ui/theme/LookProperty.h"
#include "core/ui/theme/Theme.h"
#include "support/PictureSteps.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScreen>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

using core::ui::Scheme;

using testsupport::firstDifference;
using testsupport::pixelsOf;

namespace {

using Change = std::function<void(QLineEdit *)>;

// A field box's rounded corner, with its antialiased edge.
constexpr int kCorner = 8;

// A typed field as the style sheet draws it by its properties alone, box and text at every paint.
void plainTypedField(QLineEdit *edit)
{
    edit->setProperty("fieldBox", true);
    edit->setFixedHeight(core::ui::metric::kFieldHeight);
}

} // namespace

// A typed field of the kit (setFieldLook) draws its box from a picture under its own text; what the
// window shows is what the style draws for a line edit of the same look, in every state of the
// field, in both schemes, and after each key, a new look and a change of state.
class tst_TypedFieldBox : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> window;
    QLineEdit *field = nullptr;
    QLineEdit *twin = nullptr;

    // The field's pixels and its twin's, as the window shows them (only what each repaint painted),
    // each taken while `on` holds the state under test; the other stands without the focus.
    QString compareShown(const std::function<void(QLineEdit *)> &on)
    {
        const auto shot = [this, &on](QLineEdit *which) {
            on(which);
            QApplication::processEvents();
            return pixelsOf(window->screen()->grabWindow(window->winId()).toImage(), which);
        };
        const QImage a = shot(field);
        const QImage b = shot(twin);
        return firstDifference(a, b, kCorner);
    }

private Q_SLOTS:
    void initTestCase()
    {
        core::ui::installTheme();
        QApplication::setCursorFlashTime(0); // the cursor stands, not blinks
    }
    void init()
    {
        window = std::make_unique<QWidget>();
        window->resize(640, 120);
        core::ui::setGround(window.get(), core::ui::Ground::Page);
        auto *row = new QHBoxLayout(window.get());
        field = new QLineEdit;
        core::ui::setFieldLook(field);
        twin = new QLineEdit;
        plainTypedField(twin);
        for (QLineEdit *e : {field, twin}) {
            e->setPlaceholderText(QStringLiteral("Enter the weight"));
            row->addWidget(e);
        }
        // Something else takes the focus away from the one not under test.
        auto *other = new QLineEdit;
        other->setObjectName(QStringLiteral("other"));
        row->addWidget(other);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup()
    {
        window.reset();
        core::ui::setScheme(Scheme::Light);
    }

    void looksAsTheStyleDrawsIt_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<Change>("change");
        const auto focused = [](QLineEdit *e) { e->setFocus(); };
        const QList<std::pair<const char *, Change>> states{
            {"the placeholder", [](QLineEdit *) {}},
            {"the placeholder, focused", focused},
            {"a text", [](QLineEdit *e) { e->setText(QStringLiteral("40.25")); }},
            {"a text, focused, the cursor at its end",
             [](QLineEdit *e) {
                 e->setText(QStringLiteral("40.25"));
                 e->setFocus();
                 e->end(false);
             }},
            {"a text selected",
             [](QLineEdit *e) {
                 e->setText(QStringLiteral("1250"));
                 e->setFocus();
                 e->selectAll();
             }},
            {"disabled",
             [](QLineEdit *e) {
                 e->setText(QStringLiteral("7"));
                 e->setEnabled(false);
             }},
            {"greyed",
             [](QLineEdit *e) {
                 e->setText(QStringLiteral("7"));
                 core::ui::setLookProperty(e, "greyed", true);
             }},
            {"read-only, focused",
             [](QLineEdit *e) {
                 e->setText(QStringLiteral("7"));
                 e->setReadOnly(true);
                 e->setFocus();
             }},
            {"a tone",
             [](QLineEdit *e) {
                 e->setText(QStringLiteral("-12"));
                 core::ui::setLookProperty(e, "tone", QStringLiteral("error"));
             }},
        };
        for (bool dark : {false, true})
            for (const auto &[name, change] : states)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(name), dark ? "dark" : "light")))
                    << dark << change;
    }
    void looksAsTheStyleDrawsIt()
    {
        QFETCH(bool, dark);
        QFETCH(Change, change);
        core::ui::setScheme(dark ? Scheme::Dark : Scheme::Light);
        QTRY_COMPARE(twin->size(), field->size());
        auto *other = window->findChild<QLineEdit *>(QStringLiteral("other"));
        for (QLineEdit *e : {field, twin})
            change(e);
        // Each shown while the other has no focus.
        QCOMPARE(compareShown([&](QLineEdit *which) {
                     other->setFocus();
                     change(which);
                 }),
                 QString());
    }

    // Keys typed into the field, a new look, focus going and coming back: each shows what the style
    // draws, the field's box drawn again for each new state.
    void followsItsChanges()
    {
        auto *other = window->findChild<QLineEdit *>(QStringLiteral("other"));
        QTRY_COMPARE(twin->size(), field->size());
        const auto typed = [&](const QString &keys) {
            return [&, keys](QLineEdit *which) {
                which->setFocus();
                which->end(false);
                QTest::keyClicks(which, keys);
            };
        };
        QCOMPARE(compareShown(typed(QStringLiteral("4"))), QString());
        QCOMPARE(compareShown(typed(QStringLiteral("0.5"))), QString());
        QCOMPARE(compareShown([&](QLineEdit *which) {
                     which->setFocus();
                     QTest::keyClick(which, Qt::Key_Backspace);
                 }),
                 QString());
        QCOMPARE(compareShown([&](QLineEdit *) { other->setFocus(); }), QString());
        for (bool greyed : {true, false})
            QCOMPARE(compareShown([&](QLineEdit *which) {
                         other->setFocus();
                         core::ui::setLookProperty(which, "greyed", greyed);
                     }),
                     QString());
        core::ui::setScheme(Scheme::Dark);
        QCOMPARE(compareShown(typed(QStringLiteral("1"))), QString());
        // A new size: the box of the new size.
        for (QLineEdit *e : {field, twin})
            e->setFixedWidth(180);
        QTRY_COMPARE(field->width(), 180);
        QCOMPARE(compareShown(typed(QStringLiteral("2"))), QString());
    }
};

QTEST_MAIN(tst_TypedFieldBox)
#include "tst_TypedFieldBox.moc"

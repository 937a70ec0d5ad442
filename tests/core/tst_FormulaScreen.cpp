#include "core/ui/fields/InputCell.h"
#include "core/ui/pages/CostingFields.h"
#include "core/ui/pages/FormulaScreen.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

namespace {

using core::ui::parts::Check;
using core::ui::parts::costingField;
using core::ui::parts::FieldRow;
using core::ui::parts::Rule;
using namespace core::ui::layout;

// A shared field changed, and one of the form's own.
constexpr FieldRow ownFields[] = {
    costingField("warp_wt_end").labelled("Own End"),
    FieldRow{"extra", "Extra", Rule::Number, Check::Complete, "Enter extra", "Enter valid extra"}.invalidOnEdit(
        "Extra on edit"),
};

constexpr core::ui::FormLine lines[] = {
    line(input("name")),
    line(input("warp_wt_end"), figure("total", "Total", "Edit Total")),
    section("Head"),
    line(input("extra"), piece("mine")),
    line(piece("absent")),
    half(figure("half_figure", "Half")),
    {.left = figure("hidden", "Hidden"), .hiddenOnEdit = true},
    {.left = figure("half_on_edit", "Half On Edit"), .halfOnEdit = true},
};

const core::ui::FormulaVariant createVariant{false, "TestFormulaCreate", "saveTest", "Test Formula", "SAVE"};
const core::ui::FormulaVariant editVariant{true, "TestFormulaEdit", "updateTest", "Edit Test Formula", "Update"};

class Form : public core::ui::FormulaScreen
{
public:
    Form(const core::ui::FormulaVariant &variant, const core::Permissions &rights)
        : core::ui::FormulaScreen(variant, rights, nullptr)
    {
        layOut(buildFrame().column, ownFields, lines, false);
    }
    void refresh() override {}
    void sendDataToServer() override {}
    QWidget *pieceCell(const char *name) override
    {
        if (qstrcmp(name, "absent") == 0)
            return nullptr; // a piece this screen goes without
        auto *w = new QLabel(QString::fromLatin1(name));
        w->setObjectName(QStringLiteral("piece"));
        return w;
    }
    using core::ui::FormulaScreen::field;
    using core::ui::FormulaScreen::maySave;
};

core::Permissions rights(const QString &edit, bool known = true)
{
    core::Permissions p;
    p.row.editPermission = edit;
    p.known = known;
    return p;
}

} // namespace

// The layout table of a formula form and the edit right that decides its save.
class tst_FormulaScreen : public QObject
{
    Q_OBJECT

    std::unique_ptr<Form> form;

    Form *open(bool edit, const core::Permissions &r = rights(QStringLiteral("0")))
    {
        form = std::make_unique<Form>(edit ? editVariant : createVariant, r);
        form->resize(800, 1200);
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            qFatal("no window");
        return form.get();
    }
    QStringList labels() const
    {
        QStringList texts;
        for (const QLabel *l : form->findChildren<QLabel *>())
            texts.append(l->text());
        return texts;
    }
    // The cell of the field or figure `key`: the column holding its label and its box.
    QWidget *cell(const char *key) const { return form->findChild<QLineEdit *>(QLatin1String(key))->parentWidget(); }

private Q_SLOTS:
    void cleanup() { form.reset(); }

    // A field the form's table lacks comes from the shared ones; the form's own row wins; an edit
    // label or message replaces the create screen's on the edit screen only.
    void labelsAndMessages_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("create") << false << QStringList{"Name", "Own End", "Total", "Head", "Enter valid extra"}
                                << QStringList{"WARP WT END", "Edit Total", "Extra on edit"};
        QTest::newRow("edit") << true << QStringList{"Name", "Own End", "Edit Total", "Head", "Extra on edit"}
                              << QStringList{"WARP WT END", "Total", "Enter valid extra"};
    }
    void labelsAndMessages()
    {
        QFETCH(bool, edit);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        open(edit);
        core::ui::parts::InputCell *extra = form->field(QStringLiteral("extra"));
        QVERIFY(extra);
        extra->edit()->setText(QStringLiteral("5"));
        extra->setError(true);
        extra->showState();
        const QStringList shown = labels();
        for (const QString &t : present)
            QVERIFY2(shown.contains(t), qPrintable(t));
        for (const QString &t : absent)
            QVERIFY2(!shown.contains(t), qPrintable(t));
        QCOMPARE(form->findChild<QLabel *>(QStringLiteral("piece"))->text(), QStringLiteral("mine"));
    }

    // A cell alone takes the row, or half of it as the left cell of a pair does; the edit screen
    // halves its own lines and hides its hidden ones, which still exist.
    void widths_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::newRow("create") << false;
        QTest::newRow("edit") << true;
    }
    void widths()
    {
        QFETCH(bool, edit);
        open(edit);
        const int pairLeft = cell("warp_wt_end")->width();
        const int whole = cell("name")->width();
        QVERIFY(whole > pairLeft * 3 / 2);
        QCOMPARE(cell("half_figure")->width(), pairLeft);
        QCOMPARE(cell("half_on_edit")->width(), edit ? pairLeft : whole);
        QCOMPARE(cell("hidden")->isVisible(), !edit);
    }

    // A piece the form does not make leaves its line out; the lines under it stand.
    void pieceLeftOut()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("null widget")));
        open(false);
        QVERIFY(form->findChild<QLineEdit *>(QStringLiteral("half_figure")));
        QCOMPARE(form->findChildren<QLabel *>(QStringLiteral("piece")).size(), 1);
    }

    // The edit screen saves with the edit right granted only; refused outright ("1"), the form
    // takes the save bar's room, otherwise the room stays empty. The create screen always saves.
    void editRight_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("permission");
        QTest::addColumn<bool>("known");
        QTest::addColumn<bool>("saves");
        QTest::addColumn<bool>("room");
        QTest::newRow("create") << false << QString() << false << true << false;
        QTest::newRow("granted") << true << "0" << true << true << false;
        QTest::newRow("refused") << true << "1" << true << false << false;
        QTest::newRow("other") << true << "2" << true << false << true;
        QTest::newRow("absent") << true << QString() << true << false << true;
        QTest::newRow("no row") << true << QString() << false << false << true;
    }
    void editRight()
    {
        QFETCH(bool, edit);
        QFETCH(QString, permission);
        QFETCH(bool, known);
        QFETCH(bool, saves);
        QFETCH(bool, room);
        open(edit, rights(permission, known));
        QCOMPARE(form->maySave(), saves);
        QCOMPARE(form->findChild<QPushButton *>(QStringLiteral("save")) != nullptr, saves);
        QCOMPARE(form->findChild<QWidget *>(QStringLiteral("saveBarRoom")) != nullptr, room);
    }
};

QTEST_MAIN(tst_FormulaScreen)
#include "tst_FormulaScreen.moc"

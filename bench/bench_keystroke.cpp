// One keystroke on the general costing form until every figure is worked out and painted, next to
// a keystroke into a bare QLineEdit.
#include "BenchLine.h"

#include "formula/CreateFormulaActivity.h"
#include "formula/GeneralFormulaInputs.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

namespace {

// Types one character and takes it back, alternately, so that every run changes the text.
double keystroke(QLineEdit *edit, bool &add)
{
    QElapsedTimer t;
    t.start();
    QTest::keyClick(edit, add ? Qt::Key_5 : Qt::Key_Backspace);
    QApplication::processEvents();
    add = !add;
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    testsupport::TestEnv env(1.0);

    auto *form = new formula::CreateFormulaActivity;
    form->resize(1024, 700);
    form->show();
    for (const QString &key : formula::GeneralFormulaInputs::keys())
        if (auto *edit = form->findChild<QLineEdit *>(key))
            edit->setText(QStringLiteral("40"));
    QLineEdit *input = form->findChild<QLineEdit *>(QStringLiteral("machine_rpm"));
    if (!input)
        qFatal("the form has no machine_rpm field");
    input->setFocus();
    input->end(false);

    QLineEdit bare;
    bare.resize(300, 40);
    bare.show();
    bare.setText(QStringLiteral("40"));
    QApplication::processEvents();

    bool addForm = true, addBare = true;
    bench::Line(QStringLiteral("keystroke to figures, general costing form"), QStringLiteral("ms"),
                QStringLiteral("<= 2 ms"))
        .run(101, [&] { input->setFocus(); return keystroke(input, addForm); },
             [&] { bare.setFocus(); return keystroke(&bare, addBare); });
    delete form;
    return 0;
}

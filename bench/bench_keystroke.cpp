// One keystroke on the largest form of each area until its figures are worked out and painted, next
// to a keystroke into a bare QLineEdit. Each form is the only screen of the client's window, signed
// in against the in-process loopback service; the input is the one whose edit recomputes the most.
// An argument measures only the forms whose label holds it (for a profiler:
// valgrind --tool=callgrind vorna-bench-keystroke "daily costing").
#include "BenchLine.h"

#include "beamStock/BeamStockForm.h"
#include "dailyCosting/MultipleCostingActivity.h"
#include "efficiency/EfficiencyForm.h"
#include "expenses/ExpenseForm.h"
#include "formula/CreateFormulaActivity.h"
#include "formula/GeneralFormulaInputs.h"
#include "formula/MultipleFormulaActivity.h"
#include "jobCards/JobCardMakingForm.h"
#include "labour/CreateLabourActivity.h"
#include "rapier/RapierCostFormulaActivity.h"
#include "sales/CreateSalesActivity.h"
#include "support/SignedIn.h"
#include "warping/WarpingFormulaForm.h"
#include "warpingCosting/AddCostingActivity.h"
#include "yarnStock/YarnStockForm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>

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

// The texts a user has typed before the timed key: the costing formulas' heads.
const QStringList formulaHead{
    "machine_rpm", "running_rpm",    "efficiency",     "warp_wt_end",     "warp_wt_denier",
    "warp_panna",  "warp_wastage",   "warp_yarn_rate", "warping_charges", "pick_charges_in_percent",
    "cut",         "expected_profit"};

struct Form
{
    QString label;
    std::function<QWidget *()> make;
    QString input;
    QStringList filled = {};                     // inputs given "40" before timing
    std::function<void(QWidget *)> prepare = {}; // anything else the form needs first
};

const QList<Form> &forms()
{
    static const QList<Form> all{
        {"general costing form", [] { return new formula::CreateFormulaActivity; }, "machine_rpm",
         formula::GeneralFormulaInputs::keys()},
        {"rapier costing form", [] { return new rapier::RapierCostFormulaActivity; }, "machine_rpm", formulaHead},
        {"multiple formula form", [] { return new formula::MultipleFormulaActivity; }, "machine_rpm", formulaHead},
        {"daily costing form, 50 machine rows",
         [] { return new dailyCosting::MultipleCostingActivity; },
         "pick_0",
         {},
         [](QWidget *w) {
             auto *form = static_cast<dailyCosting::MultipleCostingActivity *>(w);
             while (!form->findChild<QLineEdit *>(QStringLiteral("pick_49")))
                 form->addMoreFunction();
         }},
        {"warping formula create form",
         [] { return new warping::CreateWarpingActivity; },
         "weight",
         {"weight", "total_real"}},
        {"warping costing form",
         [] { return new warpingCosting::AddCostingActivity(QString(), {}, 0, QString()); },
         "denier",
         {"tar", "meter", "denier", "jobCharge", "tempaBhadu", "splitMajuri", "motherYarnRate", "saleRate"}},
        {"efficiency entry form",
         [] { return new efficiency::CreateEfficiencyActivity({}, QString()); },
         "meter",
         {"useTime", "powerTime", "meter", "rpm"}},
        {"yarn stock add form",
         [] { return new yarnStock::YarnStockForm(yarnStock::YarnStockForm::Start{}); },
         "amount",
         {"amount", "rate"}},
        {"beam stock add form",
         [] { return new beamStock::BeamStockForm(beamStock::BeamStockForm::Mode::Add, QStringLiteral("0")); },
         "meterProduction",
         {"meterProduction"}},
        {"expense add form", [] { return new expenses::AddExpenseActivity(nullptr); }, "amount", {"amount"}},
        {"labour form",
         [] { return new labour::CreateLabourActivity(nullptr, QStringLiteral("create"), {}); },
         "salary",
         {"salary"}},
        {"job card form", [] { return new jobCards::JobCardMakingForm; }, "pick", {"pick", "repeat"}},
        {"new sale form", [] { return new sales::CreateSalesActivity(QStringLiteral("0")); }, "rate", {"rate"}},
    };
    return all;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    std::unique_ptr<testsupport::AppFixture> client = testsupport::signedIn(QStringLiteral("9"));
    // What the forms ask for as they open.
    client->fake().reply("users", "getCostingTotals",
                         {{"status", 1},
                          {"monthyExpenses", "12,500.00"},
                          {"perDayExpense", "1000"},
                          {"perDayExpenseTillNow", "500"},
                          {"meterProduction", "10"},
                          {"totalPick", "20"},
                          {"todayTotalPick", "0"},
                          {"previousDatePick", "5"}});
    client->fake().reply("users", "getJobCarNo", {{"status", 1}, {"jobCardNo", "JC-51"}});
    client->fake().reply("users", "getEfficiencyHigherTime", {{"status", 1}, {"higherEfficiency", "24"}});

    QLineEdit bare;
    bare.resize(300, 40);
    bare.show();
    bare.setText(QStringLiteral("40"));
    QApplication::processEvents();

    const QString only = QCoreApplication::arguments().value(1);
    for (const Form &f : forms()) {
        if (!f.label.contains(only))
            continue;
        QWidget *form = f.make();
        client->open(form);
        QTest::qWait(50); // the replies of its opening requests
        if (f.prepare) {
            f.prepare(form);
            QApplication::processEvents(); // widgets added to a layout show from the event loop
        }
        for (const QString &key : f.filled)
            if (auto *edit = form->findChild<QLineEdit *>(key))
                edit->setText(QStringLiteral("40"));
        QLineEdit *input = form->findChild<QLineEdit *>(f.input);
        if (!input || !input->isVisibleTo(form) || !input->isEnabled() || input->isReadOnly())
            qFatal("the %s has no open %s input", qPrintable(f.label), qPrintable(f.input));
        // A notice over the form (a request it was not answered) would repaint at every key.
        if (const auto *notice = form->window()->findChild<QLabel *>(QStringLiteral("informationMessage"));
            notice && notice->isVisible())
            qFatal("the %s opened under a notice: %s", qPrintable(f.label), qPrintable(notice->text()));
        input->setFocus();
        input->end(false);
        QApplication::processEvents();

        bool addForm = true, addBare = true;
        bench::Line(QStringLiteral("keystroke to figures, ") + f.label, QStringLiteral("ms"),
                    QStringLiteral("<= 0.5 ms, ratio <= 1.5"))
            .run(
                101,
                [&] {
                    input->setFocus();
                    return keystroke(input, addForm);
                },
                [&] {
                    bare.setFocus();
                    return keystroke(&bare, addBare);
                });
    }
    return 0;
}

/*
 * Builds the screens for the formula calculators: a hub that lists them and one page class that
 * serves them all. What a page shows comes from its FormulaCalculator row: title, boxes, signs and
 * result label. A change in a box runs refresh(), which hands the raw texts to the row and shows
 * the text it gives back. The PDF button passes the same texts on to the sheet. The page holds no
 * parsed numbers, so the line edits are the single source of the input.
 */
#include "warpingCosting/CalculatorActivity.h"

#include "core/nav/Navigator.h"
#include "core/text/InputFormatters.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/pages/PageFrame.h"
#include "core/ui/theme/BoldFont.h"
#include "core/ui/theme/FieldLook.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/theme/LookKinds.h"
#include "core/ui/fields/ScrollingText.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/pages/TopBar.h"
#include "warpingCosting/CalculatorSheet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTransform>
#include <functional>
#include <memory>
#include <QVBoxLayout>

namespace warpingCosting {

namespace {

// Both screens share this button. The navigator is looked up at the tap and not when the button is
// set up, because this runs inside the screen's constructor, before the screen has been pushed.
// Without a navigator the tap does nothing.
void backButton(QToolButton *back, QWidget *screen)
{
    core::ui::setIconButton(back, QStringLiteral("assets/images/back.png"), core::ui::colour(core::ui::Colour::OnDark),
                            QStringLiteral("Back"), 24);
    back->setObjectName(QStringLiteral("backButton"));
    core::ui::onSingleTap(back, screen, [screen] {
        if (core::Navigator *nav = core::Navigator::of(screen))
            nav->close(screen);
    });
}

} // namespace

// The row is held by reference, not copied, so the table behind FormulaCalculator::of() has to
// outlive the page. The boxes are built first, then their Enter order, then the result, and the
// closing refresh() needs both the boxes and the result label.
CalculatorActivity::CalculatorActivity(FormulaCalculator::Kind kind, QWidget *parent)
    : QWidget(parent)
    , m_calculator(FormulaCalculator::of(kind))
{
    setObjectName(QLatin1String(m_calculator.screen));
    auto *column = core::ui::pageColumn(this);
    QToolButton *back = nullptr;
    QHBoxLayout *bar = core::ui::topBar(column, this, m_calculator.title, &back);
    backButton(back, this);
    QToolButton *pdf =
        core::ui::iconToolButton(QStringLiteral("picture_as_pdf"), QStringLiteral("Make the PDF sheet"),
                                 QStringLiteral("pdfButton"), this, core::ui::colour(core::ui::Colour::OnDark));
    core::ui::onSingleTap(pdf, this, [this] { generateAndSavePDF(); });
    bar->addWidget(pdf);
    core::ui::addQuickActionsButton(this, bar, QString());
    if (m_calculator.emptyTapClearsFocus)
        core::ui::tapTakesFocusAway(this);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(24, 24, 24, 24);
    body->setSpacing(24);
    column->addLayout(body);
    column->addStretch(1);

    // The formula row: boxes with their labels, signs level with the boxes.
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    // A sign follows its box for as long as the table has signs: three boxes with two signs give
    // box, sign, box, sign, box. Boxes are appended to m_inputs in table order, and texts() relies
    // on that.
    for (int i = 0; i < m_calculator.inputs.size(); ++i) {
        const CalculatorInput &in = m_calculator.inputs.at(i);
        auto *cell = new QVBoxLayout;
        cell->setSpacing(4);
        cell->addWidget(new QLabel(in.label, this));
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(in.name));
        edit->setPlaceholderText(in.hint);
        core::ui::setFieldLook(edit);
        edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        core::LineEditFilter::install(edit, core::DecimalTextInputFormatter());
        // refresh() writes to m_result, which is still null here. No box may be given a text
        // before the result label exists further down, or this connection would run into the null
        // pointer.
        connect(edit, &QLineEdit::textChanged, this, &CalculatorActivity::refresh);
        cell->addWidget(edit);
        // The stretch of 1 shares the width evenly between the boxes, while the sign cells, added
        // without one, keep to the width they need.
        row->addLayout(cell, 1);
        m_inputs << edit;
        if (i < m_calculator.signs.size()) {
            auto *signCell = new QVBoxLayout;
            signCell->setSpacing(4);
            signCell->addWidget(new QLabel(QString(), this));
            auto *sign = new QLabel(m_calculator.signs.at(i), this);
            sign->setObjectName(QStringLiteral("sign_%1").arg(i));
            sign->setAlignment(Qt::AlignCenter);
            signCell->addWidget(sign);
            row->addLayout(signCell);
        }
    }
    body->addLayout(row);

    // Enter moves on along the formula where the table says so, else it clears the focus.
    for (int i = 0; i < m_inputs.size(); ++i) {
        QLineEdit *edit = m_inputs.at(i);
        // With three boxes Enter goes from 0 to 1, from 1 to 2, and on box 2 there is no next one,
        // so the focus is cleared. For the Warping kind next is null at each box, so Enter leaves
        // the formula at once.
        QLineEdit *next =
            (m_calculator.kind != FormulaCalculator::Warping && i + 1 < m_inputs.size()) ? m_inputs.at(i + 1) : nullptr;
        // Both pointers are captured by value, as the loop variables are gone when Enter is
        // pressed. The boxes are children of the page, which is also the connection's context.
        connect(edit, &QLineEdit::returnPressed, this, [edit, next] {
            if (next)
                next->setFocus();
            else
                edit->clearFocus();
        });
    }

    // The result, on one line, scrolling sideways when it does not fit.
    auto *resultBox = new QFrame(this);
    resultBox->setFrameShape(QFrame::StyledPanel);
    auto *resultRow = new QHBoxLayout(resultBox);
    resultRow->addWidget(new QLabel(m_calculator.resultLabel, resultBox));
    m_result = new core::ui::ScrollingText(resultBox);
    m_result->setObjectName(QStringLiteral("result"));
    m_result->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    core::ui::setBoldFont(m_result);
    m_result->setMinimumHeight(40);
    // Ignored lets the layout disregard the width of the text, so a long result cannot push the
    // page wider. The stretch of 1 below then gives the label the room left beside its caption.
    m_result->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    resultRow->addWidget(m_result, 1);
    body->addWidget(resultBox);
    // The boxes are still empty and no textChanged has fired, so the first result text has to be
    // asked for here.
    refresh();
}

// The texts come back unparsed, an empty box as an empty string, in the order of the table's
// inputs. The result and the PDF sheet both take them by position, so the order must not change.
QStringList CalculatorActivity::texts() const
{
    QStringList t;
    for (QLineEdit *e : m_inputs)
        t << e->text();
    return t;
}

QString CalculatorActivity::resultText() const
{
    return m_result->text();
}

// Works from all the boxes again instead of from the one that changed, so it can be called at any
// time once m_result exists.
void CalculatorActivity::refresh()
{
    m_result->setText(m_calculator.resultText(texts()));
}

// Reads the boxes at the moment of the call, so the sheet gets the same input that the result on
// screen was worked out from.
void CalculatorActivity::generateAndSavePDF()
{
    CalculatorSheet::generateAndSavePDF(this, m_calculator, texts());
}

// Makes one row per kind, in the sequence hubOrder() gives. Caption and object name come from the
// calculator's table entry, so a kind added to that order gets its row without a change here.
GSMCalculationActivity::GSMCalculationActivity(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("GSMCalculationActivity"));
    auto *column = core::ui::pageColumn(this);
    QToolButton *back = nullptr;
    // Nothing acts at the bar's right end; the title stays in its middle all the same.
    core::ui::topBar(column, this, QStringLiteral("Formulas"), &back);
    backButton(back, this);
    core::ui::addQuickActions(this, QStringLiteral("GSMCalculations"));

    // The forward arrow: the back arrow turned round.
    const QPixmap forward =
        core::ui::iconPixmap(QStringLiteral("arrow_back"), 24).transformed(QTransform().scale(-1, 1));
    for (const FormulaCalculator::Kind kind : FormulaCalculator::hubOrder()) {
        const FormulaCalculator &c = FormulaCalculator::of(kind);
        // A row opens its calculator on a single tap; its waiting timer lives with the row.
        auto tap = std::make_shared<std::function<void()>>();
        // The row wants its callback when it is constructed, while singleTaps() wants the finished
        // row. The shared holder breaks that circle: the row calls whatever the holder contains,
        // and the next line fills it. It must be filled before a tap can arrive, since calling an
        // empty std::function throws.
        auto *row = new core::ui::TapRow([tap] { (*tap)(); }, this);
        *tap = core::ui::singleTaps(row, this, [this, kind] { open(kind); });
        row->setObjectName(QStringLiteral("row_") + QLatin1String(c.screen));
        // A white row ruled off from the next.
        core::ui::setGround(row, core::ui::Ground::Surface);
        core::ui::setCellKind(row, core::ui::CellKind::RuledRow);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(16, 14, 16, 14);
        line->addWidget(new QLabel(c.hubRow, row), 1);
        auto *arrow = new QLabel(row);
        // The mirrored pixmap is made once before the loop and reused here for each row.
        arrow->setPixmap(forward);
        line->addWidget(arrow);
        column->addWidget(row);
    }
    column->addStretch(1);
}

// The page is created without a parent, and only once a navigator has been found to receive it, so
// no page is left without an owner when there is none.
void GSMCalculationActivity::open(FormulaCalculator::Kind kind)
{
    if (core::Navigator *nav = core::Navigator::of(this))
        nav->push(new CalculatorActivity(kind));
}

} // namespace warpingCosting

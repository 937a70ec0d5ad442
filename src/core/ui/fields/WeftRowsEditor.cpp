/*
 * Keeps a list of weft rows as live widgets in two tables, the cells' own texts being the only
 * store of what was typed. Rows are added and dropped at the end alone, so a row's index, its line
 * in both tables and the number in its object names stay in step. Edits go out through changed(),
 * on which the form can read the rows and hand the figures back. The message and the red marks
 * follow from the error state and are redrawn in one place, which has to run after that state or
 * the number of rows changes.
 */
#include "core/ui/fields/WeftRowsEditor.h"

#include "core/text/InputFormatters.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/fields/ErrorTag.h"
#include "core/ui/pages/FormulaCells.h"
#include "core/text/InputFormatter.h"
#include "core/ui/theme/LookKinds.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/fields/TableInputCell.h"
#include "core/ui/pages/PageFrame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace core::ui {

namespace {

// Column stretches of the weft table: PICK, DENIER, WIDTH, WT %, WEFT AMT.
constexpr int weftColumns[] = {14, 16, 16, 16, 30};

QHBoxLayout *tableLine(QWidget *line)
{
    auto *layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

QLabel *figure(QWidget *parent, const QString &name, bool bold = false)
{
    QLabel *l = parts::tableCell(QString(), parent, bold);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// A table's total under its rows: the bold caption at the left, with the room of the table's
// cells, and the figure `name` beside it, by the stretches of the two.
QLabel *totalLine(QWidget *table, QVBoxLayout *into, const QString &name, int captionStretch, int figureStretch)
{
    auto *total = new QWidget(table);
    QHBoxLayout *line = tableLine(total);
    auto *caption = new QLabel(QStringLiteral("Total Amount"), total);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::setTextKind(caption, ui::TextKind::Strong);
    caption->setContentsMargins(6, 6, 6, 6);
    QLabel *sum = figure(total, name, true);
    line->addWidget(caption, captionStretch);
    line->addWidget(sum, figureStretch);
    into->addWidget(total);
    return sum;
}

} // namespace

// Both tables are made without a parent, since the form places them separately. The starting rows
// raise no changed(): nothing can be connected to the editor yet.
WeftRowsEditor::WeftRowsEditor(const core::InputFormatter &number, int rows, QObject *parent, CellEnter enter)
    : QObject(parent)
    , m_number(number)
    , m_enter(enter)
{
    // The weft table.
    m_weftTable = new QWidget;
    m_weftTable->setObjectName(QStringLiteral("weftTable"));
    QVBoxLayout *weft = pageColumn(m_weftTable);
    auto *header = new QWidget(m_weftTable);
    QHBoxLayout *headerLine = tableLine(header);
    const char *titles[] = {"PICK", "DENIER", "WIDTH", "WT %", "WEFT AMT."};
    for (int i = 0; i < 5; ++i)
        headerLine->addWidget(parts::tableCell(QString::fromLatin1(titles[i]), header, true), weftColumns[i]);
    weft->addWidget(header);
    auto *lines = new QWidget(m_weftTable);
    m_weftLines = pageColumn(lines);
    weft->addWidget(lines);
    // 62 is the sum of the first four column stretches (14 + 16 + 16 + 16) and 30 is that of WEFT
    // AMT., so the total stands under the weights. A change to weftColumns has to be carried over
    // here.
    m_weightTotal = totalLine(m_weftTable, weft, QStringLiteral("weftWeightTotal"), 62, 30);

    auto *buttons = new QWidget(m_weftTable);
    auto *buttonLine = new QHBoxLayout(buttons);
    buttonLine->setContentsMargins(0, 8, 0, 0);
    m_remove =
        ui::kindButton(ui::ButtonKind::Outlined, QStringLiteral("Remove Item"), QStringLiteral("removeItem"), buttons);
    // Without a focus policy, a click on the button leaves the focus in the cell being typed in.
    m_remove->setFocusPolicy(Qt::NoFocus);
    m_message = new QLabel(QStringLiteral("*Please fill all the required fields."), buttons);
    m_message->setObjectName(QStringLiteral("weftError"));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setProperty("note", QStringLiteral("error"));
    m_add = ui::kindButton(ui::ButtonKind::Outlined, QStringLiteral("Add More"), QStringLiteral("addMore"), buttons);
    m_add->setFocusPolicy(Qt::NoFocus);
    buttonLine->addWidget(m_remove);
    buttonLine->addStretch(1);
    buttonLine->addWidget(m_message);
    buttonLine->addStretch(1);
    buttonLine->addWidget(m_add);
    weft->addWidget(buttons);
    // A quick double tap adds no row.
    core::ui::onSingleTap(m_add, this, [this] { addRow(); });
    connect(m_remove, &QPushButton::clicked, this, [this] { removeRow(); });

    // The rate table.
    m_rateTable = new QWidget;
    m_rateTable->setObjectName(QStringLiteral("rateTable"));
    QVBoxLayout *rate = pageColumn(m_rateTable);
    auto *rateHeader = new QWidget(m_rateTable);
    QHBoxLayout *rateHeaderLine = tableLine(rateHeader);
    rateHeaderLine->addWidget(parts::tableCell(QStringLiteral("WEFT YARN RATE"), rateHeader, true), 1);
    rateHeaderLine->addWidget(parts::tableCell(QStringLiteral("WEFT TOTAL"), rateHeader, true), 1);
    rate->addWidget(rateHeader);
    auto *rateLines = new QWidget(m_rateTable);
    m_rateLines = pageColumn(rateLines);
    rate->addWidget(rateLines);
    m_costTotal = totalLine(m_rateTable, rate, QStringLiteral("weftCostTotal"), 1, 1);

    for (int i = 0; i < rows; ++i)
        appendRow({});
    showState();
}

// The form may have destroyed its tables before this runs; the QPointers are null by then, so
// nothing is deleted twice.
WeftRowsEditor::~WeftRowsEditor()
{
    // The tables belong to the form that shows them; one not placed in any goes here.
    if (m_weftTable && !m_weftTable->parent())
        delete m_weftTable.data();
    if (m_rateTable && !m_rateTable->parent())
        delete m_rateTable.data();
}

QList<WeftRow> WeftRowsEditor::rows() const
{
    QList<WeftRow> out;
    out.reserve(m_rows.size());
    // The texts go in by position, so their order here has to match the one WeftRow takes them in.
    for (const Row &r : m_rows)
        out.append({r.pick->text(), r.denier->text(), r.width->text(), r.share->text(), r.rate->text()});
    return out;
}

void WeftRowsEditor::setRows(const QList<WeftRow> &rows)
{
    // While this is set the cells' handler ignores text changes, so the form hears of the whole
    // replacement through the single changed() at the end.
    m_filling = true;
    while (!m_rows.isEmpty())
        dropLastRow();
    for (const WeftRow &r : rows)
        appendRow(r);
    m_filling = false;
    showState();
    Q_EMIT changed();
}

void WeftRowsEditor::addRow()
{
    appendRow({});
    showState();
    Q_EMIT changed();
}

// The button is hidden below two rows, but a direct call can still drop the only row. With no rows
// nothing happens and no signal goes out.
void WeftRowsEditor::removeRow()
{
    if (m_rows.isEmpty())
        return;
    dropLastRow();
    m_error = false;
    m_zero = Zero::None;
    showState();
    Q_EMIT changed();
}

// Blanks alone count as empty, and the rate is not asked for. A typed 0 passes, which is why zero
// totals have their own check in markZeroTotals().
bool WeftRowsEditor::complete() const
{
    for (const Row &r : m_rows) {
        for (const QLineEdit *e : {r.pick, r.denier, r.width, r.share}) {
            if (e->text().trimmed().isEmpty())
                return false;
        }
    }
    return true;
}

void WeftRowsEditor::setError(bool on)
{
    m_error = on;
    // A plain error names no total, so the red marks of an earlier zero total go as well.
    m_zero = Zero::None;
    showState();
}

void WeftRowsEditor::markZeroTotals()
{
    const WeftFigures f = WeftFigures::of(rows());
    m_error = true;
    // The pick is tested first: when both totals are 0 the message names the pick, and only PICK
    // cells can turn red.
    m_zero = f.pickSum == 0 ? Zero::Pick : f.weightTotal == 0 ? Zero::Weight : Zero::None;
    showState();
}

void WeftRowsEditor::showFigures(const QStringList &weights, const QString &weightTotal, const QStringList &costs,
                                 const QString &costTotal)
{
    for (int i = 0; i < m_rows.size(); ++i) {
        // value(i) gives an empty text past the end of the list, so a short list blanks the
        // remaining figures instead of failing.
        m_rows[i].weight->setText(weights.value(i));
        m_rows[i].cost->setText(costs.value(i));
    }
    m_weightTotal->setText(weightTotal);
    m_costTotal->setText(costTotal);
}

void WeftRowsEditor::showState()
{
    m_remove->setVisible(m_rows.size() >= 2);
    // Keeps its place in the line while hidden, so "Add More" stays at the right end.
    QSizePolicy keep = m_remove->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_remove->setSizePolicy(keep);
    // Shown as every field error is, so a refused save brings it into view.
    ui::showErrorTag(m_message, m_error,
                     m_zero == Zero::Pick         ? QStringLiteral("*Total pick must be more than 0.")
                         : m_zero == Zero::Weight ? QStringLiteral("*Total weight must be more than 0.")
                                                  : QStringLiteral("*Please fill all the required fields."));
    // The cells whose 0 gives the zero total.
    for (const Row &r : m_rows) {
        // Each cell is called on every pass, because markZero(false) is what takes an old mark
        // away. For a zero weight all four cells of a row are asked, and those reading 0 turn red;
        // the rate is left out.
        for (ui::TableInputCell *e : {r.pick, r.denier, r.width, r.share})
            e->markZero(m_zero == Zero::Weight || (m_zero == Zero::Pick && e == r.pick));
    }
}

// Builds line i of both tables and records it in m_rows last, so the size read at the top is the
// new row's index: with two rows present, the third gets "pick_2", "weft_total_2" and so on.
void WeftRowsEditor::appendRow(const WeftRow &texts)
{
    const int i = int(m_rows.size());
    const QString n = QString::number(i);
    Row r;
    r.weftLine = new QWidget;
    QHBoxLayout *weft = tableLine(r.weftLine);
    static const core::InputFormatter share = core::ThreeDigitFormatter();
    r.pick = cell(r.weftLine, QStringLiteral("pick_") + n, m_number, texts.pick, true);
    r.denier = cell(r.weftLine, QStringLiteral("denier_") + n, m_number, texts.denier, true);
    r.width = cell(r.weftLine, QStringLiteral("width_") + n, m_number, texts.width, true);
    r.share = cell(r.weftLine, QStringLiteral("weft_item_total_") + n, share, texts.weft_item_total, true);
    r.weight = figure(r.weftLine, QStringLiteral("weft_amt_") + n);
    QWidget *weftCells[] = {r.pick, r.denier, r.width, r.share, r.weight};
    // The same stretches as in the header keep the cells under their titles.
    for (int c = 0; c < 5; ++c)
        weft->addWidget(weftCells[c], weftColumns[c]);
    m_weftLines->addWidget(r.weftLine);

    r.rateLine = new QWidget;
    QHBoxLayout *rate = tableLine(r.rateLine);
    // The rate takes no part in complete(), so typing one does not answer the message and must not
    // clear it.
    r.rate = cell(r.rateLine, QStringLiteral("weft_yarn_amount_") + n, m_number, texts.weft_yarn_amount, false);
    r.cost = figure(r.rateLine, QStringLiteral("weft_total_") + n);
    rate->addWidget(r.rate, 1);
    rate->addWidget(r.cost, 1);
    m_rateLines->addWidget(r.rateLine);
    m_rows.append(r);
}

// Deleting a line deletes its cells and labels and takes it out of its layout. It happens at once,
// so the next row can reuse the same object names. There must be a row to take, and the call must
// not come from a signal of one of that row's own cells.
void WeftRowsEditor::dropLastRow()
{
    const Row r = m_rows.takeLast();
    delete r.weftLine;
    delete r.rateLine;
}

ui::TableInputCell *WeftRowsEditor::cell(QWidget *line, const QString &name, const core::InputFormatter &filter,
                                         const QString &text, bool clearsError)
{
    auto *e = new ui::TableInputCell({.name = name,
                                      .hint = QStringLiteral("Enter Value"),
                                      .text = text,
                                      .filter = {filter},
                                      .alignment = Qt::AlignRight},
                                     line);
    // The cell takes Enter before the form's save does.
    if (m_enter == CellEnter::DropsFocus)
        e->setEnter([e] { e->clearFocus(); });
    // Connected after the cell has its first text, so building a row does not report a change.
    connect(e, &QLineEdit::textChanged, this, [this, e, clearsError](const QString &t) {
        if (m_filling)
            return;
        // The error is cleared before the signals go out, so a slot on changed() already reads
        // hasError() as false. One edit clears the marks of all the rows.
        if (clearsError && m_error) {
            m_error = false;
            m_zero = Zero::None;
            showState();
        }
        // Typing "12." raises trailingPoint() first and changed() after it.
        if (!t.isEmpty() && t.endsWith(u'.'))
            Q_EMIT trailingPoint();
        Q_EMIT changed();
    });
    return e;
}

} // namespace core::ui

/*
 * Builds an editable table of beam rows and keeps its widgets in step with the rows in use. m_rows
 * holds the widgets, and m_count says how many of them, from the front, belong to the table. After
 * a change of rows, renumber() sets names and visibility and showState() sets the buttons, the
 * note and the marks. Weights are not worked out here: showFigures() writes in the texts it is
 * given. Picking a quality and deleting a row are asked for by signal and answered through
 * setQuality() and dropRow().
 */
#include "warping/BeamRowsTable.h"

#include "core/ui/theme/LookKinds.h"

#include "core/text/LineEditFilter.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/pages/FormulaCells.h"
#include "core/ui/fields/PickerCell.h"
#include "core/ui/lists/SwipeActionRow.h"
#include "core/ui/fields/TableInputCell.h"
#include "core/ui/theme/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace warping {

namespace {

core::ui::TableInputCell *textCell(QWidget *parent, const QString &hint, const QString &text,
                                   QList<core::InputFormatter> filter = {})
{
    return new core::ui::TableInputCell(
        {.hint = hint, .text = text, .filter = std::move(filter), .padding = 4, .filled = true}, parent);
}

// Equal stretch for each cell, as for the header's titles, keeps the columns in line, so the order
// given must follow the header's.
void addColumns(QHBoxLayout *line, const QList<QWidget *> &cells)
{
    for (QWidget *c : cells)
        line->addWidget(c, 1);
}

} // namespace

BeamRowsTable::BeamRowsTable(bool edit, const QString &totalLabel, core::InputFormatter number, QWidget *parent)
    : QWidget(parent)
    , m_edit(edit)
    , m_number(std::move(number))
{
    setObjectName(QStringLiteral("beamDetails"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(core::ui::parts::heading(QStringLiteral("Beam Details")));
    auto *header = new QWidget(this);
    auto *headerLine = new QHBoxLayout(header);
    headerLine->setContentsMargins(0, 0, 0, 0);
    headerLine->setSpacing(0);
    for (const char *title : {"S.No", "Quality", "ENDS", "DENIER", "METER", "WEIGHT"})
        headerLine->addWidget(core::ui::parts::tableCell(QString::fromLatin1(title), header, true), 1);
    column->addWidget(header);
    // The rows get a layout of their own, so that a row appended later still lands between the
    // header and the total.
    m_lines = new QVBoxLayout;
    m_lines->setSpacing(0);
    column->addLayout(m_lines);

    auto *totalLine = new QHBoxLayout;
    auto *label = new QLabel(totalLabel, this);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont semiBold = label->font();
    semiBold.setWeight(QFont::DemiBold);
    label->setFont(semiBold);
    m_total = new QLabel(this);
    m_total->setObjectName(QStringLiteral("beamTotal"));
    m_total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totalLine->addWidget(label, 5);
    totalLine->addWidget(m_total, 1);
    column->addLayout(totalLine);

    auto *buttons = new QHBoxLayout;
    m_remove = core::ui::kindButton(core::ui::ButtonKind::Outlined, QStringLiteral("Remove Item"),
                                    QStringLiteral("removeItem"), this);
    m_message = new QLabel(QStringLiteral("*Please fill all the required fields."), this);
    m_message->setObjectName(QStringLiteral("rowsError"));
    m_message->setProperty("note", QStringLiteral("error"));
    m_add = core::ui::kindButton(core::ui::ButtonKind::Outlined, QStringLiteral("Add More"), QStringLiteral("addMore"),
                                 this);
    for (QPushButton *b : {m_remove, m_add})
        b->setFocusPolicy(Qt::NoFocus);
    buttons->addWidget(m_remove);
    buttons->addStretch(1);
    buttons->addWidget(m_message);
    buttons->addStretch(1);
    buttons->addWidget(m_add);
    column->addLayout(buttons);

    connect(m_add, &QPushButton::clicked, this, &BeamRowsTable::addRow);
    connect(m_remove, &QPushButton::clicked, this, &BeamRowsTable::removeLast);
    showState();
}

QList<BeamRow> BeamRowsTable::rows() const
{
    QList<BeamRow> out;
    for (int i = 0; i < m_count; ++i) {
        const Row &r = m_rows.at(i);
        out.append({r.srno->text(), r.ends->text(), r.meter->text(), r.qualityName});
    }
    return out;
}

// changed() is not sent, so a caller that needs new figures must ask for them itself. The pipe
// quantity does not limit the rows set here.
void BeamRowsTable::setRows(const QList<BeamRow> &rows)
{
    m_filling = true;
    for (Row &r : m_rows)
        r.line->deleteLater();
    // deleteLater() acts only once control is back in the event loop, so the old lines are hidden
    // now, or they could show beside the new ones.
    for (Row &r : m_rows)
        r.line->hide();
    m_rows.clear();
    for (const BeamRow &r : rows)
        appendRow(r);
    m_count = int(rows.size());
    m_filling = false;
    renumber();
    showState();
}

// Text that is not a whole number counts as 0: "12" gives 12, while "12.5" and an empty text give
// 0 and hide "Add More". Rows already there stay, even when they outnumber the new quantity.
void BeamRowsTable::setPipeQty(const QString &pipeQty)
{
    bool ok = false;
    const int n = pipeQty.toInt(&ok);
    m_pipeQty = ok ? n : 0;
    showState();
}

// On the edit screen a row hidden by removeLast() is still in m_rows, so raising m_count is
// enough: with 3 rows held and 2 shown, nothing is appended and the third returns. The pipe
// quantity is not tested here; it governs only the button.
void BeamRowsTable::addRow()
{
    if (m_count >= m_rows.size())
        appendRow({});
    ++m_count;
    renumber();
    showState();
    Q_EMIT changed();
}

// The edit screen keeps at least one row, while the create screen may go down to none. On the
// create screen m_rows holds exactly m_count rows, so takeLast() takes the last shown one.
void BeamRowsTable::removeLast()
{
    if (m_count < (m_edit ? 2 : 1))
        return;
    --m_count;
    if (!m_edit) {
        Row r = m_rows.takeLast();
        r.line->hide();
        r.line->deleteLater();
        m_error = m_zero = false;
    }
    renumber();
    showState();
    Q_EMIT changed();
}

// Unlike removeLast(), this takes the row out of m_rows on both screens. Rows behind it move up
// one place, hidden ones too, so an index read earlier may now mean another row.
void BeamRowsTable::dropRow(int index)
{
    if (index < 0 || index >= m_count)
        return;
    Row r = m_rows.takeAt(index);
    r.line->hide();
    r.line->deleteLater();
    --m_count;
    renumber();
    showState();
    Q_EMIT changed();
}

// setText() does not raise textEdited, so clearing the marks, showState() and changed(), which
// typing sets off in appendRow()'s handler, are done here by hand.
void BeamRowsTable::setQuality(int index, const QString &name, const QString &ends)
{
    if (index < 0 || index >= m_rows.size())
        return;
    Row &r = m_rows[index];
    r.qualityName = name;
    m_filling = true;
    r.ends->setText(ends);
    m_filling = false;
    m_error = m_zero = false;
    showQuality(r);
    showState();
    Q_EMIT changed();
}

bool BeamRowsTable::complete() const
{
    if (m_count == 0)
        return false;
    for (const BeamRow &r : rows()) {
        if (r.srno.isEmpty() || r.quality.isEmpty() || r.ends.isEmpty() || r.meter.isEmpty())
            return false;
    }
    return true;
}

// Looks for a number left half typed, such as "12."; quality names are not looked at, since they
// are picked and not typed.
bool BeamRowsTable::trailingPointLeft(const QString &denier) const
{
    if (denier.endsWith(u'.'))
        return true;
    for (const BeamRow &r : rows()) {
        for (const QString *t : {&r.srno, &r.ends, &r.meter}) {
            if (t->endsWith(u'.'))
                return true;
        }
    }
    return false;
}

void BeamRowsTable::setError(bool on)
{
    m_error = on;
    showState();
}

void BeamRowsTable::markZeroCells()
{
    m_zero = true;
    showState();
}

void BeamRowsTable::showFigures(const QString &denier, const QStringList &weights, const QString &total)
{
    for (int i = 0; i < m_count; ++i) {
        Row &r = m_rows[i];
        r.denier->setText(denier.isEmpty() ? QStringLiteral("Value") : denier);
        // The placeholder reads lighter than a figure.
        core::ui::setTextKind(r.denier, denier.isEmpty() ? core::ui::TextKind::Placeholder : core::ui::TextKind::Plain);
        // value(i) gives an empty text where the list is shorter than the rows, so a missing
        // weight leaves its cell blank.
        r.weight->setText(weights.value(i));
    }
    m_total->setText(total);
}

// Builds one row's cells and connections and appends them to m_rows. The caller must then set
// m_count and run renumber(), which names the row and shows or hides it.
void BeamRowsTable::appendRow(const BeamRow &texts)
{
    auto *cells = new QWidget;
    auto *line = new QHBoxLayout(cells);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    Row r;
    r.srno = textCell(cells, m_edit ? QStringLiteral("Enter") : QStringLiteral("Enter S.No"), texts.srno);
    core::LineEditFilter::setMaxLength(r.srno, 3);
    r.quality = new core::ui::PickerCell(QStringLiteral("Select"), cells);
    r.clear = r.quality->clearButton();
    r.qualityName = texts.quality;
    r.ends = textCell(cells, m_edit ? QStringLiteral("Enter") : QStringLiteral("Enter Ends"), texts.ends, {m_number});
    r.meter =
        textCell(cells, m_edit ? QStringLiteral("Enter") : QStringLiteral("Enter Meter"), texts.meter, {m_number});
    r.denier = core::ui::parts::tableCell(QString(), cells);
    r.weight = core::ui::parts::tableCell(QString(), cells);
    r.weight->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // One height for the row's cells: that of the quality's box, a field's.
    for (QWidget *cell : std::initializer_list<QWidget *>{r.srno, r.ends, r.meter, r.denier, r.weight})
        cell->setFixedHeight(core::ui::metric::kFieldHeight);
    addColumns(line, {r.srno, r.quality, r.ends, r.denier, r.meter, r.weight});
    r.line = new core::ui::SwipeActionRow(cells, this);
    m_lines->addWidget(r.line);

    for (QLineEdit *e : {r.srno, r.ends, r.meter}) {
        // textEdited comes from the user's editing and not from setText(), so texts filled in by
        // code do not pass through here.
        connect(e, &QLineEdit::textEdited, this, [this](const QString &t) {
            m_error = m_zero = false;
            if (!t.isEmpty() && t.endsWith(u'.'))
                Q_EMIT trailingPoint();
            showState();
            Q_EMIT changed();
        });
    }
    // Enter keeps the focus in an ends or meter cell; from a serial number it goes to the ends of
    // the last row.
    for (QLineEdit *e : {r.ends, r.meter})
        connect(e, &QLineEdit::returnPressed, e, [e] { e->setFocus(); });
    connect(r.srno, &QLineEdit::returnPressed, this, [this] {
        if (m_count > 0)
            m_rows.at(m_count - 1).ends->setFocus();
    });
    // The connections hold the row's widget and not its index, because dropRow() shifts the rows:
    // once row 0 is dropped, the former row 2 must report 1. indexOf() finds the place at the
    // moment of the click.
    core::ui::SwipeActionRow *swipe = r.line;
    connect(r.quality, &QPushButton::clicked, this, [this, swipe] { Q_EMIT qualityWanted(indexOf(swipe)); });
    connect(r.quality, &core::ui::PickerCell::cleared, this, [this, swipe] {
        const int i = indexOf(swipe);
        if (i < 0)
            return;
        Row &row = m_rows[i];
        row.qualityName.clear();
        // The create screen clears the ends along with the quality; the edit screen keeps them.
        if (!m_edit)
            row.ends->clear();
        showQuality(row);
        Q_EMIT changed();
    });
    connect(r.line, &core::ui::SwipeActionRow::actionTriggered, this,
            [this, swipe] { Q_EMIT deleteWanted(indexOf(swipe)); });
    showQuality(r);
    m_rows.append(r);
}

void BeamRowsTable::showQuality(Row &row)
{
    row.quality->showChoice(row.qualityName);
}

// Names follow the place in m_rows, so this must run after a row is added or taken out; hidden
// rows are named too. It also shows or hides each line after m_count has changed.
void BeamRowsTable::renumber()
{
    for (int i = 0; i < m_rows.size(); ++i) {
        Row &r = m_rows[i];
        const QString n = QString::number(i);
        r.line->setObjectName(QStringLiteral("beamRow_") + n);
        r.srno->setObjectName(QStringLiteral("srno_") + n);
        r.quality->setObjectName(QStringLiteral("quality_") + n);
        r.clear->setObjectName(QStringLiteral("qualityClear_") + n);
        r.ends->setObjectName(QStringLiteral("ends_") + n);
        r.denier->setObjectName(QStringLiteral("rowDenier_") + n);
        r.meter->setObjectName(QStringLiteral("meter_") + n);
        r.weight->setObjectName(QStringLiteral("rowWeight_") + n);
        r.line->setVisible(i < m_count);
    }
}

void BeamRowsTable::showState()
{
    m_remove->setVisible(m_count >= 2);
    m_add->setVisible(m_count < m_pipeQty);
    // The note on missing fields wins when both flags are set.
    m_message->setText(m_zero && !m_error ? QStringLiteral("*ENDS and METER must be more than 0.")
                                          : QStringLiteral("*Please fill all the required fields."));
    m_message->setVisible(m_error || m_zero);
    for (int i = 0; i < m_count; ++i) {
        for (core::ui::TableInputCell *e : {m_rows.at(i).ends, m_rows.at(i).meter})
            e->markZero(m_zero);
    }
}

int BeamRowsTable::indexOf(const QObject *line) const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).line == line)
            return i;
    }
    return -1;
}

} // namespace warping

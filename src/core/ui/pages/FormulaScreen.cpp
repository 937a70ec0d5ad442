/*
 * Turns a costing formula's layout table into a form of fields and figure boxes, and carries its
 * save from trigger to close. Changes in the fields, choices, weft rows and description all lead
 * to refresh(), which the concrete form implements. The save button and Ctrl+S go through save()
 * and the screen's guard, while Enter calls sendDataToServer() directly, so enterSave() is where
 * all of them meet the gate. Failed checks release the gate in endChecks(), and an accepted save
 * finishes it in saved(). addWeftRows() has to run before a layOut() with weft pieces, and
 * layOut() before the description is read or filled.
 */
#include "core/ui/pages/FormulaScreen.h"

#include "core/keyboard/IntentMap.h"
#include "core/keyboard/NavigationStateManager.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/text/InputFormatters.h"
#include "core/ui/dialogs/Snackbar.h"
#include "core/ui/fields/ChoiceField.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/theme/SizeConfig.h"
#include "core/ui/fields/WeftRowsEditor.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "core/ui/fields/InputCell.h"
#include "core/ui/fields/DescriptionCell.h"
#include "core/ui/pages/CostingFields.h"
#include "core/ui/pages/FormulaFrame.h"
#include "core/ui/pages/FormulaCells.h"
#include "core/text/InputFormatter.h"

namespace core::ui {

// The variant is kept by reference and must outlive the screen; the rights are copied.
FormulaScreen::FormulaScreen(const FormulaVariant &variant, const Permissions &rights, QWidget *parent)
    : QWidget(parent)
    , m_edit(variant.edit)
    , m_variant(variant)
    , m_rights(rights)
{
    setObjectName(QString::fromLatin1(variant.screen));
    core::ui::SizeConfig::init(this);
}

parts::ScreenFrame FormulaScreen::buildFrame(FrameSingleTaps singleTaps)
{
    // Three outcomes on the edit screen: with the right granted there is a save bar; with "1"
    // there is neither bar nor room for it; with any other ungranted value the bar is missing but
    // its room stays empty. The create screen always gets the bar.
    const bool denied = m_edit && m_rights.row.editPermission == QLatin1String("1");
    const QString saveLabel = maySave() ? QString::fromLatin1(m_variant.saveLabel) : QString();
    parts::ScreenFrame frame =
        parts::screenFrame(this, QString::fromLatin1(m_variant.title), saveLabel, !denied, singleTaps.close);
    if (frame.save) {
        // A single tap still passes the save gate, as Ctrl+S does.
        core::ui::onClick(frame.save, this, singleTaps.save, [this] { save(); });
    }
    return frame;
}

void FormulaScreen::installSaveKeys(const char *first)
{
    auto &keys = core::ScreenShortcutHandler::forScreen(m_variant.screen);
    keys.attach(this);
    keys.bind(m_variant.saveAction, this, [this] { save(); });
    // Enter skips both the guard and the checks in save(), so sendDataToServer() has to begin with
    // enterSave() itself.
    core::bindIntents(this, m_variant.screen, [this] { sendDataToServer(); });
    // Queued, so the field is looked up only once control is back in the event loop; fields laid
    // out after this call are still found. `first` is captured as a bare pointer and must stay
    // valid until then, as a literal does.
    QMetaObject::invokeMethod(
        this,
        [this, first] {
            if (parts::InputCell *f = field(QLatin1String(first)))
                f->edit()->setFocus();
        },
        Qt::QueuedConnection);
}

bool FormulaScreen::maySave() const
{
    return !m_edit || m_rights.row.canEdit();
}

bool FormulaScreen::enterSave()
{
    // The right is tested first, so a screen that may not save never takes a gate that nothing
    // would release.
    return maySave() && m_gate.tryEnter();
}

void FormulaScreen::save()
{
    if (!maySave() || m_gate.finished())
        return;
    core::ScreenShortcutHandler::forScreen(m_variant.screen)
        .guard()
        .runAtOnce(QString::fromLatin1(m_variant.saveAction), [this] { sendDataToServer(); });
}

parts::InputCell *FormulaScreen::field(const QString &key) const
{
    // The first field of a key wins, so a key should stand only once in a form.
    for (parts::InputCell *f : m_fields) {
        if (f->key() == key)
            return f;
    }
    return nullptr;
}

QString FormulaScreen::text(const QString &key) const
{
    const parts::InputCell *f = field(key);
    // An unknown key reads as an empty text, which callers can't tell from an empty field.
    return f ? f->trimmed() : QString();
}

QWidget *FormulaScreen::input(const parts::InputCell::Spec &shape, const core::InputFormatter &filter)
{
    // The error icons of every formula form take single taps only.
    parts::InputCell::Spec single = shape;
    single.singleTapIcon = true;
    auto *cell = new parts::InputCell(single, filter);
    // The list doesn't own the cells; its order is the order in which checks and states run.
    m_fields.push_back(cell);
    connect(cell, &parts::InputCell::changed, this, [this] { refresh(); });
    return cell;
}

QWidget *FormulaScreen::input(const parts::FieldRow &row, const char *label)
{
    parts::InputCell::Spec shape;
    shape.key = QString::fromLatin1(row.key);
    shape.label = QString::fromLatin1(label ? label : row.label);
    const char *invalid = m_edit && row.editInvalidMessage ? row.editInvalidMessage : row.invalidMessage;
    shape.hint = row.rule == parts::Rule::Name ? QStringLiteral("Enter name") : QStringLiteral("Enter Value");
    shape.emptyMessage = QString::fromLatin1(row.emptyMessage);
    shape.invalidMessage = QString::fromLatin1(invalid);
    shape.check = row.check;
    // A name such as "A." is never marked for its point. A number "12." is marked on the edit
    // screen whatever the row says, and on the create screen unless the row has
    // noPointCheckOnCreate().
    shape.pointCheck = row.rule != parts::Rule::Name && (m_edit || row.createPointCheck);
    shape.listener = !m_edit || row.editListener;
    switch (row.rule) {
    case parts::Rule::Name:
        return input(shape, core::CustomFormatter());
    case parts::Rule::Number:
        // The filter is chosen as the field is made, so setTwoDecimalsOnly() has an effect only
        // when called before layOut().
        return input(shape, numberFilter(m_edit || m_twoDecimalsOnly));
    case parts::Rule::Percent:
        break;
    }
    return input(shape, core::ThreeDigitFormatter());
}

core::InputFormatter FormulaScreen::numberFilter(bool edit)
{
    using V = core::SingleDigitFormatter::Variant;
    return core::SingleDigitFormatter(edit ? V::SevenDigitsTwoDecimals : V::SevenDigitsEightDecimals);
}

QWidget *FormulaScreen::figure(const QString &key, const QString &label)
{
    QLineEdit *box = nullptr;
    QWidget *cell = parts::figureCell(key, label, &box);
    // A second figure with the same key replaces the first here, and the first would no longer be
    // updated.
    m_figures.insert(key, box);
    return cell;
}

void FormulaScreen::showFigures(const QList<std::pair<const char *, QString>> &texts)
{
    for (const auto &[key, text] : texts) {
        // Keys without a box are skipped, so a form may pass figures that its layout doesn't show.
        if (QLineEdit *box = m_figures.value(QLatin1String(key)))
            parts::showFigure(box, text);
    }
}

void FormulaScreen::showFieldStates()
{
    for (parts::InputCell *f : m_fields)
        f->showState();
}

bool FormulaScreen::markFailures(const QStringList &causes, const QString &weftCause, WeftRowsEditor *weft)
{
    bool ok = true;
    // Runs through to the end rather than stopping at the first failure, so that one save attempt
    // marks every failing field.
    for (parts::InputCell *f : m_fields) {
        if (!f->passes()) {
            f->setError(true);
            ok = false;
        }
    }
    // A figure that is not finite is never sent: the input behind it shows its error.
    for (const QString &key : causes) {
        // A cause blocks the save even when no field has its key. `weft` is touched only for a
        // cause equal to `weftCause`, so a form without such a cause may pass null.
        ok = false;
        if (key == weftCause && weft->complete())
            weft->markZeroTotals(); // filled rows: a total of 0 is the cause
        else if (key == weftCause)
            weft->setError(true);
        else if (parts::InputCell *f = field(key))
            f->setError(true);
    }
    return ok;
}

bool FormulaScreen::passesSave(const QStringList &causes, const QString &weftCause)
{
    bool ok = m_weft->complete();
    if (!ok)
        m_weft->setError(true);
    // markFailures() stands left of && on purpose: with the operands swapped, incomplete weft rows
    // would keep the typed fields from being marked.
    return endChecks(markFailures(causes, weftCause, m_weft) && ok);
}

bool FormulaScreen::endChecks(bool ok)
{
    refresh();
    // On success the gate stays taken, as the request is about to go out.
    if (!ok)
        m_gate.release();
    return ok;
}

void FormulaScreen::notify(const QString &text)
{
    showSnackbar(this, text, 1000, SnackbarStyle::Error);
}

void FormulaScreen::fillStoredRows(const QList<WeftRow> &rows)
{
    m_weft->setRows(rows);
    refresh();
}

QString FormulaScreen::descriptionText() const
{
    return m_description->text().trimmed();
}

void FormulaScreen::layOut(QVBoxLayout *column, std::span<const parts::FieldRow> fields,
                           std::span<const FormLine> lines, bool descriptionOneLine)
{
    for (const FormLine &l : lines) {
        if (l.section) {
            column->addWidget(parts::divider());
            column->addWidget(parts::heading(QString::fromLatin1(l.section)));
            continue;
        }
        QWidget *left = cell(l.left, fields);
        // The right cell of such a line is not made either.
        if (!left)
            continue; // a piece this screen goes without
        if (l.left.kind == FormCell::Kind::Piece && l.right.kind == FormCell::Kind::None) {
            column->addWidget(left);
        } else if (l.hiddenOnEdit && m_edit) {
            // Still worked out and sent; the edit screen shows it nowhere.
            left->hide();
            left->setParent(column->parentWidget());
        } else {
            // Made after the left cell, so fields are registered from left to right within a line.
            QWidget *right = l.right.kind == FormCell::Kind::None ? nullptr : cell(l.right, fields);
            column->addWidget(parts::row(left, right, l.half || (l.halfOnEdit && m_edit)));
        }
    }
    m_description = new parts::DescriptionCell(descriptionOneLine);
    connect(m_description, &parts::DescriptionCell::changed, this, [this] { refresh(); });
    column->addWidget(m_description);
    column->addStretch(1);
}

QWidget *FormulaScreen::cell(const FormCell &c, std::span<const parts::FieldRow> fields)
{
    const char *label = c.labelOn(m_edit);
    switch (c.kind) {
    case FormCell::Kind::Input:
        // The form's own field of the key, else the shared one.
        using Table = std::span<const parts::FieldRow>;
        // The form's table comes first, so its own "name" row, for instance, overrides the shared
        // one.
        for (Table table : {fields, Table(parts::costingFields)}) {
            for (const parts::FieldRow &row : table) {
                if (qstrcmp(row.key, c.key) != 0)
                    continue;
                QWidget *w = input(row, label);
                // A share of 0 leaves the field with the frame's own share.
                if (row.focusRoom > 0)
                    parts::setFocusRoom(field(QLatin1String(c.key))->edit(), row.focusRoom);
                return w;
            }
        }
        qFatal("no field %s", c.key);
    case FormCell::Kind::Figure:
        return figure(QString::fromLatin1(c.key), QString::fromLatin1(label));
    case FormCell::Kind::Piece:
        // Both weft pieces come from the one editor that addWeftRows() made.
        if (qstrcmp(c.key, layout::weftRows) == 0)
            return m_weft->weftTable();
        if (qstrcmp(c.key, layout::weftRates) == 0)
            return m_weft->rateTable();
        return pieceCell(c.key);
    case FormCell::Kind::None:
        break;
    }
    return nullptr;
}

QWidget *FormulaScreen::pieceCell(const char *name)
{
    // Reached only when a layout names a piece that the form's override doesn't handle; it ends
    // the program.
    qFatal("no piece %s", name);
}

ChoiceField *FormulaScreen::choice(const char *name, const char *label, const char *placeholder, const char *error,
                                   std::function<void()> open)
{
    // A choice is not among m_fields, so markFailures() doesn't check it; the form has to do that
    // itself.
    auto *c = new ChoiceField(QString::fromLatin1(name), QString::fromLatin1(label), QString::fromLatin1(placeholder),
                              QString::fromLatin1(error), this);
    connect(c, &ChoiceField::changed, this, [this] { refresh(); });
    connect(c, &ChoiceField::opened, this, std::move(open));
    return c;
}

WeftRowsEditor *FormulaScreen::addWeftRows(const core::InputFormatter &filter, int startRows,
                                           WeftRowsEditor::CellEnter enter)
{
    m_weft = new WeftRowsEditor(filter, startRows, this, enter);
    connect(m_weft, &WeftRowsEditor::changed, this, [this] { refresh(); });
    return m_weft;
}

LoaderOverlay *FormulaScreen::addLoader(QWidget *over, bool shared)
{
    LoaderOverlay *loader = ui::loaderOver(over);
    loader->setObjectName(QStringLiteral("loader"));
    if (shared)
        loader->followSharedLoader();
    return loader;
}

void FormulaScreen::saved()
{
    // The screen closes; a tap still waiting out the double-tap time, which may come before the
    // screen is gone, sends nothing more.
    m_gate.finish();
    core::closeSaved(this, m_onSaved);
}

} // namespace core::ui

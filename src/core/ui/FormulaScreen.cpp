/*
 * Holds the common course of a formula form: building fields and figures, checking them, saving
 * and closing. input() and figure() register what they build, and the later steps find these
 * widgets by key or walk through them. The button and Ctrl+S meet in save(), which checks the
 * right to save and the gate before calling the subclass's sendDataToServer(). passesSave() then
 * decides whether the form may go out, and saved() finishes the gate, tells the opener and closes
 * the screen.
 */
#include "core/ui/FormulaScreen.h"

#include "core/keyboard/IntentMap.h"
#include "core/keyboard/NavigationStateManager.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/text/InputFormatters.h"
#include "core/ui/SingleTap.h"
#include "core/ui/SizeConfig.h"
#include "core/ui/WeftRowsEditor.h"

#include <QLineEdit>
#include <QPushButton>

namespace core {

// `screen` and `saveAction` are kept as pointers, not copied, so they must outlive the screen, as
// string literals do.
FormulaScreen::FormulaScreen(const char *screen, const char *saveAction, bool edit, QString editPermission,
                             QWidget *parent)
    : QWidget(parent)
    , m_edit(edit)
    , m_screen(screen)
    , m_saveAction(saveAction)
    , m_editPermission(std::move(editPermission))
{
    setObjectName(QString::fromLatin1(screen));
    core::SizeConfig::init(this);
}

parts::ScreenFrame FormulaScreen::buildFrame(const QString &title, const QString &saveLabel, FrameSingleTaps singleTaps)
{
    // Not simply the opposite of maySave(): an edit screen with permission "0" has a save label,
    // with "1" it has no label and is denied, and with another value it has no label but is not
    // denied.
    const bool denied = m_edit && m_editPermission == QLatin1String("1");
    parts::ScreenFrame frame =
        parts::screenFrame(this, title, maySave() ? saveLabel : QString(), !denied, singleTaps.close);
    if (frame.save) {
        // A single tap still passes the save gate, as Ctrl+S does.
        core::onClick(frame.save, this, singleTaps.save, [this] { save(); });
    }
    return frame;
}

void FormulaScreen::installSaveKeys()
{
    auto &keys = core::ScreenShortcutHandler::forScreen(m_screen);
    keys.attach(this);
    keys.bind(m_saveAction, this, [this] { save(); });
    core::bindIntents(this, m_screen, [this] { sendDataToServer(); });
    // Queued, so it runs from the event loop after the current call has returned. With `this` as
    // context it is dropped if the screen is destroyed first, and a form without a "name" field
    // keeps its focus.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (parts::InputCell *name = field(QStringLiteral("name")))
                name->edit()->setFocus();
        },
        Qt::QueuedConnection);
}

bool FormulaScreen::maySave() const
{
    // A create screen ignores the permission. An edit screen needs exactly "0"; an empty or
    // unknown value refuses.
    return !m_edit || m_editPermission == QLatin1String("0");
}

void FormulaScreen::save()
{
    if (!maySave() || m_gate.finished())
        return;
    core::ScreenShortcutHandler::forScreen(m_screen).guard().runAtOnce(QString::fromLatin1(m_saveAction),
                                                                        [this] { sendDataToServer(); });
}

// Searches in the order the fields were added, so the first of two equal keys wins; an unknown key
// gives null.
parts::InputCell *FormulaScreen::field(const QString &key) const
{
    for (parts::InputCell *f : m_fields) {
        if (f->key() == key)
            return f;
    }
    return nullptr;
}

QString FormulaScreen::text(const QString &key) const
{
    const parts::InputCell *f = field(key);
    // A missing field reads as an empty one, so a mistyped key goes unnoticed here.
    return f ? f->trimmed() : QString();
}

QWidget *FormulaScreen::input(const parts::InputCell::Spec &shape, const core::InputFormatter &filter)
{
    // The error icons of every formula form take single taps only.
    parts::InputCell::Spec single = shape;
    single.singleTapIcon = true;
    auto *cell = new parts::InputCell(single, filter);
    // The list does not own the cell, which has no parent yet: the caller must place it in the
    // screen, where it has to live as long as the list is used.
    m_fields.push_back(cell);
    connect(cell, &parts::InputCell::changed, this, [this] { refresh(); });
    return cell;
}

QWidget *FormulaScreen::input(const parts::FieldRow &row, const char *label)
{
    parts::InputCell::Spec shape;
    shape.key = QString::fromLatin1(row.key);
    shape.label = QString::fromLatin1(label ? label : row.label);
    shape.hint = row.rule == parts::Rule::Name ? QStringLiteral("Enter name") : QStringLiteral("Enter Value");
    shape.emptyMessage = QString::fromLatin1(row.emptyMessage);
    shape.invalidMessage = QString::fromLatin1(row.invalidMessage);
    shape.check = row.check;
    shape.pointCheck = row.rule != parts::Rule::Name;
    // On a create screen all fields built from a row have the listener; on an edit screen only
    // rows that ask for it.
    shape.listener = !m_edit || row.editListener;
    switch (row.rule) {
    case parts::Rule::Name:
        return input(shape, core::CustomFormatter());
    case parts::Rule::Number:
        return input(shape, numberFilter(m_edit));
    case parts::Rule::Percent:
        // Percent leaves the switch for the return below, which also gives the function a result
        // after the switch.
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
    // A second figure with the same key replaces the first in the map, and showFigures() then
    // reaches only the newer box. Keys without a box are skipped there.
    m_figures.insert(key, box);
    return cell;
}

void FormulaScreen::showFigures(const QList<std::pair<const char *, QString>> &texts)
{
    for (const auto &[key, text] : texts) {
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
    // The loop does not stop at the first failure, so the user sees all failing fields at once.
    for (parts::InputCell *f : m_fields) {
        if (!f->passes()) {
            f->setError(true);
            ok = false;
        }
    }
    // A figure that is not finite is never sent: the input behind it shows its error.
    for (const QString &key : causes) {
        // A cause blocks the save even when no field has its key. With weftCause "weft", the cause
        // "weft" marks the rows, while "width" marks the field of that key.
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

bool FormulaScreen::passesSave(WeftRowsEditor *weft, const QStringList &causes, const QString &weftCause)
{
    bool ok = weft->complete();
    if (!ok)
        weft->setError(true);
    // markFailures() stands before `&& ok` on purpose: the other way round, incomplete weft rows
    // would skip it and leave the other fields unmarked.
    ok = markFailures(causes, weftCause, weft) && ok;
    refresh();
    // Only a refused form releases the gate here, so the user can correct it and try again; a form
    // that passes leaves the gate as it is for the request.
    if (!ok)
        m_gate.release();
    return ok;
}

void FormulaScreen::fillStoredRows(WeftRowsEditor *weft, const QList<WeftRow> &rows)
{
    weft->setRows(rows);
    refresh();
}

void FormulaScreen::saved()
{
    // The screen closes; a tap still waiting out the double-tap time, which may come before the
    // screen is gone, sends nothing more.
    m_gate.finish();
    // Runs while the screen still exists, before the navigator closes it; an unset hook is
    // skipped.
    if (m_onSaved)
        m_onSaved();
    if (core::Navigator *nav = core::Navigator::of(this))
        nav->close(this, true);
}

} // namespace core

#pragma once

#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/api/SaveGate.h"
#include "core/costing/WeftRow.h"
#include "core/text/InputFormatter.h"
#include "core/ui/FormulaParts.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

class QLineEdit;
class QPushButton;

namespace core {

class WeftRowsEditor;

// A field of a stored formula's head: the form's field key and the head's text.
template <class Head>
struct StoredField
{
    const char *key;
    QString Head::*text;
};

// Which controls of a formula screen's frame act on a single tap only (a double tap on them does
// nothing).
struct FrameSingleTaps
{
    bool close = false;
    bool save = false;
};

// What a costing formula screen with typed fields, figures and weft rows is built on: its
// fields and figures by key, its frame with the save bar (none without the right to save),
// the save keys (Ctrl+S through the screen's guard, Enter straight to the save) and one save
// gate that every trigger passes and that the request's end releases.
class FormulaScreen : public QWidget
{
    Q_OBJECT
public:
    // Runs after a save the service accepted, before the screen closes with true.
    void setOnSaved(std::function<void()> onSaved) { m_onSaved = std::move(onSaved); }

    Q_INVOKABLE virtual void refresh() = 0;
    // The guarded save of Ctrl+S and the save button; nothing once a save was taken.
    void save();
    // The save itself (Enter calls it directly).
    virtual void sendDataToServer() = 0;

protected:
    // `screen` and `saveAction` name the screen's row in the keyboard tables. On the edit
    // screen only the permission "0" may save; "1" gives the save bar's room to the form.
    FormulaScreen(const char *screen, const char *saveAction, bool edit, QString editPermission, QWidget *parent);

    // Builds the frame; the sections go into the returned column.
    parts::ScreenFrame buildFrame(const QString &title, const QString &saveLabel, FrameSingleTaps singleTaps = {});
    // Binds Ctrl+S and Enter, and gives "name" the focus after the first frame.
    void installSaveKeys();

    bool maySave() const;
    parts::InputCell *field(const QString &key) const;
    QString text(const QString &key) const;
    QWidget *input(const parts::InputCell::Spec &shape, const core::InputFormatter &filter);
    // The field of `rows` named `key` (`label` replaces its label when given): names take
    // CustomFormatter, numbers numberFilter, percentages ThreeDigitFormatter. A field ending in
    // a point is marked as it is typed, except a name.
    template <std::size_t N>
    QWidget *input(const parts::FieldRow (&rows)[N], const char *key, const char *label = nullptr)
    {
        for (const parts::FieldRow &row : rows) {
            if (qstrcmp(row.key, key) == 0)
                return input(row, label);
        }
        qFatal("no field %s", key);
    }
    QWidget *input(const parts::FieldRow &row, const char *label);
    // The create screens take 8 decimals, the edit screens 2.
    static core::InputFormatter numberFilter(bool edit);
    QWidget *figure(const QString &key, const QString &label);
    // Shows each figure's text by key.
    void showFigures(const QList<std::pair<const char *, QString>> &texts);
    void showFieldStates();

    // The save's checks: marks every field that fails and the causes of figures that are not
    // finite (`weftCause` marks the weft rows). True when the form may be sent.
    bool markFailures(const QStringList &causes, const QString &weftCause, WeftRowsEditor *weft);
    // Status 1 of a save: the saved hook, then the screen closes with true.
    void saved();

    // The checks of a save of a form with weft rows: every row complete, then markFailures.
    // Shows the figures again; a form that may not be sent opens the save gate again. True when
    // the form may be sent.
    bool passesSave(WeftRowsEditor *weft, const QStringList &causes, const QString &weftCause);

    // Sends the save of a form whose create and edit requests share their fields: the session,
    // the name, the trimmed description and the inputs. The edit request names its stored
    // formula by `id` in its member `idField`.
    template <class CreateRequest, class CreateReply, class EditRequest, class EditReply, class Inputs>
    void sendFormula(const parts::DescriptionCell *description, const Inputs &in, QString EditRequest::*idField,
                     const QString &id)
    {
        const auto fill = [&](auto &model) {
            model.session = core::Session::fromPreferences();
            model.name = text(QStringLiteral("name"));
            model.description = description->text().trimmed();
            model.inputs = in;
        };
        if (m_edit) {
            EditRequest model;
            fill(model);
            model.*idField = id;
            sendSave<EditReply>(model.getMapData());
        } else {
            CreateRequest model;
            fill(model);
            sendSave<CreateReply>(model.getMapData());
        }
    }

    // Puts a stored formula in: each head's texts into the fields by key and its description
    // (the last head wins), then the stored weft rows (none included), then the figures anew.
    template <class Head, std::size_t N, class Row>
    void fillStored(const QList<Head> &heads, const StoredField<Head> (&fields)[N], parts::DescriptionCell *description,
                    const QList<Row> &rows, WeftRowsEditor *weft)
    {
        for (const Head &h : heads) {
            for (const StoredField<Head> &f : fields)
                field(QLatin1String(f.key))->fill(h.*f.text);
            description->fill(h.description);
        }
        QList<WeftRow> stored;
        for (const Row &r : rows)
            stored.append(r.row());
        fillStoredRows(weft, stored);
    }
    // The stored weft rows, then the figures anew.
    void fillStoredRows(WeftRowsEditor *weft, const QList<WeftRow> &rows);

    // Sends a save's form on the common road, through the save gate; status 1 is saved().
    // `busy`, when given, hears when the save goes out and when it has ended.
    template <class M>
    void sendSave(const core::FormMap &form, std::function<void(bool)> busy = {})
    {
        QPointer<FormulaScreen> self(this);
        core::Road<M> road;
        road.gate = &m_gate;
        road.setBusy = std::move(busy);
        road.onSuccess = [self](const M &) {
            if (self)
                self->saved();
        };
        core::send(this, core::Constant::getUser(), form, road);
    }
    // Loads a stored formula without the loader; `apply` takes a status-1 reply.
    template <class M>
    void loadStored(const core::FormMap &form, std::function<void(const M &)> apply)
    {
        core::Road<M> road;
        road.setLoading = [](bool) {};
        road.onSuccess = std::move(apply);
        core::send(this, core::Constant::getUser(), form, road);
    }

    core::SaveGate m_gate;
    const bool m_edit;

private:
    const char *m_screen;
    const char *m_saveAction;
    const QString m_editPermission;
    std::function<void()> m_onSaved;
    std::vector<parts::InputCell *> m_fields;
    QHash<QString, QLineEdit *> m_figures;
};

} // namespace core

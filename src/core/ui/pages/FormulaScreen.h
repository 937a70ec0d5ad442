#pragma once

#include "core/api/Constant.h"
#include "core/api/Permissions.h"
#include "core/api/SaveRoad.h"
#include "core/api/SaveGate.h"
#include "core/costing/WeftRow.h"
#include "core/text/InputFormatter.h"
#include "core/ui/fields/InputCell.h"
#include "core/ui/fields/DescriptionCell.h"
#include "core/ui/pages/CostingFields.h"
#include "core/ui/pages/FormulaFrame.h"
#include "core/ui/fields/WeftRowsEditor.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace core::ui {

class ChoiceField;
class LoaderOverlay;

// A field of a stored formula's head: the form's field key and the head's text.
template <class Head>
struct StoredField
{
    const char *key;
    QString Head::*text;
};

// What tells a formula's create screen from its edit screen; each kind adds what else differs.
struct FormulaVariant
{
    bool edit;
    const char *screen;     // its row in the keyboard tables
    const char *saveAction; // the guarded save's action
    const char *title;
    const char *saveLabel;
};

// One cell of a formula form's layout table: a typed field of the kind's field table, a figure
// the chain works out, or a piece the form makes itself. A `label` replaces the field's own;
// `editLabel` is the edit screen's where it differs.
struct FormCell
{
    enum class Kind : quint8 { None, Input, Figure, Piece };
    Kind kind = Kind::None;
    const char *key = nullptr;
    const char *label = nullptr;
    const char *editLabel = nullptr;

    const char *labelOn(bool edit) const { return edit && editLabel ? editLabel : label; }
};

// One line of a formula form's layout table: one cell, or two side by side. A cell alone takes
// the row whole, or half of it with `half` (on the edit screen only with `halfOnEdit`); a piece
// alone stands in the column as it is. `hiddenOnEdit`: the edit screen makes the cell but shows
// it nowhere. A line with a `section` is the divider and that heading.
struct FormLine
{
    FormCell left{};
    FormCell right{};
    bool half = false;
    bool halfOnEdit = false;
    bool hiddenOnEdit = false;
    const char *section = nullptr;
};

// The words of the layout tables.
namespace layout {
constexpr FormCell input(const char *key, const char *label = nullptr, const char *editLabel = nullptr)
{
    return {FormCell::Kind::Input, key, label, editLabel};
}
constexpr FormCell figure(const char *key, const char *label, const char *editLabel = nullptr)
{
    return {FormCell::Kind::Figure, key, label, editLabel};
}
// The weft rows' table and their rates' table, and whatever a form makes itself (pieceCell()).
constexpr FormCell piece(const char *name)
{
    return {FormCell::Kind::Piece, name};
}
constexpr FormLine line(FormCell left, FormCell right = {})
{
    return {left, right};
}
constexpr FormLine half(FormCell cell)
{
    return {.left = cell, .half = true};
}
constexpr FormLine section(const char *heading)
{
    return {.section = heading};
}
inline constexpr const char *weftRows = "weft_rows";
inline constexpr const char *weftRates = "weft_rates";
} // namespace layout

// The shared fields of a stored formula's head (parts::costingFields), each from the head's
// member of the same name.
template <class Head>
inline constexpr StoredField<Head> storedCostingFields[] = {
    {"name", &Head::name},
    {"machine_rpm", &Head::machine_rpm},
    {"running_rpm", &Head::running_rpm},
    {"efficiency", &Head::efficiency},
    {"warp_wt_end", &Head::warp_wt_end},
    {"warp_wt_denier", &Head::warp_wt_denier},
    {"warp_wastage", &Head::warp_wastage},
    {"warp_yarn_rate", &Head::warp_yarn_rate},
    {"warping_charges", &Head::warping_charges},
    {"pick_charges_in_percent", &Head::pick_charges_in_percent},
    {"expected_profit", &Head::expected_profit},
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
    // The variant's `screen` and `saveAction` name the screen's row in the keyboard tables. The
    // edit screen saves only with the edit right granted; refused outright ("1"), the save bar's
    // room goes to the form.
    FormulaScreen(const FormulaVariant &variant, const Permissions &rights, QWidget *parent);

    // Builds the frame with the variant's title and save label; the sections go into the
    // returned column.
    parts::ScreenFrame buildFrame(FrameSingleTaps singleTaps = {});
    // Lays out `lines` in `column`: the inputs (the form's own `fields`, and where those lack a
    // key parts::costingFields), the figures, the pieces, then the description (one line only
    // with `descriptionOneLine`) and the stretch under it. The fields are made in the order of
    // the lines.
    void layOut(QVBoxLayout *column, std::span<const parts::FieldRow> fields, std::span<const FormLine> lines,
                bool descriptionOneLine);
    // The weft rows' editor of the form, which the layout's weft pieces show; the form's refresh
    // follows its changes.
    WeftRowsEditor *addWeftRows(const core::InputFormatter &filter, int startRows,
                                WeftRowsEditor::CellEnter enter = WeftRowsEditor::CellEnter::AsForm);
    // A piece of the layout that the form makes itself; none leaves the line out.
    virtual QWidget *pieceCell(const char *name);
    // A choice of the form, opened by a tap (`open` shows its picker); its changes refresh the
    // form. `name` is its object name.
    ChoiceField *choice(const char *name, const char *label, const char *placeholder, const char *error,
                        std::function<void()> open);
    // The loader over `over`; `shared` makes it follow the shared loading flag.
    LoaderOverlay *addLoader(QWidget *over, bool shared);
    // Binds Ctrl+S and Enter, and gives the field `first` the focus after the first frame.
    void installSaveKeys(const char *first = "name");

    bool maySave() const;
    // The start of sendDataToServer(): false when the form may not save or a save is out.
    bool enterSave();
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
    // The number fields' filter of this form: numberFilter(), or 2 decimals on both screens.
    void setTwoDecimalsOnly() { m_twoDecimalsOnly = true; }
    QWidget *figure(const QString &key, const QString &label);
    // Shows each figure's text by key.
    void showFigures(const QList<std::pair<const char *, QString>> &texts);
    void showFieldStates();
    // A short red message of one second on the window's snack bar.
    void notify(const QString &text);

    // The save's checks: marks every field that fails and the causes of figures that are not
    // finite (`weftCause` marks the weft rows). True when the form may be sent.
    bool markFailures(const QStringList &causes, const QString &weftCause, WeftRowsEditor *weft);
    // Status 1 of a save: the saved hook, then the screen closes with true.
    void saved();
    // The end of a save's checks: shows the figures again; a form that may not be sent (`ok`
    // false) opens the save gate again. Returns `ok`.
    bool endChecks(bool ok);

    // The checks of a save of a form with weft rows: every row complete, then markFailures.
    // Shows the figures again; a form that may not be sent opens the save gate again. True when
    // the form may be sent.
    bool passesSave(const QStringList &causes, const QString &weftCause);

    // The typed texts of the kind's fields (Inputs::fields()), trimmed, and the weft rows where
    // the kind has them.
    template <class Inputs>
    Inputs typedInputs() const
    {
        Inputs in;
        for (const typename Inputs::Field &f : Inputs::fields())
            in.*f.text = text(f.key);
        if constexpr (requires { in.rows; })
            in.rows = m_weft->rows();
        return in;
    }

    // Sends the save of a form whose create and edit requests share their fields: the session,
    // the name, the trimmed description and the inputs. The edit request names its stored
    // formula by `id` in its member `idField`; `editLoading` is the edit's own loader (sendSave).
    template <class CreateRequest, class CreateReply, class EditRequest, class EditReply, class Inputs>
    void sendFormula(const Inputs &in, QString EditRequest::*idField, const QString &id,
                     std::function<void(bool)> editLoading = {})
    {
        const auto fill = [&](auto &model) {
            model.session = core::Session::fromPreferences();
            model.name = text(QStringLiteral("name"));
            model.description = descriptionText();
            model.inputs = in;
        };
        if (m_edit) {
            EditRequest model;
            fill(model);
            model.*idField = id;
            sendSave<EditReply>(model.getMapData(), {}, std::move(editLoading));
        } else {
            CreateRequest model;
            fill(model);
            sendSave<CreateReply>(model.getMapData());
        }
    }

    // Puts a stored formula in: each head's texts into the fields by key (the shared ones and
    // the form's `own`) and its description (the last head wins), then the stored weft rows (none
    // included), then the figures anew.
    template <class Head, class Row>
    void fillStored(const QList<Head> &heads, const QList<Row> &rows,
                    std::type_identity_t<std::span<const StoredField<Head>>> own = {})
    {
        for (const Head &h : heads) {
            fillFields<Head>(h, storedCostingFields<Head>);
            fillFields<Head>(h, own);
            m_description->fill(h.description);
        }
        QList<WeftRow> stored;
        for (const Row &r : rows)
            stored.append(r.row());
        fillStoredRows(stored);
    }
    // Puts the texts of a stored head into the fields of `table`, in its order.
    template <class Head>
    void fillFields(const Head &head, std::type_identity_t<std::span<const StoredField<Head>>> table)
    {
        for (const StoredField<Head> &f : table)
            field(QLatin1String(f.key))->fill(head.*f.text);
    }
    // The stored weft rows, then the figures anew.
    void fillStoredRows(const QList<WeftRow> &rows);
    // The description, trimmed, as a save sends it.
    QString descriptionText() const;

    // Sends a save's form on the common road, through the save gate; status 1 is saved().
    // `busy`, when given, hears when the save goes out and when it has ended; `loading` is the
    // screen's own loader in place of the shared one.
    template <class M>
    void sendSave(const core::FormMap &form, std::function<void(bool)> busy = {},
                  std::function<void(bool)> loading = {})
    {
        auto road = core::saveRoad<M>(m_gate, core::SaveLook::shared(), [this] { saved(); });
        road.setBusy = std::move(busy);
        road.setLoading = std::move(loading);
        core::send(this, core::Constant::usersEndpoint(), form, road);
    }
    // Loads a stored formula without the loader; `apply` takes a status-1 reply.
    template <class M>
    void loadStored(const core::FormMap &form, std::function<void(const M &)> apply)
    {
        core::Road<M> road;
        road.setLoading = [](bool) {};
        road.onSuccess = std::move(apply);
        core::send(this, core::Constant::usersEndpoint(), form, road);
    }

    core::SaveGate m_gate;
    const bool m_edit;
    WeftRowsEditor *m_weft = nullptr;
    parts::DescriptionCell *m_description = nullptr;

private:
    QWidget *cell(const FormCell &c, std::span<const parts::FieldRow> fields);

    const FormulaVariant &m_variant;
    const Permissions m_rights;
    bool m_twoDecimalsOnly = false;
    std::function<void()> m_onSaved;
    std::vector<parts::InputCell *> m_fields;
    QHash<QString, QLineEdit *> m_figures;
};

} // namespace core::ui

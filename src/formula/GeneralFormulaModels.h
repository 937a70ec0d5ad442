#pragma once

#include "core/api/FormMap.h"
#include "core/api/Presenter.h"
#include "core/api/ResponseEnvelope.h"
#include "formula/GeneralFormulaInputs.h"

namespace formula {

// What both general formula saves send: the stored session values and the form's texts. The
// computed figures are worked out from these same texts when the form map is built, so what is
// sent always belongs to the entered values sent beside it.
struct GeneralFormulaRequestFields
{
    core::Session session;
    QString name;
    QString description;
    GeneralFormulaInputs inputs;
};

// createFormula: a new general-machine formula.
struct CreateFormulaRequestModel : GeneralFormulaRequestFields
{
    // The ordered form, or "<key> can't be null" for the first empty required key. A computed
    // figure that is not finite counts as empty: such a formula is never sent.
    core::FormMap getMapData() const;
};

// editFormula: new values for the stored formula `formulaId`.
struct EditFormulaRequestModel : GeneralFormulaRequestFields
{
    QString formulaId;
    core::FormMap getMapData() const;
};

struct CreateFormulaResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "CreateFormulaResponseModel";
    void fromMap(const QJsonObject &o) { readEnvelope(o); }
};

struct EditFormulaResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "EditFormulaResponseModel";
    void fromMap(const QJsonObject &o) { readEnvelope(o); }
};

using CreateFormulaPresenter = core::Presenter<CreateFormulaResponseModel>;
using EditFormulaPresenter = core::Presenter<EditFormulaResponseModel>;

} // namespace formula

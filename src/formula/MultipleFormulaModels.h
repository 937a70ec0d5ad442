#pragma once

#include "core/api/FormMap.h"
#include "core/api/Presenter.h"
#include "core/api/ResponseEnvelope.h"
#include "formula/MultipleFormulaChain.h"

#include <QJsonObject>
#include <QList>

namespace formula {

// getMultipleFormulaDetails: the stored formula `formulaId` with its weft rows.
struct GetMultipleFormulaDetailsRequestModel
{
    core::Session session;
    QString formulaId;
    core::FormMap getMapData() const;
};

// The head of a stored multiple-yarn formula (texts trimmed; empty when absent).
struct GetMultipleFormulaDetailsArrData
{
    QString name, machine_rpm, running_rpm, mpd_pick, pick_on_machine, per_day_mt_production, efficiency,
        output_production, warp_wt_end, warp_wt_denier, warp_wt, warp_yarn_rate, warp_amount, warping_charges,
        warping_charges_amount, pick_charges_in_percent, construction_charges, sub_total, expected_profit,
        profit_amount, sale_rate, warp_wastage, description;

    static GetMultipleFormulaDetailsArrData fromMap(const QJsonObject &o);
};

// One stored weft row.
struct GetMultipleArrWeftData
{
    QString pick, denier, weft_item_total, weft_yarn_amount, width;

    static GetMultipleArrWeftData fromMap(const QJsonObject &o);
    core::WeftRow row() const { return {pick, denier, width, weft_item_total, weft_yarn_amount}; }
};

struct GetMultipleFormulaDetailsResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "GetMultipleFormulaDetailsResponseModel";
    QList<GetMultipleFormulaDetailsArrData> heads;
    QList<GetMultipleArrWeftData> weftRows;
    void fromMap(const QJsonObject &o);
};

// What both saves send: the stored session values, the name, the description and the texts of
// the number fields and weft rows. The figures are worked out from these same texts when the
// form map is built; the head texts are sent trimmed, the row texts as typed.
struct MultipleFormulaRequestFields
{
    core::Session session;
    QString name;
    QString description;
    MultipleFormulaInputs inputs;
};

// createFormulaMultiple. A figure that is not finite counts as empty: such a formula is never sent.
struct CreateFormulaMultipleRequestModel : MultipleFormulaRequestFields
{
    core::FormMap getMapData() const;
};

// editFormulaMultiple: new values for the stored formula `formulaId`.
struct EditMultipleFormulaRequestModel : MultipleFormulaRequestFields
{
    QString formulaId;
    core::FormMap getMapData() const;
};

struct CreateFormulaMultipleResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "CreateFormulaMultipleResponseModel";
    void fromMap(const QJsonObject &o) { readEnvelope(o); }
};

struct EditMultipleFormulaResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "EditMultipleFormulaResponseModel";
    void fromMap(const QJsonObject &o) { readEnvelope(o); }
};

using GetMultipleFormulaDetailsPresenter = core::Presenter<GetMultipleFormulaDetailsResponseModel>;
using CreateFormulaMultiplePresenter = core::Presenter<CreateFormulaMultipleResponseModel>;
using EditMultipleFormulaPresenter = core::Presenter<EditMultipleFormulaResponseModel>;

} // namespace formula

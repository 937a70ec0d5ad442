#pragma once

#include "core/api/FormMap.h"
#include "core/api/Presenter.h"
#include "core/api/ReplyRows.h"
#include "core/api/ResponseEnvelope.h"
#include "rapier/RapierCostChain.h"

#include <QJsonObject>
#include <QList>

namespace rapier {

// getRapiers: one page of the unit's rapier formulas, searched by name.
struct GetRapierRequestModel
{
    core::Session session;
    QString page;
    QString searchText;
    core::FormMap getMapData() const;
};

// One card of the listing.
struct GetRapierArrData
{
    QString rapierId, name, machine_rpm, expected_profit, profit_amount, total_saree;
    static GetRapierArrData fromMap(const QJsonObject &o);
};

inline constexpr char kGetRapier[] = "GetRapierResponseModel";
using GetRapierResponseModel = core::NamedRowsResponse<GetRapierArrData, kGetRapier>;

// What the create and edit saves send: the session, the name, the description and the texts of
// the number fields and weft rows. The quantities are worked out from the same texts when the
// form map is built; the head texts are sent trimmed, the row texts as typed.
struct RapierRequestFields
{
    core::Session session;
    QString name;
    QString description;
    RapierInputs inputs;
};

// createRaiper. A quantity that is not finite counts as empty: such a formula is never sent.
struct CreateRapierRequestModel : RapierRequestFields
{
    core::FormMap getMapData() const;
};

// editRapier: new values for the stored formula `rapierId`.
struct EditRapierCostingRequestModel : RapierRequestFields
{
    QString rapierId;
    core::FormMap getMapData() const;
};

// getRaiperDetails (sends no application version).
struct GetRapierDetailsRequestModel
{
    core::Session session;
    QString rapierId;
    core::FormMap getMapData() const;
};

// The stored head of a formula.
struct GetRapierDetailsArrData
{
    QString name, machine_rpm, running_rpm, efficiency, warp_wt_end, warp_wt_denier, warp_panna, warp_wastage,
        warp_yarn_rate, warping_charges, pick_charges_in_percent, cut, expected_profit, description;
    static GetRapierDetailsArrData fromMap(const QJsonObject &o);
};

// One stored weft row.
struct GetRapierYarnRateArrData
{
    QString pick, denier, width, weft_item_total, weft_yarn_amount;
    static GetRapierYarnRateArrData fromMap(const QJsonObject &o);
    WeftRow row() const { return {pick, denier, width, weft_item_total, weft_yarn_amount}; }
};

struct GetRapierDetailsResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "GetRapierDetailsResponseModel";
    QList<GetRapierDetailsArrData> heads;
    QList<GetRapierYarnRateArrData> yarnRates;
    void fromMap(const QJsonObject &o);
};

// deleteRapier and generateRapierPDF: one formula by its id.
struct DeleteRapierRequestModel
{
    core::Session session;
    QString rapierId;
    core::FormMap getMap() const;
};

struct GenerateRapierPdfRequestModel
{
    core::Session session;
    QString rapierId;
    core::FormMap getMapData() const;
};

struct CreateRapierResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "CreateRapierResponseModel";
    void fromMap(const QJsonObject &o) { readEnvelope(o); }
};

struct EditRapierCostingResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "EditRapierCostingResponseModel";
    void fromMap(const QJsonObject &o) { readEnvelope(o); }
};

struct DeleteRapierResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "DeleteRapierResponseModel";
    void fromMap(const QJsonObject &o) { readEnvelope(o); }
};

struct GenerateRapierPdfResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "GenerateRapierPdfResponseModel";
    QString pdfURL;
    void fromMap(const QJsonObject &o);
};

using GetRapierPresenter = core::Presenter<GetRapierResponseModel>;
using CreateRapierPresenter = core::Presenter<CreateRapierResponseModel>;
using GetRapierDetailsPresenter = core::Presenter<GetRapierDetailsResponseModel>;
using EditRapierCostingPresenter = core::Presenter<EditRapierCostingResponseModel>;
using DeleteRapierPresenter = core::Presenter<DeleteRapierResponseModel>;
using GenerateRapierPdfPresenter = core::Presenter<GenerateRapierPdfResponseModel>;

} // namespace rapier

/*
 * Holds the data that passes between the list screens, their dialogs and the service. A request is
 * used in one way throughout: the caller sets the session and the request's own values, the option
 * already names the operation by default, and getMapData builds the form. Replies with rows are
 * built on ListReply, and those that bring nothing but the envelope on NamedEnvelope. Both
 * templates take the model's name as a parameter, which is why named character arrays stand beside
 * the aliases.
 */
#pragma once

#include "core/api/FormMap.h"
#include "core/api/ResponseEnvelope.h"
#include "items/ItemModels.h"

#include <QJsonObject>
#include <QList>
#include <QString>

// The request and reply models of the item, machine and shortage lists and of the machine and
// shortage dialogs.
namespace items {

// ---- getItemNames and deleteItem ----

// One weft entry of an item row; the lists use only its pick.
struct GetItemNamesWeftData
{
    // Stays the text that was sent; it is parsed only when totalPick adds the entries up.
    QString pick;
    static GetItemNamesWeftData fromMap(const QJsonObject &o);
};

// One row of the item list, used for items and yarns alike, since both come from the same request
// with a different itemBelongsTo.
struct GetItemNamesListingArrData
{
    QString itemId;
    QString itemName;
    QString ends;
    QString serialNo;
    QString itemPrefix;
    QString inBhidan;
    QString cut;
    // May be empty; totalPick then gives "0".
    QList<GetItemNamesWeftData> weftData;

    static GetItemNamesListingArrData fromMap(const QJsonObject &o);
    // The weft picks added up and written as a whole number (halves away from zero); a pick that
    // is not a number adds nothing.
    QString totalPick() const;
};

struct GetItemNamesListingRequestModel
{
    ItemSession session;
    QString searchText;
    QString itemBelongsTo = QStringLiteral("1"); // "1" items, "2" yarns
    QString option = QStringLiteral("getItemNames");
    core::FormMap getMapData() const;
};

// A string literal cannot be a template argument for a const char * parameter, so the name needs
// an object of its own. Being inline, it is one object for the whole program, and the reply type
// built on it is the same type in each source file that includes this header.
inline constexpr char kGetItemNamesListing[] = "GetItemNamesListingResponseModel";

// A struct of its own instead of an alias, because the reply brings two texts besides its rows.
// modelName still comes from ListReply.
struct GetItemNamesListingResponseModel : ListReply<GetItemNamesListingArrData, kGetItemNamesListing>
{
    QString strItemNotAvailableInBhidan;
    QString perPickExpenseTillNow;
    // Hides the inherited fromMap and calls it first, so the rows are read along with the two
    // texts.
    void fromMap(const QJsonObject &o);
};

struct DeleteItemNameRequestModel
{
    ItemSession session;
    QString itemId;
    QString option = QStringLiteral("deleteItem");
    core::FormMap getMapData() const;
};

// ---- getMachines, deleteMachine, getMachineMeterProductionData, saveMachine, editMachine ----

struct GetMachinesListingArrData
{
    // Has to stay ahead of name, because fromMap fills the members by position.
    QString machineId;
    QString name;
    static GetMachinesListingArrData fromMap(const QJsonObject &o);
};

struct GetMachineListingRequestModel
{
    ItemSession session;
    QString searchText;
    QString option = QStringLiteral("getMachines");
    core::FormMap getMapData() const;
};

inline constexpr char kGetMachinesListing[] = "GetMachinesListingResponseModel";
using GetMachinesListingResponseModel = ListReply<GetMachinesListingArrData, kGetMachinesListing>;

struct DeleteMachineRequestModel
{
    ItemSession session;
    QString machineId;
    QString option = QStringLiteral("deleteMachine");
    core::FormMap getMapData() const;
};

struct GetMachineMeterProdDataRequestModel
{
    ItemSession session;
    QString machineId;
    QString option = QStringLiteral("getMachineMeterProductionData");
    core::FormMap getMapData() const;
};

// Carries single values and no rows, so it derives from the envelope itself and has to state its
// own modelName, which the templates provide for other replies.
struct GetMachineMeterProdDataResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "GetMachineMeterProdDataResponseModel";
    QString pendingMeterProduction;
    QString isBhidan;
    void fromMap(const QJsonObject &o);
};

// Has no machine id, unlike the edit request: the machine does not exist yet when this is sent.
struct SaveMachineRequestModel
{
    ItemSession session;
    QString name;
    QString option = QStringLiteral("saveMachine");
    core::FormMap getMapData() const;
};

struct EditMachineRequestModel
{
    ItemSession session;
    QString name;
    // Tells which machine is changed; name holds the text to store for it.
    QString machineId;
    QString option = QStringLiteral("editMachine");
    core::FormMap getMapData() const;
};

// ---- getShortage, deleteShortage, addShortage, editShortage ----

struct GetShortageArrData
{
    // Has to stay ahead of name, as fromMap fills by position. It is empty in the blank row that
    // the shortage list passes to its dialog for an add.
    QString shortageId;
    QString name;
    static GetShortageArrData fromMap(const QJsonObject &o);
};

struct GetShortageRequestModel
{
    ItemSession session;
    QString searchText;
    QString option = QStringLiteral("getShortage");
    core::FormMap getMapData() const;
};

inline constexpr char kGetShortage[] = "GetShortageResponseModel";
using GetShortageResponseModel = ListReply<GetShortageArrData, kGetShortage>;

struct DeleteShortageRequestModel
{
    ItemSession session;
    QString shortageId;
    QString option = QStringLiteral("deleteShortage");
    core::FormMap getMapData() const;
};

// Has no shortage id, since a new shortage is being made; the edit request carries both.
struct AddShortageRequestModel
{
    ItemSession session;
    QString name;
    QString option = QStringLiteral("addShortage");
    core::FormMap getMapData() const;
};

struct EditShortageRequestModel
{
    ItemSession session;
    QString name;
    QString shortageId;
    QString option = QStringLiteral("editShortage");
    core::FormMap getMapData() const;
};

// Each of these arrays is a distinct object, so the aliases below are distinct types although
// their content is the same. A handler for one reply therefore cannot be given another by mistake.
// Two aliases sharing one array would be the same type.
inline constexpr char kDeleteItemName[] = "DeleteItemNameResponseModel";
inline constexpr char kDeleteMachine[] = "DeleteMachineResponseModel";
inline constexpr char kSaveMachine[] = "SaveMachineResponseModel";
inline constexpr char kEditMachine[] = "EditMachineResponseModel";
inline constexpr char kDeleteShortage[] = "DeleteShortageResponseModel";
inline constexpr char kAddShortage[] = "AddShortageResponseModel";
inline constexpr char kEditShortage[] = "EditShortageResponseModel";

using DeleteItemNameResponseModel = NamedEnvelope<kDeleteItemName>;
using DeleteMachineResponseModel = NamedEnvelope<kDeleteMachine>;
using SaveMachineResponseModel = NamedEnvelope<kSaveMachine>;
using EditMachineResponseModel = NamedEnvelope<kEditMachine>;
using DeleteShortageResponseModel = NamedEnvelope<kDeleteShortage>;
using AddShortageResponseModel = NamedEnvelope<kAddShortage>;
using EditShortageResponseModel = NamedEnvelope<kEditShortage>;

} // namespace items

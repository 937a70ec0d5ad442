/*
 * Declares plain structs for the requests and replies of five kinds of book data. A caller fills a
 * request struct with the session and its own values, and getMapData() turns it into the form to
 * send; option names the operation and has a default. On the way back, a listing reply is built
 * around a row type whose fromMap() reads one JSON object, while the add, save, edit and delete
 * replies are envelopes that differ just in their name. The request structs are aggregates filled
 * by position, so reordering fields changes what callers send.
 */
#pragma once

#include "core/api/FormMap.h"
#include "core/api/ReplyRows.h"
#include "items/ItemModels.h"
#include "screens/BookScreens.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

// The request and reply models of the party, amount-unit, category, payment-mode and serial-number
// masters of a book. The category and payment-mode listing models also serve the filter hub and
// the report screen (`report`, `searchText`, the rows' `selected` flag).
namespace bookMasters {

using items::ListReply;
using items::NamedEnvelope;

// ---- getPartyListing, addParty ----

struct GetPartyListingArrData
{
    QString partyId;
    QString name;
    // The type as the service words it; partyType() turns it into the code handed to openers.
    QString partyTypeName;
    static GetPartyListingArrData fromMap(const QJsonObject &o);
    // "1" for a customer, "2" for any other type.
    QString partyType() const;
};

// Callers list the values in this order and stop before option, which then keeps its default. A
// field inserted in the middle would shift the values after it, often without a compile error, as
// most are QStrings.
struct GetPartyListingRequestModel
{
    core::Session session;
    // Pages count from 0.
    int page = 0;
    QString searchText;
    QString bookMasterId;
    QString isFlag;
    QString option = QStringLiteral("getPartyListing");
    core::FormMap getMapData() const;
};

// A string literal cannot be a template argument, so the name is a named array. Being inline, it
// is one object across the program, which makes ListReply<...> the same type wherever this header
// is included.
inline constexpr char kGetPartyListing[] = "GetPartyListingResponseModel";
using GetPartyListingResponseModel = ListReply<GetPartyListingArrData, kGetPartyListing>;

struct AddPartyRequestModel
{
    core::Session session;
    // Five QStrings follow one another here, and bookMasterId comes before isFlag, as it does in
    // the party listing request.
    QString name;
    QString mobile;
    QString recordType; // "1" customer, "2" supplier
    QString bookMasterId;
    QString isFlag;
    QString option = QStringLiteral("addParty");
    core::FormMap getMapData() const;
};

inline constexpr char kAddParty[] = "AddPartyResponseModel";
using AddPartyResponseModel = NamedEnvelope<kAddParty>;

// ---- getAmountUnits, addUnit ----

struct GetAmountUnitsArrData
{
    QString unitId;
    QString name;
    static GetAmountUnitsArrData fromMap(const QJsonObject &o);
};

// The push key comes straight after the session, ahead of the search text.
struct GetAmountUnitsRequestModel
{
    core::Session session;
    QString pushKey;
    QString searchText;
    QString bookMasterId;
    QString option = QStringLiteral("getAmountUnits");
    core::FormMap getMapData() const;
};

inline constexpr char kGetAmountUnits[] = "GetAmountUnitsResponseModel";
using GetAmountUnitsResponseModel = ListReply<GetAmountUnitsArrData, kGetAmountUnits>;

struct AddAmountUnitRequestModel
{
    core::Session session;
    // Here too pushKey precedes name, whereas the other add and save requests have the name
    // directly after the session.
    QString pushKey;
    QString name;
    QString bookMasterId;
    QString option = QStringLiteral("addUnit");
    core::FormMap getMapData() const;
};

inline constexpr char kAddAmountUnit[] = "AddAmountUnitResponseModel";
using AddAmountUnitResponseModel = NamedEnvelope<kAddAmountUnit>;

// ---- getCategoryListing, addCategory ----

struct GetCategoryListingArrData
{
    QString categoryId;
    QString name;
    static GetCategoryListingArrData fromMap(const QJsonObject &o);
};

struct GetCategoryListingRequestModel
{
    core::Session session;
    int page = 0;
    QString searchText;
    // It stands between searchText and bookMasterId, so positional callers must give it: {session,
    // 0, "abc", "0", id}. Leaving out the "0" would put the id into report and leave bookMasterId
    // empty.
    QString report = QStringLiteral("0"); // "1" from the report screen
    QString bookMasterId;
    QString option = QStringLiteral("getCategoryListing");
    core::FormMap getMapData() const;
};

inline constexpr char kGetCategoryListing[] = "GetCategoryListingResponseModel";
using GetCategoryListingResponseModel = ListReply<GetCategoryListingArrData, kGetCategoryListing>;

// Has the same fields as AddPaymentModeRequestModel and produces the same form; the default of
// option is the difference.
struct AddCategoryRequestModel
{
    core::Session session;
    QString name;
    QString bookMasterId;
    QString option = QStringLiteral("addCategory");
    core::FormMap getMapData() const;
};

inline constexpr char kAddCategory[] = "AddCategoryResponseModel";
using AddCategoryResponseModel = NamedEnvelope<kAddCategory>;

// ---- getPaymentModesListing, addPaymentMode ----

struct GetPaymentModesListingArrData
{
    QString paymentModeId;
    QString name;
    static GetPaymentModesListingArrData fromMap(const QJsonObject &o);
};

struct GetPaymentModesListingRequestModel
{
    core::Session session;
    int page = 0;
    QString searchText;
    // As in the category request, a positional caller has to pass this value to reach
    // bookMasterId.
    QString report = QStringLiteral("0");
    QString bookMasterId;
    QString option = QStringLiteral("getPaymentModesListing");
    core::FormMap getMapData() const;
};

// A struct of its own and not a ListReply alias, because this reply carries a list of suggestions
// next to its rows.
struct GetPaymentModesListingResponseModel : core::RowsResponse<GetPaymentModesListingArrData>
{
    // The ListReply aliases get their name as a template argument; this struct has to state it
    // itself.
    static constexpr const char *modelName = "GetPaymentModesListingResponseModel";
    // Plain texts without ids, replaced as a whole by each fromMap().
    QStringList arrSuggesstionsData;
    void fromMap(const QJsonObject &o);
};

struct AddPaymentModeRequestModel
{
    core::Session session;
    QString name;
    QString bookMasterId;
    QString option = QStringLiteral("addPaymentMode");
    core::FormMap getMapData() const;
};

inline constexpr char kAddPaymentMode[] = "AddPaymentModeResponseModel";
using AddPaymentModeResponseModel = NamedEnvelope<kAddPaymentMode>;

// ---- getSerialNumbers, deleteSerialNumber, saveSerialNumber, editSerialNumber ----

struct GetSerialNumberListingArrData
{
    QString serialNumberId;
    QString name;
    static GetSerialNumberListingArrData fromMap(const QJsonObject &o);
};

using GetSerialNumberPermissionsArrData = core::PermissionArrData;

// Carries no page and no search text, so the service is asked for the list without either.
struct GetSerialNumberRequestModel
{
    core::Session session;
    QString option = QStringLiteral("getSerialNumbers");
    core::FormMap getMapData() const;
};

inline constexpr char kGetSerialNumber[] = "GetSerialNumberResponseModel";
using GetSerialNumberResponseModel = ListReply<GetSerialNumberListingArrData, kGetSerialNumber>;

struct DeleteSerialNumberRequestModel
{
    core::Session session;
    // Has no default value, so the caller must set it; it is the one thing that tells the service
    // which record to delete.
    QString serialNumberId;
    QString option = QStringLiteral("deleteSerialNumber");
    core::FormMap getMapData() const;
};

inline constexpr char kDeleteSerialNumber[] = "DeleteSerialNumberResponseModel";
using DeleteSerialNumberResponseModel = NamedEnvelope<kDeleteSerialNumber>;

struct SaveSerialNumberRequestModel
{
    core::Session session;
    QString name;
    QString option = QStringLiteral("saveSerialNumber");
    core::FormMap getMapData() const;
};

inline constexpr char kSaveSerialNumber[] = "SaveSerialNumberResponseModel";
using SaveSerialNumberResponseModel = NamedEnvelope<kSaveSerialNumber>;

struct EditSerialNumberRequestModel
{
    core::Session session;
    // The name comes before the id; both are QStrings, so a swap would compile and send each in
    // the other's place.
    QString name;
    QString serialNumberId;
    QString option = QStringLiteral("editSerialNumber");
    core::FormMap getMapData() const;
};

inline constexpr char kEditSerialNumber[] = "EditSerialNumberResponseModel";
using EditSerialNumberResponseModel = NamedEnvelope<kEditSerialNumber>;

// What its screens are opened with: their contracts, declared in src/screens.
using screens::ChoosePartyArgs;
using screens::AmountUnitListingArgs;
using screens::ChooseTagArgs;

} // namespace bookMasters

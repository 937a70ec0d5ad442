#pragma once

#include "core/api/EditHistoryModels.h"
#include "core/api/FormMap.h"
#include "core/api/ModulePermissionModels.h"
#include "core/api/ReplyRows.h"
#include "core/api/ResponseEnvelope.h"
#include "core/text/DateText.h"
#include "screens/BookScreens.h"

#include <QJsonObject>
#include <QList>
#include <QString>

// The request and reply models of the cash books: the books of a unit, their entries, the two
// lookups of the entry forms, the entry's edit history and the module permissions.
namespace books {

// An envelope-only reply under its console name.
template <const char *Name>
struct Envelope : core::ResponseEnvelope
{
    static constexpr const char *modelName = Name;
    void fromMap(const QJsonObject &o) { readEnvelope(o); }
};

// ---- getModulePermissions ----

// One module's rights; the hub obeys the view right.
using GetArrRapierModulePermissionData = core::PermissionArrData;
using GetArrFormulaModulePermissionData = GetArrRapierModulePermissionData;

using core::GetModulePermissionRequestModel;
inline constexpr char kModulePermissions[] = "GetModulePermissionResponseModel     ";
using GetModulePermissionResponseModel = core::GetModulePermissionResponseModel<kModulePermissions>;

// ---- getBooksListing, deleteBookMaster, addNewBookMaster, updateBookMaster ----

struct GetBooksArrData
{
    QString bookMasterId;
    QString name;
    QString userId;
    QString createdOn;
    QString showOnHome;
    QString bookTotal;
    static GetBooksArrData fromMap(const QJsonObject &o);
};

struct GetBookListingRequestModel
{
    core::Session session;
    int page = 0;
    QString searchText;
    QString privacy; // "2" personal, "1" group
    QString option = QStringLiteral("getBooksListing");
    core::FormMap getMapData() const;
};

struct GetBooksListingResponseModel : core::RowsResponse<GetBooksArrData>
{
    static constexpr const char *modelName = "GetBooksListingResponseModel     ";
    QString strBookOnHomeHelp;
    void fromMap(const QJsonObject &o);
};

struct DeleteMasterBookRequestModel
{
    core::Session session;
    QString bookMasterId;
    QString option = QStringLiteral("deleteBookMaster");
    core::FormMap getMapData() const;
};
inline constexpr char kDeleteMasterBook[] = "DeleteMasterBookResponseModel     ";
using DeleteMasterBookResponseModel = Envelope<kDeleteMasterBook>;

struct AddNewBookMasterRequestModel
{
    core::Session session;
    QString name;
    QString privacy;
    bool showOnHome = false;
    QString option = QStringLiteral("addNewBookMaster");
    core::FormMap getMapData() const;
};
inline constexpr char kAddNewBookMaster[] = "AddNewBookMasterResponseModel     ";
using AddNewBookMasterResponseModel = Envelope<kAddNewBookMaster>;

struct UpdateNewBookRequestModel
{
    core::Session session;
    QString name;
    QString bookMasterId;
    bool showOnHome = false;
    QString option = QStringLiteral("updateBookMaster");
    core::FormMap getMapData() const;
};
inline constexpr char kUpdateNewBook[] = "UpdateNewBookResponseModel     ";
using UpdateNewBookResponseModel = Envelope<kUpdateNewBook>;

// ---- getAllBooksData ----

// One entry of a book; every value is text.
struct GetBookingDataArrData
{
    QString bookId;
    QString userId;
    QString amount;
    QString partyId;
    QString partyType;
    QString remarks;
    QString datetime;
    QString categoryId;
    QString paymentMode;
    QString entryType; // "1" cash in, anything else cash out
    QString balance;
    QString partyTypeName;
    QString paymentModeName;
    QString datetimefilter; // the day, "yyyy-MM-dd": the grouping key
    QString partyName;
    QString enteredByFirstName;
    QString categoryName;
    QString updatedOn;
    QString updatedByFirstName;
    QString tagName;
    QString createdOn;
    QString tagId;
    QString unitName;
    QString unitId;
    QString entryTypeName;
    static GetBookingDataArrData fromMap(const QJsonObject &o);
    bool cashIn() const { return entryType == QLatin1String("1"); }
};

struct GetArrNetBalance
{
    QString totalIn;
    QString totalOut;
    QString netBalance;
    static GetArrNetBalance fromMap(const QJsonObject &o);
};
using GetArrNetBalanceStock = GetArrNetBalance;
using GetAllBookEntriesPermissionArrData = core::PermissionArrData;

struct GetAllBookingEntriesRequestModel
{
    core::Session session;
    QString page;
    QString searchText;
    QString bookMasterId;
    QString jsonFilters;
    QString option = QStringLiteral("getAllBooksData");
    core::FormMap getMapData() const;
};

struct GetAllBookingEntriesResponseModel : core::RowsResponse<GetBookingDataArrData>
{
    static constexpr const char *modelName = "GetAllBookingEntriesResponseModel";
    QString firstRecordDate;
    QString lastRecordDate;
    QList<GetArrNetBalance> arrNetBalance;
    void fromMap(const QJsonObject &o);
};

// ---- deleteBookEntry ----

struct DeleteBookEntryRequestModel
{
    core::Session session;
    QString bookId;
    QString option = QStringLiteral("deleteBookEntry");
    core::FormMap getMapData() const;
};
inline constexpr char kDeleteBookEntry[] = "DeleteBookEntryResponseModel";
using DeleteBookEntryResponseModel = Envelope<kDeleteBookEntry>;

// ---- bookEntry, editBookEntry ----

// The values of an entry form. `bookId` only for an edit, which also sends the tag.
struct BookEntryValues
{
    QString datetime; // "yyyy-MM-dd HH:mm:ss"
    QString amount;
    QString partyType;
    QString remarks;
    QString categoryId;
    QString paymentMode;
    QString entryType;
    QString partyId;
    QString bookId;
    QString bookMasterId;
    QString tagId;
    QString unitId; // the amount unit
};

struct BookEntryRequestModel
{
    core::Session session;
    BookEntryValues values;
    QString option = QStringLiteral("bookEntry");
    core::FormMap getMapData() const;
};
inline constexpr char kBookEntry[] = "BookEntryResponseModel     ";
using BookEntryResponseModel = Envelope<kBookEntry>;

struct EditBookEntryRequestModel
{
    core::Session session;
    BookEntryValues values;
    QString option = QStringLiteral("editBookEntry");
    core::FormMap getMapData() const;
};
inline constexpr char kEditBookEntry[] = "EditBookEntryResponseModel     ";
using EditBookEntryResponseModel = Envelope<kEditBookEntry>;

// ---- getDefaultPaymentModes, getBookRemarkHistory ----

struct GetDefaultPaymentModeArrData
{
    QString paymentModeId;
    static GetDefaultPaymentModeArrData fromMap(const QJsonObject &o);
};

struct GetDefaultPaymentModeRequestModel
{
    core::Session session;
    QString option = QStringLiteral("getDefaultPaymentModes");
    core::FormMap getMapData() const;
};

struct GetDefaultPaymentModeResponseModel : core::RowsResponse<GetDefaultPaymentModeArrData>
{
    static constexpr const char *modelName = "GetDefaultPaymentModeResponseModel     ";
};

struct GetBookmarkRemarksArrData
{
    QString remarks;
    static GetBookmarkRemarksArrData fromMap(const QJsonObject &o);
};

struct GetBookmarkRemarksRequestModel
{
    core::Session session;
    QString bookMasterId;
    QString option = QStringLiteral("getBookRemarkHistory");
    core::FormMap getMapData() const;
};

struct GetBookmarkRemarksResponseModel : core::RowsResponse<GetBookmarkRemarksArrData>
{
    static constexpr const char *modelName = "GetBookmarkRemarksResponseModel     ";
};

// ---- getBookEntryEditHistory ----

// The changes of an entry, by day, and the count of its history (core/api/EditHistoryModels.h).
using core::activityCount;
using core::GetEditHistoryDateWiseArrData;
using core::GetEditHistoryArrData;

struct GetInitialDataArrData
{
    QString amount;
    QString datetime;
    QString paymentModeName;
    QString createdByFirstName;
    QString createdByLastName;
    QString entryTypeName;
    QString categoryName;
    QString tagName;
    QString unitName;
    static GetInitialDataArrData fromMap(const QJsonObject &o);
};

struct EditHistoryRequestModel
{
    core::Session session;
    QString bookId;
    QString option = QStringLiteral("getBookEntryEditHistory");
    core::FormMap getMapData() const;
};

struct GetEditHistoryResponseModel : core::RowsResponse<GetEditHistoryArrData>
{
    static constexpr const char *modelName = "GetEditHistoryResponseModel";
    QString totalRecordCounts;
    QList<GetInitialDataArrData> arrInitialData;
    void fromMap(const QJsonObject &o);
};

// ---- texts shown from the entries ----

// "hh:mm a" of a date-time text in local time, and a date or date-time text in a format
// (core/text/DateText.h).
using core::DateText::dateText;
using core::DateText::timeText;

// What its screens are opened with: their contracts, declared in src/screens.
using screens::BookListingArgs;

} // namespace books

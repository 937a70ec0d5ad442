/*
 * Turns the calls of the job cards and their masters into forms to send, and the JSON replies into
 * plain text fields. A caller fills a request struct and takes its form from getMapData(); a reply
 * is filled from the JSON object by fromMap() and builds on the shared envelope. The colour, shade
 * and feeder masters share their request structs, told apart by the MasterOperations they point
 * to. Their list replies are separate types instead, because the key of the id is part of the
 * type.
 */
#pragma once

#include "core/api/FormMap.h"
#include "core/api/ReplyRows.h"
#include "core/api/ResponseEnvelope.h"
#include "screens/StockScreens.h"

#include <QJsonObject>
#include <QList>
#include <QString>

// The request and reply models of job cards and of their colour, shade and feeder masters. Rows
// keep every value as the trimmed text of its key ("" when absent or null).
namespace jobCards {

// A string literal cannot be a template argument of this kind, so a reply name has to be a named
// constexpr array such as kCreateJobCard below.
template <const char *Name>
using Envelope = core::NamedEnvelope<Name>;

// ---- getJobCardsListing ----

struct GetJobCardListingArrData
{
    QString jobCardId;
    QString jobCardNo;
    QString jobDate;
    QString pick;
    // text::listingBorderHeater() takes "1" alone as Yes, so an absent value ("") reads as No
    // there.
    QString borderHeater;
    QString startDateTime;
    QString endDateTime;
    QString tankaNo;
    QString machineName;
    QString lotNumberName;
    QString itemName;
    QString jobStatusName;

    static GetJobCardListingArrData fromMap(const QJsonObject &o);
};

struct GetJobCardListingRequestModel
{
    core::Session session;
    QString page;
    QString searchText;
    core::FormMap getMapData() const;
};

// Adds a field of its own beside the rows, which the NamedRowsResponse alias has no place for;
// hence the struct with its own modelName.
struct GetJobCardListingResponseModel : core::RowsResponse<GetJobCardListingArrData>
{
    static constexpr const char *modelName = "GetJobCardListingResponseModel";
    QString jobCardType;
    void fromMap(const QJsonObject &o);
};

// ---- generateJobCard ----

struct GenerateJobCardPdfRequestModel
{
    core::Session session;
    QString jobCardId;
    core::FormMap getMapData() const;
};

struct GenerateJobCardPdfResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "GenerateJobCardPdfResponseModel";
    QString pdfURL;
    void fromMap(const QJsonObject &o);
};

// ---- getJobCarNo ----

struct JobCardNumberRequestModel
{
    core::Session session;
    core::FormMap getMapData() const;
};

struct JobCardNumberResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "JobCardNumberResponseModel";
    QString jobCardNo;
    void fromMap(const QJsonObject &o);
};

// ---- getItemWEFTDataForJobCard ----

struct GetItemWeftDataForJobCardArrData
{
    QString feeder;
    QString yarnName;
    QString colourName;
    QString shadeName;
    static GetItemWeftDataForJobCardArrData fromMap(const QJsonObject &o);
};

struct GetItemWeftDataForJobCardRequestModel
{
    core::Session session;
    QString itemId;
    core::FormMap getMapData() const;
};

// `inline` gives the array one address in the whole program. The address is part of the reply's
// type, so without it each source file would get a different type under the same alias.
inline constexpr char kGetItemWeftData[] = "GetItemWeftDataForJobCardResponseModel";
using GetItemWeftDataForJobCardResponseModel =
    core::NamedRowsResponse<GetItemWeftDataForJobCardArrData, kGetItemWeftData>;

// ---- addJobCard ----

struct CreateJobCardRequestModel
{
    core::Session session;
    QString jobCardNo;
    // Has the form text::jobDateToSend() builds: a picked day "2024-03-05" sent at 14:07:09
    // becomes "2024-03-05 14:07:09".
    QString jobDate;
    QString lotNumberId;
    QString itemId;
    QString machineId;
    QString pick;
    // BorderHeaterField::value() gives "1" for Yes, "0" for No and "" while nothing is chosen.
    QString borderHeater;
    QString repeats;
    // text::rowsJson() builds this text; a feeder row that lacks one of its three ids is left out
    // of it.
    QString jsonData;
    core::FormMap getMapData() const;
};

inline constexpr char kCreateJobCard[] = "CreateJobCardResponseModel";
using CreateJobCardResponseModel = Envelope<kCreateJobCard>;

// ---- getJobCardDetails, cancelJobCard ----

struct GetJobCardDetailsArrData
{
    QString jobCardNo;
    QString jobDate;
    QString pick;
    // text::detailsBorderHeater() takes "0" alone as No, so "" reads as Yes here, the opposite of
    // the listing's rule.
    QString borderHeater;
    QString repeats;
    QString tankaNo;
    QString machineName;
    QString lotNumberName;
    QString itemName;
    QString startDateTime;
    QString endDateTime;
    static GetJobCardDetailsArrData fromMap(const QJsonObject &o);
};

struct GetJobCardDetailsArrFeederData
{
    QString feeder;
    QString feederName;
    QString yarnName;
    QString colourName;
    QString coloursName;
    QString shadeName;
    // Kept apart from shadeName because it has its own key; either text can be "" while the other
    // is filled.
    QString shadeNameStandalone; // "shade_name"
    static GetJobCardDetailsArrFeederData fromMap(const QJsonObject &o);
};

// The details request (`cancel` false: "getJobCardDetails", which sends an empty id as it is)
// and the cancel request ("cancelJobCard", which refuses an empty id).
struct GetJobCardDetailsRequestModel
{
    core::Session session;
    QString jobCardId;
    // Starts as the harmless choice: a request whose flag nobody sets asks for the details and
    // cancels nothing.
    bool cancel = false;
    core::FormMap getMapData() const;
};

// Holds two lists of different row types, so it builds on the plain envelope and not on
// RowsResponse, which takes a single row type.
struct GetJobCardDetailsResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "GetJobCardDetailsResponseModel";
    QList<GetJobCardDetailsArrData> rows;
    QList<GetJobCardDetailsArrFeederData> feederRows;
    void fromMap(const QJsonObject &o);
};

inline constexpr char kCancelJobCard[] = "CancelJobCardResponseModel";
using CancelJobCardResponseModel = Envelope<kCancelJobCard>;

// ---- updateJobDates ----

struct JobCardUpdateJobDatesRequestModel
{
    core::Session session;
    QString jobCardId;
    QString startDateTime;
    QString updateDateFlag;
    QString endDateTime;
    QString tankaNo;
    core::FormMap getMapData() const;
};

inline constexpr char kUpdateJobDates[] = "JobCardUpdateJobDatesResponseModel";
using JobCardUpdateJobDatesResponseModel = Envelope<kUpdateJobDates>;

// ---- the colour, shade and feeder masters ----

// What differs between the three masters' operations.
struct MasterOperations
{
    // Has to be the same text as the IdKey of the master's list reply below, so that an id read
    // from a listed row goes back under the key it came with. The struct keeps the bare pointer,
    // so the text must live as long as the operations do.
    const char *idKey;    // "coloursMasterId", "shadeMasterId", "feederMasterId"
    QString listOption;   // "getColoursMaster", ...
    QString deleteOption; // "deleteColoursMaster", ...
    QString addOption;    // "addColoursMaster", ...
    QString editOption;   // "editColoursMaster", ...
    QString listModel;    // the request models' console names
    QString deleteModel;
    QString addModel;
    QString editModel;

    // The request models and MasterKind keep the address of the returned object, so it has to live
    // until the program ends.
    static const MasterOperations &colour();
    static const MasterOperations &shade();
    static const MasterOperations &feeder();
};

// A master record: its id (under the master's own key) and its name.
struct MasterArrData
{
    // Filled by position as {id, name}. Both are QString, so swapping the two members would still
    // compile and would mix ids with names.
    QString id;
    QString name;
};

// fromMap() is handed the JSON object and nothing else, so the type itself has to carry the key of
// the id. Read with "coloursMasterId", the row {"coloursMasterId":"7","name":"Red"} gives id "7"
// and name "Red"; read with "shadeMasterId" it would give the id "".
template <const char *IdKey, const char *Name>
struct MasterListResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = Name;
    QList<MasterArrData> rows;
    void fromMap(const QJsonObject &o)
    {
        // Comes first because the loop below walks arrData, which belongs to the envelope.
        readEnvelope(o);
        // Makes a second call replace the rows instead of adding to them. No row is skipped
        // afterwards: one without a name stays in the list with "", and leaving it out of view is
        // up to the screen.
        rows.clear();
        rows.reserve(arrData.size());
        for (const QJsonObject &row : arrData)
            rows.append({core::json::readText(row, QString::fromLatin1(IdKey)),
                         core::json::readText(row, QStringLiteral("name"))});
    }
};

inline constexpr char kColourIdKey[] = "coloursMasterId";
inline constexpr char kShadeIdKey[] = "shadeMasterId";
inline constexpr char kFeederIdKey[] = "feederMasterId";
inline constexpr char kGetColourListing[] = "GetColourListingResponseModel";
inline constexpr char kGetShadeListing[] = "GetShadeListingResponseModel";
inline constexpr char kGetFeederListing[] = "GetFeederListingResponseModel";
using GetColourListingResponseModel = MasterListResponseModel<kColourIdKey, kGetColourListing>;
using GetShadeListingResponseModel = MasterListResponseModel<kShadeIdKey, kGetShadeListing>;
using GetFeederListingResponseModel = MasterListResponseModel<kFeederIdKey, kGetFeederListing>;

// The save and delete replies read no id, so one type of each serves all three masters, unlike the
// list replies above.
inline constexpr char kMasterSave[] = "SaveMasterResponseModel";
using SaveMasterResponseModel = Envelope<kMasterSave>;
inline constexpr char kMasterDelete[] = "DeleteMasterResponseModel";
using DeleteMasterResponseModel = Envelope<kMasterDelete>;

struct MasterListRequestModel
{
    // Not owned. It starts null and so names no master until the caller sets it; MasterListing
    // fills this struct by position, so the order of the members matters.
    const MasterOperations *ops = nullptr;
    core::Session session;
    QString searchText;
    core::FormMap getMapData() const;
};

struct MasterDeleteRequestModel
{
    const MasterOperations *ops = nullptr;
    core::Session session;
    // The id of a listed row, as MasterArrData holds it, without the key it was read under.
    QString id;
    core::FormMap getMapData() const;
};

// The add request, or the edit request of the record `id` when `edit` is set.
struct MasterSaveRequestModel
{
    const MasterOperations *ops = nullptr;
    core::Session session;
    QString name;
    bool edit = false;
    // MasterListing opens its dialog with an empty id for a new record and with the row's id for
    // an edit.
    QString id;
    core::FormMap getMapData() const;
};

// What its screens are opened with: their contracts, declared in src/screens.
using screens::MasterListingArgs;

} // namespace jobCards

#pragma once

#include "core/api/FormMap.h"
#include "core/api/ReplyRows.h"
#include "core/api/ResponseEnvelope.h"

#include <QJsonObject>
#include <QList>
#include <QString>

// The request and reply models of help and support: questions and answers, votes, the most-used
// videos and support tickets. Texts are read trimmed, "" when absent or null.
namespace help {

// ---- getHelpAndSupportsListing ----

struct GetHelpAndSupportArrData
{
    QString supportId;
    QString title;
    static GetHelpAndSupportArrData fromMap(const QJsonObject &o);
};

struct GetHelpAndSupportDataCategory
{
    QString supportCategoryId;
    QString categoryName;
    static GetHelpAndSupportDataCategory fromMap(const QJsonObject &o);
};

struct GetHelpAndSupportListingRequestModel
{
    core::Session session;
    QString categoryId; // "0": every category
    core::FormMap getMapData() const;
};

struct GetHelpAndSupportListingResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "GetHelpAndSupportListingResponseModel";
    QList<GetHelpAndSupportArrData> rows;
    QList<GetHelpAndSupportDataCategory> categories;
    void fromMap(const QJsonObject &o);
};

// ---- getHelpAndSupportsDetails ----

struct GetHelpAndSupportDetailsArrData
{
    QString supportId;
    QString videoUrl;
    QString description;
    static GetHelpAndSupportDetailsArrData fromMap(const QJsonObject &o);
};

struct GetHelpAndSupportDetailsRequestModel
{
    core::Session session;
    QString supportId; // sent even when empty
    core::FormMap getMapData() const;
};

struct GetHelpAndSupportDetailsResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "GetHelpAndSupportDetailsResponseModel";
    QList<GetHelpAndSupportDetailsArrData> rows;
    QString liked; // "1" liked, "2" unliked, else no vote
    QString serverUrl;
    QString strWhatsAppsMessage;
    void fromMap(const QJsonObject &o);
};

// ---- likeSupportDetails / unlikeSupportDetails ----

// The vote on one answer: `like` picks "likeSupportDetails", else "unlikeSupportDetails".
struct SupportVoteRequestModel
{
    core::Session session;
    QString supportId;
    bool like = true;
    core::FormMap getMapData() const;
};

inline constexpr char kLikeSupportDetails[] = "LikeSupportDetailsResponseModel";
inline constexpr char kUnlikeSupportDetails[] = "UnlikeSupportDetailsResponseModel";
using LikeSupportDetailsResponseModel = core::NamedEnvelope<kLikeSupportDetails>;
using UnlikeSupportDetailsResponseModel = core::NamedEnvelope<kUnlikeSupportDetails>;

// ---- getHelpAndSupportsListingVideos ----

struct GetHelpAndSupportVideosArrData
{
    QString supportId;
    QString title;
    QString videoUrl;
    QString videoThumb;
    static GetHelpAndSupportVideosArrData fromMap(const QJsonObject &o);
};

struct GetHelpAndSupportVideoListingRequestModel
{
    core::Session session;
    core::FormMap getMapData() const;
};

struct GetHelpAndSupportVideosListingResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "GetHelpAndSupportVideosListingResponseModel";
    QList<GetHelpAndSupportVideosArrData> rows;
    QString serverUrl;
    void fromMap(const QJsonObject &o);
};

// ---- createSupport / uploadSupportTicketMedia ----

struct CreateSupportRequestModel
{
    core::Session session;
    QString subject;
    QString details; // sent even when empty
    core::FormMap getMapData() const;
};

struct CreateSupportResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "CreateSupportResponseModel";
    QString ticketId;
    void fromMap(const QJsonObject &o);
};

struct UploadSupportTicketMediaRequestModel
{
    core::Session session;
    QString ticketId;
    core::FormMap getMapData() const;
};

inline constexpr char kUploadSupportTicketMedia[] = "UploadSupportTicketMediaResponseModel";
using UploadSupportTicketMediaResponseModel = core::NamedEnvelope<kUploadSupportTicketMedia>;

// A web address from the service's base and a path, joined with nothing between them; empty
// unless the result is an http(s) address.
QString mediaAddress(const QString &base, const QString &path);

// The support chat address: the chat base address, the number, "?text=" and the message
// encoded as a URI component (letters, digits and - _ . ! ~ * ' ( ) kept).
QString chatAddress(const QString &number, const QString &message);

// "mm:ss", or "hh:mm:ss" from one hour on.
QString formatDuration(qint64 milliseconds);

} // namespace help

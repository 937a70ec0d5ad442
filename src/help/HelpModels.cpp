/*
 * Builds the help and support requests, reads their replies into rows of text, and makes the media
 * address, chat address and duration texts. A request lists its keys in one string and adds its
 * own values beside the session's. A reply reads the shared envelope first; those with rows then
 * take them from arrData, and extra values come from the reply object itself. Creating a ticket
 * yields the kind of id that the media upload request has to carry.
 */
#include "help/HelpModels.h"

#include "core/api/JsonReaders.h"
#include "core/app/BuildSettings.h"
#include "core/platform/Platform.h"

#include <QUrl>

namespace help {

using core::FormMap;
using core::json::readText;

GetHelpAndSupportArrData GetHelpAndSupportArrData::fromMap(const QJsonObject &o)
{
    return core::readTextRow<GetHelpAndSupportArrData>(
        o, {{"supportId", &GetHelpAndSupportArrData::supportId}, {"title", &GetHelpAndSupportArrData::title}});
}

GetHelpAndSupportDataCategory GetHelpAndSupportDataCategory::fromMap(const QJsonObject &o)
{
    return core::readTextRow<GetHelpAndSupportDataCategory>(
        o,
        {{"supportCategoryId", &GetHelpAndSupportDataCategory::supportCategoryId},
         {"categoryName", &GetHelpAndSupportDataCategory::categoryName}});
}

FormMap GetHelpAndSupportListingRequestModel::getMapData() const
{
    return core::form("GetHelpAndSupportListingRequestModel", "getHelpAndSupportsListing", session,
                      "option userId deviceType deviceId sessionToken company_id category_id unit_id",
                      {{"category_id", categoryId}});
}

// arrData is filled by readEnvelope(), so the rows can only be read after it. The categories are a
// second list beside arrData, read from the object itself.
void GetHelpAndSupportListingResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    rows = core::readRows<GetHelpAndSupportArrData>(arrData);
    categories =
        core::readRows<GetHelpAndSupportDataCategory>(core::json::readObjects(o, QStringLiteral("arrDataCategory")));
}

// The pairs tie a JSON key to a member, and the two names may differ, as video_url and videoUrl
// do. Renaming a member is free, but the key has to stay as the server sends it.
GetHelpAndSupportDetailsArrData GetHelpAndSupportDetailsArrData::fromMap(const QJsonObject &o)
{
    return core::readTextRow<GetHelpAndSupportDetailsArrData>(
        o,
        {{"supportId", &GetHelpAndSupportDetailsArrData::supportId},
         {"video_url", &GetHelpAndSupportDetailsArrData::videoUrl},
         {"description", &GetHelpAndSupportDetailsArrData::description}});
}

// supportId is marked optional here, while the vote request below lists it without the mark.
FormMap GetHelpAndSupportDetailsRequestModel::getMapData() const
{
    return core::form("GetHelpAndSupportDetailsRequestModel", "getHelpAndSupportsDetails", session,
                      "option userId deviceType deviceId sessionToken company_id supportId? unit_id",
                      {{"supportId", supportId}});
}

void GetHelpAndSupportDetailsResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    rows = core::readRows<GetHelpAndSupportDetailsArrData>(arrData);
    // These three belong to the whole reply and not to a row. liked stays the text that was sent
    // and is not turned into a bool here.
    liked = readText(o, QStringLiteral("liked"));
    serverUrl = readText(o, QStringLiteral("serverUrl"));
    strWhatsAppsMessage = readText(o, QStringLiteral("strWhatsAppsMessage"));
}

// One struct serves two calls: `like` picks both the model name and the option, and the two
// choices have to agree. The keys are the same either way.
FormMap SupportVoteRequestModel::getMapData() const
{
    return core::form(like ? "LikeSupportDetailsRequestModel" : "UnlikeSupportDetailsRequestModel",
                      like ? QStringLiteral("likeSupportDetails") : QStringLiteral("unlikeSupportDetails"), session,
                      "option sessionToken deviceType deviceId userId company_id supportId unit_id",
                      {{"supportId", supportId}});
}

GetHelpAndSupportVideosArrData GetHelpAndSupportVideosArrData::fromMap(const QJsonObject &o)
{
    return core::readTextRow<GetHelpAndSupportVideosArrData>(
        o,
        {{"supportId", &GetHelpAndSupportVideosArrData::supportId},
         {"title", &GetHelpAndSupportVideosArrData::title},
         {"video_url", &GetHelpAndSupportVideosArrData::videoUrl},
         {"video_thumb", &GetHelpAndSupportVideosArrData::videoThumb}});
}

// No value is passed besides the session, so the listing cannot be narrowed to a category as the
// help listing can.
FormMap GetHelpAndSupportVideoListingRequestModel::getMapData() const
{
    return core::form("GetHelpAndSupportVideoListingRequestModel", "getHelpAndSupportsListingVideos", session,
                      "option userId deviceType deviceId sessionToken company_id unit_id");
}

void GetHelpAndSupportVideosListingResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    rows = core::readRows<GetHelpAndSupportVideosArrData>(arrData);
    serverUrl = readText(o, QStringLiteral("serverUrl"));
}

// Only details carries the optional mark among the two texts; subject does not.
FormMap CreateSupportRequestModel::getMapData() const
{
    return core::form("CreateSupportRequestModel", "createSupport", session,
                      "deviceType deviceId option userId sessionToken subject details? company_id unit_id",
                      {{"subject", subject}, {"details", details}});
}

// The ticket's id arrives with this reply, so an upload for a new ticket has to wait for it.
void CreateSupportResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    ticketId = readText(o, QStringLiteral("ticketId"));
}

// The map names the ticket but has no key for the media itself.
FormMap UploadSupportTicketMediaRequestModel::getMapData() const
{
    return core::form("UploadSupportTicketMediaRequestModel", "uploadSupportTicketMedia", session,
                      "deviceType deviceId sessionToken userId option ticketId company_id unit_id",
                      {{"ticketId", ticketId}});
}

// The two parts are joined as they stand, with no slash put between them: "files" and "a.png"
// become "filesa.png". The test is made on the joined text, so an empty base leaves the path to be
// judged on its own. The result is empty when the whole is not a web address.
QString mediaAddress(const QString &base, const QString &path)
{
    const QString joined = base + path;
    return core::platform::isWebAddress(QUrl(joined)) ? joined : QString();
}

QString chatAddress(const QString &number, const QString &message)
{
    // encodeURIComponent's set of characters left as they are.
    static const QByteArray kept = QByteArrayLiteral("-_.!~*'()");
    // The message is encoded so that its own & or # cannot end the text parameter: "a & b" becomes
    // "a%20%26%20b". The encoded bytes are plain ASCII, so reading them as Latin-1 loses nothing.
    // The number is put in unencoded, so it has to be fit for an address already.
    return QString::fromUtf8(core::build::chatUrl) + number + QStringLiteral("?text=") +
        QString::fromLatin1(QUrl::toPercentEncoding(message, kept));
}

// Gives mm:ss, with hh: in front from one hour on. 3725000 ms is 3725 s, which splits into 1 h, 2
// min and 5 s and gives "01:02:05"; 65900 ms drops its fraction and gives "01:05". A negative
// length counts as 0 and gives "00:00".
QString formatDuration(qint64 milliseconds)
{
    const qint64 total = qMax<qint64>(0, milliseconds) / 1000;
    const qint64 hours = total / 3600;
    const qint64 minutes = (total % 3600) / 60;
    const qint64 seconds = total % 60;
    // Two is the least width, not the greatest, so 100 hours show all three digits.
    const auto two = [](qint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    // ms here means minutes and seconds, not milliseconds.
    const QString ms = two(minutes) + QLatin1Char(':') + two(seconds);
    return hours > 0 ? two(hours) + QLatin1Char(':') + ms : ms;
}

} // namespace help

#include "sales/SalesModels.h"

#include "core/api/FormKeys.h"
#include "core/api/JsonReaders.h"
#include "core/text/NumberText.h"
#include "core/text/Util.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <cmath>

namespace sales {

using core::FormMap;
using core::buildForm;
using core::json::readText;

namespace {
using namespace core::formKeys;

QJsonObject saleItem(const QString &meter, const QString &dailyCostingId, const QString &serial, const QString &itemId)
{
    // QJsonObject keeps its keys sorted; the service reads the four keys in this order, so the
    // text is written by hand below.
    return {{"meter", meter}, {"dailyCostingId", dailyCostingId}, {"serial_number", serial}, {"item_id", itemId}};
}

QString itemsJson(const QList<QJsonObject> &items)
{
    auto quoted = [](const QString &s) {
        const QByteArray doc = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
        return QString::fromUtf8(doc.mid(1, doc.size() - 2));
    };
    QStringList objects;
    for (const QJsonObject &o : items) {
        QStringList fields;
        for (const char *key : {"meter", "dailyCostingId", "serial_number", "item_id"})
            fields << quoted(QString::fromLatin1(key)) + u':' + quoted(o.value(QLatin1String(key)).toString());
        objects << u'{' + fields.join(u',') + u'}';
    }
    return QStringLiteral("{\"items\":[") + objects.join(u',') + QStringLiteral("]}");
}
} // namespace

GetSalesItemsPermissionArrData GetSalesItemsPermissionArrData::fromMap(const QJsonObject &o)
{
    using R = GetSalesItemsPermissionArrData;
    return core::readTextRow<R>(o, {{"meter", &R::meter},
                                    {"serial_number", &R::serialNumber},
                                    {"item_prefix", &R::itemPrefix},
                                    {"item_name", &R::itemName}});
}

GetSalesArrData GetSalesArrData::fromMap(const QJsonObject &o)
{
    GetSalesArrData d;
    d.saleId = readText(o, QStringLiteral("saleId"));
    d.rates = readText(o, QStringLiteral("rates"));
    d.saleDate = readText(o, QStringLiteral("sale_date"));
    d.partyName = readText(o, QStringLiteral("partyName"));
    d.salesItems = core::json::readObjects(o, QStringLiteral("salesItems"));
    return d;
}

QList<GetSalesItemsPermissionArrData> GetSalesArrData::items() const
{
    return core::readRows<GetSalesItemsPermissionArrData>(salesItems);
}

FormMap GetSalesRequestModel::getMapData() const
{
    const core::Session &s = session;
    return buildForm(QStringLiteral("GetSalesRequestModel"),
                     {{kOption, QStringLiteral("getSales")},
                      {kUserId, s.userId},
                      {kDeviceType, s.deviceType},
                      {kDeviceId, s.deviceId},
                      {kSessionToken, s.sessionToken},
                      {kCompanyId, s.companyId, false},
                      {kAppVersion, s.appVersion, false},
                      {QStringLiteral("searchText"), searchText, false},
                      {QStringLiteral("page"), page},
                      {kUnitId, s.unitId}});
}

void GetSalesResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    totalSalesTillNow = readText(o, QStringLiteral("totalSalesTillNow"));
    totalSalesCurrentMonth = readText(o, QStringLiteral("totalSalesCurrentMonth"));
    totalSalesPreviousMonth = readText(o, QStringLiteral("totalSalesPreviousMonth"));
    rows = core::readRows<GetSalesArrData>(arrData);
}

FormMap DeleteSaleRequestModel::getMapData() const
{
    const core::Session &s = session;
    return buildForm(QStringLiteral("DeleteSaleRequestModel"),
                     {{kOption, QStringLiteral("deleteSale")},
                      {kUserId, s.userId},
                      {kDeviceType, s.deviceType},
                      {kDeviceId, s.deviceId},
                      {kSessionToken, s.sessionToken},
                      {kAppVersion, s.appVersion},
                      {kCompanyId, s.companyId},
                      {QStringLiteral("saleId"), saleId},
                      {kUnitId, s.unitId}});
}

GetStockItemEntriesArrData GetStockItemEntriesArrData::fromMap(const QJsonObject &o)
{
    using R = GetStockItemEntriesArrData;
    return core::readTextRow<R>(o, {{"stock", &R::stock},
                                    {"item_id", &R::itemId},
                                    {"serial_number", &R::serialNumber},
                                    {"daily_costing_id", &R::dailyCostingId},
                                    {"item_prefix", &R::itemPrefix}});
}

FormMap GetStockItemEntriesRequestModel::getMapData() const
{
    const core::Session &s = session;
    return buildForm(QStringLiteral("GetStockItemEntriesRequestModel"),
                     {{kOption, QStringLiteral("getStockItemEntries")},
                      {kUserId, s.userId},
                      {kDeviceType, s.deviceType},
                      {kDeviceId, s.deviceId},
                      {kSessionToken, s.sessionToken},
                      {QStringLiteral("item_id"), itemId},
                      {kCompanyId, s.companyId},
                      {kAppVersion, s.appVersion},
                      {kUnitId, s.unitId}});
}

void GetStockItemEntriesResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    totalStock = readText(o, QStringLiteral("totalStock"));
    rows = core::readRows<GetStockItemEntriesArrData>(arrData);
}

FormMap CreateSalesRequestModel::getMapData() const
{
    const core::Session &s = session;
    return buildForm(QStringLiteral("CreateSalesRequestModel"),
                     {{kOption, QStringLiteral("createSale")},
                      {kUserId, s.userId},
                      {kDeviceType, s.deviceType},
                      {kDeviceId, s.deviceId},
                      {kSessionToken, s.sessionToken},
                      {QStringLiteral("jsonData"), jsonData},
                      {kCompanyId, s.companyId, false},
                      {kAppVersion, s.appVersion, false},
                      {QStringLiteral("meter"), meter, false},
                      {QStringLiteral("party_id"), partyId, false},
                      {QStringLiteral("item_id"), itemId, false},
                      {QStringLiteral("sale_date"), saleDate},
                      {QStringLiteral("rates"), rates, false},
                      {kUnitId, s.unitId}});
}

SalesPartyListingArrData SalesPartyListingArrData::fromMap(const QJsonObject &o)
{
    using R = SalesPartyListingArrData;
    return core::readTextRow<R>(o, {{"partyId", &R::partyId},
                                    {"party_name", &R::partyName},
                                    {"address", &R::address},
                                    {"zipcode", &R::zipcode},
                                    {"state_id", &R::stateId},
                                    {"city", &R::city},
                                    {"email", &R::email},
                                    {"landline_phone", &R::landlinePhone},
                                    {"mobile", &R::mobile},
                                    {"gst", &R::gst},
                                    {"state_name", &R::stateName}});
}

FormMap SalesPartyListingRequestModel::getMapData() const
{
    const core::Session &s = session;
    return buildForm(QStringLiteral("SalesPartyListingRequestModel"),
                     {{kDeviceType, s.deviceType},
                      {kDeviceId, s.deviceId},
                      {kOption, QStringLiteral("getSalesParty")},
                      {kUserId, s.userId},
                      {kSessionToken, s.sessionToken},
                      {kAppVersion, s.appVersion},
                      {QStringLiteral("page"), page},
                      {kCompanyId, s.companyId},
                      {QStringLiteral("searchText"), searchText, false},
                      {kUnitId, s.unitId}});
}

FormMap DeleteSalesPartyAccountRequestModel::getMapData() const
{
    const core::Session &s = session;
    return buildForm(QStringLiteral("DeleteSalesPartyAccountRequestModel"),
                     {{kOption, QStringLiteral("deleteSalesParty")},
                      {kUserId, s.userId},
                      {kDeviceType, s.deviceType},
                      {kDeviceId, s.deviceId},
                      {kSessionToken, s.sessionToken},
                      {kAppVersion, s.appVersion},
                      {kCompanyId, s.companyId},
                      {QStringLiteral("partyId"), partyId},
                      {kUnitId, s.unitId}});
}

namespace {

// The party's form, as createParty sends it (no state: "0"); editSalesParty sends the state as
// held and, before "unit_id", the application version and the party's id.
FormMap partyForm(const QString &modelName, const QString &option, const core::Session &s, const SalesPartyValues &v,
                  const QString *partyId)
{
    core::FormBuilder b(modelName);
    b.add(kOption, option)
        .required(kUserId, s.userId)
        .required(kDeviceType, s.deviceType)
        .required(kDeviceId, s.deviceId)
        .required(kSessionToken, s.sessionToken)
        .required(QStringLiteral("party_name"), v.partyName)
        .add(QStringLiteral("zipcode"), v.zipcode)
        .add(QStringLiteral("address"), v.address)
        .add(QStringLiteral("state_id"), partyId || !v.stateId.isEmpty() ? v.stateId : QStringLiteral("0"))
        .add(QStringLiteral("city"), v.city)
        .add(QStringLiteral("landline_phone"), v.landlinePhone)
        .add(QStringLiteral("mobile"), v.mobile)
        .add(QStringLiteral("gst"), v.gst)
        .add(QStringLiteral("email"), v.email)
        .add(kCompanyId, s.companyId);
    if (partyId)
        b.required(kAppVersion, s.appVersion).required(QStringLiteral("partyId"), *partyId);
    b.required(kUnitId, s.unitId);
    return b.build();
}

} // namespace

FormMap SalesAddPartyRequestModel::getMapData() const
{
    return partyForm(QStringLiteral("SalesAddPartyRequestModel"), QStringLiteral("createParty"), session, values, nullptr);
}

FormMap SalesEditPartyRequestModel::getMapData() const
{
    return partyForm(QStringLiteral("SalesEditPartyRequestModel"), QStringLiteral("editSalesParty"), session, values,
                     &partyId);
}

GetStockArrData GetStockArrData::fromMap(const QJsonObject &o)
{
    using R = GetStockArrData;
    return core::readTextRow<R>(o, {{"stock", &R::stock},
                                    {"item_id", &R::itemId},
                                    {"name", &R::name},
                                    {"item_prefix", &R::itemPrefix},
                                    {"totalReceivedQty", &R::totalReceivedQty},
                                    {"saleble", &R::saleble},
                                    {"qty_send", &R::qtySend}});
}

FormMap GetStockRequestModel::getMapData() const
{
    const core::Session &s = session;
    return buildForm(QStringLiteral("GetStockRequestModel"),
                     {{kOption, QStringLiteral("getStock")},
                      {kUserId, s.userId},
                      {kDeviceType, s.deviceType},
                      {kDeviceId, s.deviceId},
                      {kSessionToken, s.sessionToken},
                      {kCompanyId, s.companyId, false},
                      {kAppVersion, s.appVersion, false},
                      {QStringLiteral("page"), page, false},
                      {kUnitId, s.unitId}});
}

void GetStockResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    totalItems = readText(o, QStringLiteral("totalItems"));
    totalStock = readText(o, QStringLiteral("totalStock"));
    totalSales = readText(o, QStringLiteral("totalSales"));
    rows = core::readRows<GetStockArrData>(arrData);
}

GrowthRate calculateGrowthRate(const QString &thisMonth, const QString &previousMonth)
{
    bool okThis = false, okPrevious = false;
    double current = core::NumberText::parse(thisMonth, &okThis);
    double previous = core::NumberText::parse(previousMonth, &okPrevious);
    if (!okThis)
        current = 0;
    if (!okPrevious)
        previous = 0;
    double rate = 0;
    if (okThis && okPrevious)
        rate = (current - previous) / previous * 100;
    GrowthRate g;
    g.text = (std::isfinite(rate) ? core::NumberText::toFixed(rate, 0) : QStringLiteral("0")) + u'%';
    if (g.text == QLatin1String("-0%"))
        g.text = QStringLiteral("0%");
    g.direction = current > previous ? GrowthRate::Direction::Up
                  : current == previous ? GrowthRate::Direction::Level
                                        : GrowthRate::Direction::Down;
    return g;
}

QString quantityJson(const QString &quantity, const QString &itemId)
{
    return itemsJson({saleItem(quantity.trimmed(), QStringLiteral("0"), QStringLiteral("0"), itemId)});
}

QString entriesJson(const QList<GetStockItemEntriesArrData> &entries)
{
    QList<QJsonObject> items;
    for (const GetStockItemEntriesArrData &e : entries)
        if (e.selected)
            items.append(saleItem(e.stock, e.dailyCostingId, e.serialNumber, e.itemId));
    return itemsJson(items);
}

namespace partyRules {

bool pinCodeValid(const QString &text)
{
    return text.isEmpty() || text.size() == 6;
}

bool landlineValid(const QString &text)
{
    return text.isEmpty() || text.size() == 10;
}

bool mobileValid(const QString &text)
{
    return text.isEmpty() || core::Util::isMobileValid(text);
}

bool emailValid(const QString &text)
{
    return text.isEmpty() || core::Util::isEmailValid(text.trimmed());
}

bool gstValid(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^[0-9]{2}[A-Z]{5}[0-9]{4}[A-Z]{1}[1-9A-Z]{1}Z[0-9A-Z]{1}$"));
    return text.isEmpty() || re.match(text).hasMatch();
}

} // namespace partyRules

} // namespace sales

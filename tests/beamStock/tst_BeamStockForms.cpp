/*
 * Compares the beam stock request models with reference forms written out by hand. Each reference
 * struct derives from a model and so has its fields, but builds the form itself with one builder
 * call after another. sameForms_data() pairs a filled model with its reference and stores the
 * comparison as a callable; sameForms() runs it and expects an empty difference. A change to a
 * request's fields or their order therefore has to be made in the model and in its reference here.
 */
#include "beamStock/BeamStockModels.h"
#include "support/FormCompare.h"

#include "core/api/FormKeys.h"

#include <QtTest>

using namespace beamStock;
using core::FormBuilder;
using core::FormMap;
using K = core::SessionKey;
using namespace core::formKeys;

// Every beam stock, beam load and bhidan form against the same form built field by field with the
// builder: the same keys, order, values, refusals and console print.
namespace {

// The spelling of keys is not uniform, beamStockId beside beam_id for example, and each has to
// stay exactly as the request sends it.
const QString kPage = QStringLiteral("page");
const QString kSearchText = QStringLiteral("searchText");
const QString kName = QStringLiteral("name");
const QString kBeamStockId = QStringLiteral("beamStockId");
const QString kBeamId = QStringLiteral("beam_id");

// The reference for the yarn lot search. Keys come out in the order of the builder calls, which is
// why the session fields are split over three calls: the app version stands between page and
// searchText, and the unit id closes the form.
struct RefGetYarnLotListingRequestModel : GetYarnLotListingRequestModel
{
    FormMap getMapData() const
    {
        // The blanks at the end of the title belong to it, and their number differs from form to
        // form: two here, three or four in others. The page is marked required but cannot be
        // empty, since a number always gives text, 0 giving "0".
        return FormBuilder(QStringLiteral("GetYarnLotListingRequestModel  "))
            .add(kOption, QStringLiteral("getYarnLotListing"))
            .session(session, {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::CompanyId})
            .required(kPage, QString::number(page))
            .session(session, {K::AppVersion})
            .add(kSearchText, searchText)
            .session(session, {K::UnitId})
            .build();
    }
};

// Near to the yarn lot form, but the search text comes before the page here, and the app version
// and unit id follow together at the end.
struct RefGetWarpListingRequestModel : GetWarpListingRequestModel
{
    FormMap getMapData() const
    {
        return FormBuilder(QStringLiteral("GetWarpListingRequestModel  "))
            .add(kOption, QStringLiteral("getBeamStockWarpOtherListing"))
            .session(session, {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::CompanyId})
            .add(kSearchText, searchText)
            .required(kPage, QString::number(page))
            .session(session, {K::AppVersion, K::UnitId})
            .build();
    }
};

// One reference for two operations, adding a yarn lot and adding a warp. They differ in option and
// modelName, which are therefore read from the model and not written out as in the other
// references.
struct RefAddPickerEntryRequestModel : AddPickerEntryRequestModel
{
    FormMap getMapData() const
    {
        // The option is the fifth key here and not the first, and the session token goes before
        // the user id.
        return FormBuilder(modelName + QStringLiteral("  "))
            .session(session, {K::DeviceType, K::DeviceId, K::SessionToken, K::UserId})
            .add(kOption, option)
            .session(session, {K::CompanyId})
            .required(kName, name)
            .session(session, {K::AppVersion, K::UnitId})
            .build();
    }
};

// Both dates are required, while the search text and the filter go in with add(), so that a
// listing without either is still sent. The company id stands after the dates, away from the other
// session fields.
struct RefGetAllBeamStockRequestModel : GetAllBeamStockRequestModel
{
    FormMap getMapData() const
    {
        return FormBuilder(QStringLiteral("GetAllBeamStockRequestModel   "))
            .add(kOption, QStringLiteral("getAllBeamStock"))
            .session(session, {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken})
            .required(QStringLiteral("fromDate"), fromDate)
            .required(QStringLiteral("toDate"), toDate)
            .session(session, {K::CompanyId})
            .required(kPage, QString::number(page))
            .session(session, {K::AppVersion})
            .add(kSearchText, searchText)
            .add(QStringLiteral("jsonFilters"), jsonFilters)
            .session(session, {K::UnitId})
            .build();
    }
};

// The app version comes before the company id here, with the stock id after both; in the listing
// forms the app version follows the page.
struct RefDeleteBeamStockRequestModel : DeleteBeamStockRequestModel
{
    FormMap getMapData() const
    {
        return FormBuilder(QStringLiteral("DeleteBeamStockRequestModel   "))
            .add(kOption, QStringLiteral("deleteBeamStock"))
            .session(session, {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::AppVersion, K::CompanyId})
            .required(kBeamStockId, beamStockId)
            .session(session, {K::UnitId})
            .build();
    }
};

// Has the same frame as the delete form, with dataSet in the place of the stock id. The record
// travels as one ready-made text, so its inner keys are not checked here.
struct RefInsetBeamStockRequestModel : InsetBeamStockRequestModel
{
    FormMap getMapData() const
    {
        return FormBuilder(QStringLiteral("InsetBeamStockRequestModel   "))
            .add(kOption, QStringLiteral("insertBeamStock"))
            .session(session, {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::AppVersion, K::CompanyId})
            .required(QStringLiteral("dataSet"), dataSet)
            .session(session, {K::UnitId})
            .build();
    }
};

// The device id goes before the device type, the reverse of the insert and delete forms, and no
// app version is sent.
struct RefGetBeamStockDetailsRequestModel : GetBeamStockDetailsRequestModel
{
    FormMap getMapData() const
    {
        return FormBuilder(QStringLiteral("GetBeamStockDetailsRequestModel    "))
            .add(kOption, QStringLiteral("getBeamStockDetails"))
            .session(session, {K::DeviceId, K::DeviceType, K::UserId, K::SessionToken})
            .required(kBeamStockId, beamStockId)
            .session(session, {K::CompanyId, K::UnitId})
            .build();
    }
};

// Starts its session fields with the user id. The page and the flag are separate fields with the
// company id and app version between them.
struct RefGetBeamLoadRequestModel : GetBeamLoadRequestModel
{
    FormMap getMapData() const
    {
        return FormBuilder(QStringLiteral("GetBeamLoadRequestModel  "))
            .add(kOption, QStringLiteral("getBeamLoad"))
            .session(session, {K::UserId, K::DeviceType, K::DeviceId, K::SessionToken})
            .required(kPage, QString::number(page))
            .session(session, {K::CompanyId, K::AppVersion})
            .required(QStringLiteral("bhidanFlag"), bhidanFlag)
            .session(session, {K::UnitId})
            .build();
    }
};

// Six required values name the beam, so one empty id is enough to refuse the request. The company
// id sits between machine_no and item_name, which splits the required fields into two groups.
struct RefGetBeamLoadListingForBhidanRequestModel : GetBeamLoadListingForBhidanRequestModel
{
    FormMap getMapData() const
    {
        return FormBuilder(QStringLiteral("GetBeamLoadListingForBhidanRequestModel    "))
            .add(kOption, QStringLiteral("getBeamLoadListingForBhidan"))
            .session(session, {K::DeviceId, K::DeviceType, K::UserId, K::SessionToken})
            .required(QStringLiteral("machine_no"), machineNo)
            .session(session, {K::CompanyId})
            .required(QStringLiteral("item_name"), itemName)
            .required(QStringLiteral("beam_load_id"), beamLoadId)
            .required(kBeamId, beamId)
            .required(QStringLiteral("item_id"), itemId)
            .required(QStringLiteral("machine_id"), machineId)
            .session(session, {K::UnitId})
            .build();
    }
};

// The day rows are sent as one JSON text. A list without rows is written as [], which is not empty
// and so satisfies required(). This form has no app version, unlike the revert form.
struct RefSaveBhidanRequestModel : SaveBhidanRequestModel
{
    FormMap getMapData() const
    {
        return FormBuilder(QStringLiteral("SaveBhidanRequestModel  "))
            .add(kOption, QStringLiteral("saveBhidanData"))
            .session(session, {K::UserId, K::DeviceType, K::DeviceId, K::SessionToken, K::CompanyId})
            .required(kBeamId, beamId)
            .required(QStringLiteral("bhidanJson"), bhidanJson)
            .session(session, {K::UnitId})
            .build();
    }
};

// Needs no more than the beam id, and begins with the device type where the save form begins with
// the user id. It does send the app version.
struct RefRevertBhidanDataRequestModel : RevertBhidanDataRequestModel
{
    FormMap getMapData() const
    {
        return FormBuilder(QStringLiteral("RevertBhidanDataRequestModel  "))
            .add(kOption, QStringLiteral("revertBhidanData"))
            .session(session, {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::CompanyId})
            .required(kBeamId, beamId)
            .session(session, {K::AppVersion, K::UnitId})
            .build();
    }
};

} // namespace

class tst_BeamStockForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row is named after the operation it covers and holds a callable, so nothing is judged
    // until sameForms() runs it and a failure is reported under that name. The member pointers
    // passed along are the model's text fields; the page is a number and is left out of them.
    void sameForms_data()
    {
        using testsupport::sameForms;
        QTest::addColumn<testsupport::FormCheck>("check");
        const core::Session s = testsupport::distinctSession();
        using YL = GetYarnLotListingRequestModel;
        QTest::newRow("getYarnLotListing")
            << sameForms<RefGetYarnLotListingRequestModel>(YL{s, 3, "srch"}, {&YL::searchText});
        using WL = GetWarpListingRequestModel;
        QTest::newRow("getBeamStockWarpOtherListing")
            << sameForms<RefGetWarpListingRequestModel>(WL{s, 3, "srch"}, {&WL::searchText});
        using AP = AddPickerEntryRequestModel;
        // The model is an AddYarnLotRequestModel, but its members are named through the common
        // AddPickerEntryRequestModel, so the reference works for this row and the next.
        QTest::newRow("addYarnLot") << sameForms<RefAddPickerEntryRequestModel>(
            AddYarnLotRequestModel(s, "nm"), {&AP::name, &AP::option, &AP::modelName});
        QTest::newRow("addBeamStockWarpOther") << sameForms<RefAddPickerEntryRequestModel>(
            AddWarpRequestModel(s, "nm"), {&AP::name, &AP::option, &AP::modelName});
        using GA = GetAllBeamStockRequestModel;
        // The values are told apart by their text, from and to or jf and srch, so two fields
        // swapped in the model give a difference even though the keys are the same.
        QTest::newRow("getAllBeamStock") << sameForms<RefGetAllBeamStockRequestModel>(
            GA{s, "from", "to", 2, "jf", "srch"}, {&GA::fromDate, &GA::toDate, &GA::jsonFilters, &GA::searchText});
        using DB = DeleteBeamStockRequestModel;
        QTest::newRow("deleteBeamStock") << sameForms<RefDeleteBeamStockRequestModel>(DB{s, "bs"}, {&DB::beamStockId});
        using IB = InsetBeamStockRequestModel;
        QTest::newRow("insertBeamStock") << sameForms<RefInsetBeamStockRequestModel>(IB{s, "ds"}, {&IB::dataSet});
        using BD = GetBeamStockDetailsRequestModel;
        QTest::newRow("getBeamStockDetails")
            << sameForms<RefGetBeamStockDetailsRequestModel>(BD{s, "bs"}, {&BD::beamStockId});
        using BL = GetBeamLoadRequestModel;
        QTest::newRow("getBeamLoad") << sameForms<RefGetBeamLoadRequestModel>(BL{s, 4, "1"}, {&BL::bhidanFlag});
        using BH = GetBeamLoadListingForBhidanRequestModel;
        // Six strings in a row are easily given in the wrong order; each has its own short text,
        // so a swapped pair such as bl and bm shows up.
        QTest::newRow("getBeamLoadListingForBhidan") << sameForms<RefGetBeamLoadListingForBhidanRequestModel>(
            BH{s, "mn", "in", "bl", "bm", "it", "mc"},
            {&BH::machineNo, &BH::itemName, &BH::beamLoadId, &BH::beamId, &BH::itemId, &BH::machineId});
        using SB = SaveBhidanRequestModel;
        QTest::newRow("saveBhidanData") << sameForms<RefSaveBhidanRequestModel>(SB{s, "bm", "json"},
                                                                                {&SB::beamId, &SB::bhidanJson});
        using RB = RevertBhidanDataRequestModel;
        QTest::newRow("revertBhidanData") << sameForms<RefRevertBhidanDataRequestModel>(RB{s, "bm"}, {&RB::beamId});
    }
    void sameForms()
    {
        // The callable returns a description of the difference, which becomes the failure message;
        // an empty text means that the forms agree.
        QFETCH(testsupport::FormCheck, check);
        const QString difference = check();
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

// No widgets are used, so a QCoreApplication is enough and no display is needed.
QTEST_GUILESS_MAIN(tst_BeamStockForms)
#include "tst_BeamStockForms.moc"

#include "masters/MasterModels.h"
#include "support/FormCompare.h"

#include <QtTest>

using namespace masters;
using core::FormBuilder;
using core::FormMap;
using K = core::SessionKey;

// Every request form of the area against the same form built field by field with the builder:
// the same keys, order, values, refusals and console print, with each field emptied in turn.
namespace {

struct RefSaveMultipleMachineRequestModel : SaveMultipleMachineRequestModel
{
    core::FormMap getMapData() const
    {
        FormBuilder b(QStringLiteral("SaveMultipleMachineRequestModel"));
        b.required(QStringLiteral("option"), QStringLiteral("addMultipleMachine"))
            .session(session, {K::UserId, K::DeviceType, K::DeviceId, K::SessionToken})
            .required(QStringLiteral("jsonData"), jsonData)
            .session(session, {K::CompanyId, K::AppVersion, K::UnitId});
        return b.build();
    }
};

struct RefGetCodeSeriesListingRequestModel : GetCodeSeriesListingRequestModel
{
    core::FormMap getMapData() const
    {
        FormBuilder b(QStringLiteral("GetCodeSeriesListingRequestModel"));
        b.required(QStringLiteral("option"), QStringLiteral("getCodeSeries"))
            .session(session,
                     {K::UserId, K::DeviceType, K::DeviceId, K::SessionToken, K::CompanyId, K::UnitId, K::AppVersion});
        return b.build();
    }
};

struct RefGetUpdateCodeSeriesRequestModel : GetUpdateCodeSeriesRequestModel
{
    core::FormMap getMapData() const
    {
        FormBuilder b(QStringLiteral("GetUpdateCodeSeriesRequestModel"));
        b.required(QStringLiteral("option"), QStringLiteral("updateCodeSeries"))
            .session(session,
                     {K::UserId, K::DeviceType, K::DeviceId, K::SessionToken, K::CompanyId, K::UnitId, K::AppVersion})
            .required(QStringLiteral("code"), code, QStringLiteral("Code"))
            .required(QStringLiteral("prefix"), prefix, QStringLiteral("Prefix"))
            .add(QStringLiteral("sufix"), sufix)
            .required(QStringLiteral("codeId"), codeId)
            .required(QStringLiteral("module_id"), moduleId);
        return b.build();
    }
};

} // namespace

class tst_MasterForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameForms_data()
    {
        using testsupport::sameForms;
        QTest::addColumn<testsupport::FormCheck>("check");
        const core::Session s = testsupport::distinctSession();
        {
            using M = SaveMultipleMachineRequestModel;
            M m;
            m.session = s;
            m.jsonData = QStringLiteral(" jso1 ");
            QTest::newRow("SaveMultipleMachineRequestModel")
                << sameForms<RefSaveMultipleMachineRequestModel>(m, {&M::jsonData});
        }
        {
            using M = GetCodeSeriesListingRequestModel;
            M m;
            m.session = s;
            QTest::newRow("GetCodeSeriesListingRequestModel") << sameForms<RefGetCodeSeriesListingRequestModel>(m, {});
        }
        {
            using M = GetUpdateCodeSeriesRequestModel;
            M m;
            m.session = s;
            m.code = QStringLiteral(" cod2 ");
            m.prefix = QStringLiteral(" pre3 ");
            m.sufix = QStringLiteral(" suf4 ");
            m.codeId = QStringLiteral(" cod5 ");
            m.moduleId = QStringLiteral(" mod6 ");
            QTest::newRow("GetUpdateCodeSeriesRequestModel") << sameForms<RefGetUpdateCodeSeriesRequestModel>(
                m, {&M::code, &M::prefix, &M::sufix, &M::codeId, &M::moduleId});
        }
    }
    void sameForms()
    {
        QFETCH(testsupport::FormCheck, check);
        const QString difference = check();
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

QTEST_GUILESS_MAIN(tst_MasterForms)
#include "tst_MasterForms.moc"

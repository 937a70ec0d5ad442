/*
 * Compares each request model with a reference that builds the same form one field at a time. A
 * reference derives from its model, so both read the same fields and differ only in how the map is
 * made. The data function fills the models and wraps each comparison in a callable, and the test
 * slot runs it and reports the difference as text.
 */
#include "shell/HomeModels.h"
#include "shell/MenuModels.h"
#include "support/FormCompare.h"

#include <QtTest>

using namespace shell;
using core::FormBuilder;
using core::FormMap;
using core::SessionKey;

// Every request form of the area against the same form built field by field with the builder:
// the same keys, order, values, refusals and console print, with each field emptied in turn.
namespace {

// The order of the builder calls is the order of the keys in the form. A required field refuses
// the form when it is empty; one passed to add goes out even then.
struct RefGetHomeRequestModel : GetHomeRequestModel
{
    core::FormMap getMapData() const
    {
        return core::FormBuilder(QStringLiteral("GetHomeRequestModel"))
            .add(QStringLiteral("option"), option)
            .required(QStringLiteral("sessionToken"), sessionToken)
            .required(QStringLiteral("deviceType"), deviceType)
            .required(QStringLiteral("deviceId"), deviceId)
            .required(QStringLiteral("appVersion"), appVersion)
            .required(QStringLiteral("userId"), userId)
            .add(QStringLiteral("company_id"), companyId)
            .add(QStringLiteral("datetime"), startDate)
            .add(QStringLiteral("endDate"), endDate)
            .add(QStringLiteral("isFilter"), isFilter)
            .required(QStringLiteral("unit_id"), unitId)
            .build();
    }
};

// The session is added in two parts because unit_id comes after the names: company_id, firstName,
// lastName, unit_id. Joining the two calls would change the order.
struct RefGetMenuDetailsRequestModel : GetMenuDetailsRequestModel
{
    core::FormMap getMapData() const
    {
        return core::FormBuilder(QStringLiteral("GetMenuDetailsRequestModel"))
            .add(QStringLiteral("option"), option)
            .session(session,
                     {SessionKey::DeviceType, SessionKey::DeviceId, SessionKey::UserId, SessionKey::SessionToken,
                      SessionKey::CompanyId})
            .required(QStringLiteral("firstName"), firstName)
            .add(QStringLiteral("lastName"), lastName)
            .session(session, {SessionKey::UnitId})
            .build();
    }
};

// The delete-account form is read with getMap().
struct DeleteAccountForm : DeleteAccountRequestModel
{
    // Gives this form the same method name as the other models, so its reference below can replace
    // it in the same way.
    core::FormMap getMapData() const { return getMap(); }
};

struct RefDeleteAccountRequestModel : DeleteAccountForm
{
    core::FormMap getMapData() const
    {
        return core::FormBuilder(QStringLiteral("DeleteAccountRequestModel"))
            .add(QStringLiteral("option"), option)
            .session(session,
                     {SessionKey::UserId, SessionKey::DeviceType, SessionKey::DeviceId, SessionKey::SessionToken,
                      SessionKey::AppVersion, SessionKey::CompanyId, SessionKey::UnitId})
            .build();
    }
};

} // namespace

class tst_ShellForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameForms_data()
    {
        using testsupport::sameForms;
        QTest::addColumn<testsupport::FormCheck>("check");
        const core::Session s = testsupport::distinctSession();
        {
            using M = GetHomeRequestModel;
            M m;
            // Each value differs from the others and has a blank at both ends, so two swapped
            // fields, or blanks treated differently on one side, show up as a difference.
            m.deviceId = QStringLiteral(" dev1 ");
            m.deviceType = QStringLiteral(" dev2 ");
            m.userId = QStringLiteral(" use3 ");
            m.sessionToken = QStringLiteral(" ses4 ");
            m.appVersion = QStringLiteral(" app5 ");
            m.companyId = QStringLiteral(" com6 ");
            m.startDate = QStringLiteral(" sta7 ");
            m.endDate = QStringLiteral(" end8 ");
            m.isFilter = QStringLiteral(" isF9 ");
            m.unitId = QStringLiteral(" uni10 ");
            // These pointers name the fields to empty in turn. option is among them although it is
            // not set above, so its default value is compared first.
            QTest::newRow("GetHomeRequestModel") << sameForms<RefGetHomeRequestModel>(
                m,
                {&M::deviceId, &M::deviceType, &M::userId, &M::sessionToken, &M::appVersion, &M::companyId,
                 &M::startDate, &M::endDate, &M::isFilter, &M::unitId, &M::option});
        }
        {
            using M = GetMenuDetailsRequestModel;
            M m;
            m.session = s;
            m.firstName = QStringLiteral(" fir11 ");
            m.lastName = QStringLiteral(" las12 ");
            QTest::newRow("GetMenuDetailsRequestModel")
                << sameForms<RefGetMenuDetailsRequestModel>(m, {&M::firstName, &M::lastName, &M::option});
        }
        {
            using M = DeleteAccountForm;
            M m;
            m.session = s;
            // The rest of this form comes from the session, which leaves option as the one field
            // of the model to empty.
            QTest::newRow("DeleteAccountRequestModel") << sameForms<RefDeleteAccountRequestModel>(m, {&M::option});
        }
    }
    void sameForms()
    {
        // The comparison runs here and not while the rows are built; an empty string means that
        // both forms agree.
        QFETCH(testsupport::FormCheck, check);
        const QString difference = check();
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

// Forms are plain data, so no widget application is needed.
QTEST_GUILESS_MAIN(tst_ShellForms)
#include "tst_ShellForms.moc"

/*
 * Checks that twelve request models build the forms the server expects. Each Ref struct derives
 * from a model, so it reads the same fields, and spells the form out as a chain of builder calls.
 * The data function pairs a filled model with its Ref struct and stores the comparison as a
 * callable; the test slot runs it and fails with the difference it returns. The order of the calls
 * in a chain is the order of the form's fields, so it must not be tidied.
 */
#include "bookMasters/BookMasterModels.h"
#include "support/FormCompare.h"

#include "core/api/FormKeys.h"

#include <QtTest>

using namespace bookMasters;
using core::FormBuilder;
using core::FormMap;
using K = core::SessionKey;
using namespace core::formKeys;

// Every party, unit, category, payment-mode and serial-number form against the same form built
// field by field with the builder: the same keys, order, values, refusals and console print.
namespace {

// The keys mix camelCase and snake_case and are spelled out here, not read from the models, so a
// key changed in a model shows up as a difference.
const QString kPage = QStringLiteral("page");
const QString kSearchText = QStringLiteral("searchText");
const QString kBookMasterId = QStringLiteral("book_master_id");
const QString kName = QStringLiteral("name");
const QString kPushKey = QStringLiteral("pushKey");
const QString kReport = QStringLiteral("report");
const QString kIsDefault = QStringLiteral("is_default");
const QString kSerialNumberId = QStringLiteral("serialNumberId");
const QString kBelongsTo = QStringLiteral("belongs_to");

// Opens a form with the option, then user, device and token. It returns the builder it was given,
// so the caller can go on chaining on its own local object.
FormBuilder &head(FormBuilder &form, const QString &option, const core::Session &s)
{
    return form.add(kOption, option).session(s, {K::UserId, K::DeviceType, K::DeviceId, K::SessionToken});
}

// The opening of the party and payment-mode listings: here the device fields come before the
// option and the user after it. The page number is sent as text, so 4 becomes "4".
FormBuilder &pagedHead(FormBuilder &form, const QString &option, const core::Session &s, int page,
                       const QString &searchText)
{
    return form.session(s, {K::DeviceType, K::DeviceId})
        .add(kOption, option)
        .session(s, {K::UserId, K::SessionToken})
        .required(kPage, QString::number(page))
        .session(s, {K::CompanyId})
        .add(kSearchText, searchText);
}

// Categories and payment modes are added with the same fields, so only the model name and the
// option differ. is_default is a fixed "0", not a model field.
FormMap addTagForm(const char *modelName, const QString &option, const core::Session &s, const QString &name,
                   const QString &bookMasterId)
{
    FormBuilder form(QString::fromLatin1(modelName));
    return head(form, option, s)
        .required(kName, name)
        .add(kIsDefault, QStringLiteral("0"))
        .session(s, {K::CompanyId})
        .required(kBookMasterId, bookMasterId)
        .session(s, {K::UnitId})
        .build();
}

struct RefGetPartyListingRequestModel : GetPartyListingRequestModel
{
    FormMap getMapData() const
    {
        // The trailing spaces belong to the model name and their number varies between forms, from
        // none to three. Keep them as they stand.
        FormBuilder form(QStringLiteral("GetPartyListingRequestModel   "));
        // The book id goes in with add() here but with required() in the category and payment-mode
        // listings. The choice matters as much as the order, because refusals are compared too.
        return pagedHead(form, option, session, page, searchText)
            .add(kBookMasterId, bookMasterId)
            .add(QStringLiteral("isFlag"), isFlag)
            .session(session, {K::UnitId})
            .build();
    }
};

// Name and record type are required, while mobile, flag and book id are plain additions. The
// company id sits in the middle, after the record type, and the unit id closes the form.
struct RefAddPartyRequestModel : AddPartyRequestModel
{
    FormMap getMapData() const
    {
        return FormBuilder(QStringLiteral("AddPartyRequestModel  "))
            .add(kOption, option)
            .session(session, {K::UserId, K::DeviceType, K::DeviceId, K::SessionToken})
            .required(kName, name)
            .add(QStringLiteral("mobile"), mobile)
            .required(QStringLiteral("record_type"), recordType)
            .session(session, {K::CompanyId})
            .add(QStringLiteral("isFlag"), isFlag)
            .add(kBookMasterId, bookMasterId)
            .session(session, {K::UnitId})
            .build();
    }
};

struct RefGetAmountUnitsRequestModel : GetAmountUnitsRequestModel
{
    FormMap getMapData() const
    {
        FormBuilder form(QStringLiteral("GetAmountUnitsRequestModel  "));
        // The company id is added under a literal key from the session's member, where the other
        // forms name it in a session() list. There is no page field: this listing is asked for
        // without one.
        return head(form, option, session)
            .required(kPushKey, pushKey)
            .add(QStringLiteral("company_id"), session.companyId)
            .add(kSearchText, searchText)
            .add(kBookMasterId, bookMasterId)
            .session(session, {K::UnitId})
            .build();
    }
};

// The name goes before the push key, although the model is filled the other way round in the data
// row below. Form order does not follow member order.
struct RefAddAmountUnitRequestModel : AddAmountUnitRequestModel
{
    FormMap getMapData() const
    {
        FormBuilder form(QStringLiteral("AddAmountUnitRequestModel  "));
        return head(form, option, session)
            .required(kName, name)
            .required(kPushKey, pushKey)
            .session(session, {K::CompanyId})
            .add(kBookMasterId, bookMasterId)
            .session(session, {K::UnitId})
            .build();
    }
};

// Carries the same fields as the payment-mode listing but cannot use pagedHead(): the user
// precedes the device fields here, and the company id comes before the page instead of after it.
struct RefGetCategoryListingRequestModel : GetCategoryListingRequestModel
{
    FormMap getMapData() const
    {
        FormBuilder form(QStringLiteral("GetCategoryListingRequestModel"));
        return head(form, option, session)
            .session(session, {K::CompanyId})
            .required(kPage, QString::number(page))
            .add(kSearchText, searchText)
            .required(kReport, report)
            .required(kBookMasterId, bookMasterId)
            .session(session, {K::UnitId})
            .build();
    }
};

struct RefAddCategoryRequestModel : AddCategoryRequestModel
{
    FormMap getMapData() const { return addTagForm("AddCategoryRequestModel", option, session, name, bookMasterId); }
};

// Shares its opening with the party listing, then requires report and book id where that one adds
// book id and flag.
struct RefGetPaymentModesListingRequestModel : GetPaymentModesListingRequestModel
{
    FormMap getMapData() const
    {
        FormBuilder form(QStringLiteral("GetPaymentModesListingRequestModel"));
        return pagedHead(form, option, session, page, searchText)
            .required(kReport, report)
            .required(kBookMasterId, bookMasterId)
            .session(session, {K::UnitId})
            .build();
    }
};

struct RefAddPaymentModeRequestModel : AddPaymentModeRequestModel
{
    FormMap getMapData() const { return addTagForm("AddPaymentModeRequestModel", option, session, name, bookMasterId); }
};

// Everything but the option comes from the session. The device fields lead and the user follows,
// the reverse of head(), so the list is written out in full.
struct RefGetSerialNumberRequestModel : GetSerialNumberRequestModel
{
    FormMap getMapData() const
    {
        return FormBuilder(QStringLiteral("GetSerialNumberRequestModel   "))
            .add(kOption, option)
            .session(session, {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::CompanyId, K::UnitId})
            .build();
    }
};

// The only form here that sends the app version, placed between the token and the company id.
struct RefDeleteSerialNumberRequestModel : DeleteSerialNumberRequestModel
{
    FormMap getMapData() const
    {
        return FormBuilder(QStringLiteral("DeleteSerialNumberRequestModel   "))
            .add(kOption, option)
            .session(session, {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::AppVersion, K::CompanyId})
            .required(kSerialNumberId, serialNumberId)
            .session(session, {K::UnitId})
            .build();
    }
};

// belongs_to is a fixed "1" that the caller cannot set, and it goes before the name.
struct RefSaveSerialNumberRequestModel : SaveSerialNumberRequestModel
{
    FormMap getMapData() const
    {
        return FormBuilder(QStringLiteral("SaveSerialNumberRequestModel   "))
            .add(kOption, option)
            .session(session, {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::CompanyId})
            .add(kBelongsTo, QStringLiteral("1"))
            .required(kName, name)
            .session(session, {K::UnitId})
            .build();
    }
};

// Not the save form with an id added: the session fields come before the option, the token
// precedes the user, and the name precedes belongs_to.
struct RefEditSerialNumberRequestModel : EditSerialNumberRequestModel
{
    FormMap getMapData() const
    {
        return FormBuilder(QStringLiteral("EditSerialNumberRequestModel   "))
            .session(session, {K::DeviceType, K::DeviceId, K::SessionToken, K::UserId})
            .add(kOption, option)
            .session(session, {K::CompanyId})
            .required(kName, name)
            .add(kBelongsTo, QStringLiteral("1"))
            .required(kSerialNumberId, serialNumberId)
            .session(session, {K::UnitId})
            .build();
    }
};

} // namespace

class tst_BookMasterForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Builds the table only; no form is compared yet. The using declaration is needed because this
    // class has a slot called sameForms, which an unqualified call would otherwise find first.
    void sameForms_data()
    {
        using testsupport::sameForms;
        QTest::addColumn<testsupport::FormCheck>("check");
        // One session serves all rows, so the rows differ only in their model's own fields.
        const core::Session s = testsupport::distinctSession();
        using PL = GetPartyListingRequestModel;
        // The braces fill the members in declaration order and leave out option, which keeps the
        // model's default. The second argument lists text members as pointers, option included;
        // the page, an int, cannot be among them. A new text member should be added both to the
        // braces and to this list.
        QTest::newRow("getPartyListing") << sameForms<RefGetPartyListingRequestModel>(
            PL{s, 4, "srch", "bm", "fl"}, {&PL::searchText, &PL::bookMasterId, &PL::isFlag, &PL::option});
        using AP = AddPartyRequestModel;
        // The short values all differ from one another, so two fields swapped in the form cannot
        // go unnoticed.
        QTest::newRow("addParty") << sameForms<RefAddPartyRequestModel>(
            AP{s, "nm", "mob", "1", "bm", "fl"},
            {&AP::name, &AP::mobile, &AP::recordType, &AP::bookMasterId, &AP::isFlag, &AP::option});
        using GU = GetAmountUnitsRequestModel;
        QTest::newRow("getAmountUnits") << sameForms<RefGetAmountUnitsRequestModel>(
            GU{s, "pk", "srch", "bm"}, {&GU::pushKey, &GU::searchText, &GU::bookMasterId, &GU::option});
        using AU = AddAmountUnitRequestModel;
        QTest::newRow("addUnit") << sameForms<RefAddAmountUnitRequestModel>(
            AU{s, "pk", "nm", "bm"}, {&AU::pushKey, &AU::name, &AU::bookMasterId, &AU::option});
        using GC = GetCategoryListingRequestModel;
        QTest::newRow("getCategoryListing") << sameForms<RefGetCategoryListingRequestModel>(
            GC{s, 2, "srch", "1", "bm"}, {&GC::searchText, &GC::report, &GC::bookMasterId, &GC::option});
        using AC = AddCategoryRequestModel;
        QTest::newRow("addCategory") << sameForms<RefAddCategoryRequestModel>(
            AC{s, "nm", "bm"}, {&AC::name, &AC::bookMasterId, &AC::option});
        using GP = GetPaymentModesListingRequestModel;
        QTest::newRow("getPaymentModesListing") << sameForms<RefGetPaymentModesListingRequestModel>(
            GP{s, 5, "srch", "1", "bm"}, {&GP::searchText, &GP::report, &GP::bookMasterId, &GP::option});
        using AM = AddPaymentModeRequestModel;
        QTest::newRow("addPaymentMode") << sameForms<RefAddPaymentModeRequestModel>(
            AM{s, "nm", "bm"}, {&AM::name, &AM::bookMasterId, &AM::option});
        // The model has nothing to fill but its session, so option is the one member listed.
        QTest::newRow("getSerialNumbers") << sameForms<RefGetSerialNumberRequestModel>(
            GetSerialNumberRequestModel{s}, {&GetSerialNumberRequestModel::option});
        using DS = DeleteSerialNumberRequestModel;
        QTest::newRow("deleteSerialNumber")
            << sameForms<RefDeleteSerialNumberRequestModel>(DS{s, "sn"}, {&DS::serialNumberId, &DS::option});
        using SS = SaveSerialNumberRequestModel;
        QTest::newRow("saveSerialNumber")
            << sameForms<RefSaveSerialNumberRequestModel>(SS{s, "nm"}, {&SS::name, &SS::option});
        using ES = EditSerialNumberRequestModel;
        QTest::newRow("editSerialNumber") << sameForms<RefEditSerialNumberRequestModel>(
            ES{s, "nm", "sn"}, {&ES::name, &ES::serialNumberId, &ES::option});
    }
    // Runs once for each row, so a mismatch is reported under the name of its request.
    void sameForms()
    {
        QFETCH(testsupport::FormCheck, check);
        // An empty text means that the forms agree; otherwise the text becomes the failure
        // message.
        const QString difference = check();
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

// Building forms needs no widgets, so this main runs without a GUI application and the test needs
// no display.
QTEST_GUILESS_MAIN(tst_BookMasterForms)
#include "tst_BookMasterForms.moc"

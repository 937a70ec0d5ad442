/*
 * Checks each help request model against a reference struct that derives from it and spells out
 * the expected form by hand. The data function pairs a filled model with its reference through
 * testsupport::sameForms, which yields a check that can be called later; the test function runs
 * that check and fails with the difference it reports. The references share no form code with the
 * models beyond buildForm and the key constants, so a change to a model's form needs the same
 * change here.
 */
#include "help/HelpModels.h"
#include "support/FormCompare.h"

#include "core/api/FormKeys.h"

#include <QtTest>

using namespace help;
using core::buildForm;
using core::FormMap;
using namespace core::formKeys;

// Every help form against the same form listed field by field for the builder: the same keys,
// order, values, refusals and console print, with each session and own field emptied in turn.
namespace {

// Shared by the details and vote references, which treat an empty value differently.
const QString kSupportId = QStringLiteral("supportId");

// Deriving from the model gives the reference the same session and fields, while its own
// getMapData() hides the inherited one. The order of the entries below is part of what is
// compared, so it must not be tidied up.
struct RefGetHelpAndSupportListingRequestModel : GetHelpAndSupportListingRequestModel
{
    FormMap getMapData() const
    {
        const core::Session &s = session;
        return buildForm(QStringLiteral("GetHelpAndSupportListingRequestModel"),
                         {{kOption, QStringLiteral("getHelpAndSupportsListing")},
                          {kUserId, s.userId},
                          {kDeviceType, s.deviceType},
                          {kDeviceId, s.deviceId},
                          {kSessionToken, s.sessionToken},
                          {kCompanyId, s.companyId},
                          {QStringLiteral("category_id"), categoryId},
                          {kUnitId, s.unitId}});
    }
};

struct RefGetHelpAndSupportDetailsRequestModel : GetHelpAndSupportDetailsRequestModel
{
    FormMap getMapData() const
    {
        const core::Session &s = session;
        // The `false` after supportId lets the value be empty: the key is still sent and the form
        // is not refused. The entries without it are refused when empty, as supportId itself is in
        // the vote form.
        return buildForm(QStringLiteral("GetHelpAndSupportDetailsRequestModel"),
                         {{kOption, QStringLiteral("getHelpAndSupportsDetails")},
                          {kUserId, s.userId},
                          {kDeviceType, s.deviceType},
                          {kDeviceId, s.deviceId},
                          {kSessionToken, s.sessionToken},
                          {kCompanyId, s.companyId},
                          {kSupportId, supportId, false},
                          {kUnitId, s.unitId}});
    }
};

// One struct covers both votes, because the model has a single class with a `like` flag.
struct RefSupportVoteRequestModel : SupportVoteRequestModel
{
    FormMap getMapData() const
    {
        const core::Session &s = session;
        // The flag picks the form's name and its option together: with `like` true they are
        // LikeSupportDetailsRequestModel and likeSupportDetails. The keys are the same for both
        // votes, with the session token straight after the option, unlike the listing forms.
        return buildForm(
            like ? QStringLiteral("LikeSupportDetailsRequestModel")
                 : QStringLiteral("UnlikeSupportDetailsRequestModel"),
            {{kOption, like ? QStringLiteral("likeSupportDetails") : QStringLiteral("unlikeSupportDetails")},
             {kSessionToken, s.sessionToken},
             {kDeviceType, s.deviceType},
             {kDeviceId, s.deviceId},
             {kUserId, s.userId},
             {kCompanyId, s.companyId},
             {kSupportId, supportId},
             {kUnitId, s.unitId}});
    }
};

// This form has no field of its own; everything but the option comes from the session.
struct RefGetHelpAndSupportVideoListingRequestModel : GetHelpAndSupportVideoListingRequestModel
{
    FormMap getMapData() const
    {
        const core::Session &s = session;
        return buildForm(QStringLiteral("GetHelpAndSupportVideoListingRequestModel"),
                         {{kOption, QStringLiteral("getHelpAndSupportsListingVideos")},
                          {kUserId, s.userId},
                          {kDeviceType, s.deviceType},
                          {kDeviceId, s.deviceId},
                          {kSessionToken, s.sessionToken},
                          {kCompanyId, s.companyId},
                          {kUnitId, s.unitId}});
    }
};

struct RefCreateSupportRequestModel : CreateSupportRequestModel
{
    FormMap getMapData() const
    {
        const core::Session &s = session;
        // The device keys come before the option here. Only `details` may be empty, so a ticket
        // can be raised with a subject alone.
        return buildForm(QStringLiteral("CreateSupportRequestModel"),
                         {{kDeviceType, s.deviceType},
                          {kDeviceId, s.deviceId},
                          {kOption, QStringLiteral("createSupport")},
                          {kUserId, s.userId},
                          {kSessionToken, s.sessionToken},
                          {QStringLiteral("subject"), subject},
                          {QStringLiteral("details"), details, false},
                          {kCompanyId, s.companyId},
                          {kUnitId, s.unitId}});
    }
};

// Carries only the text fields of the upload; the picture itself is not part of this form.
struct RefUploadSupportTicketMediaRequestModel : UploadSupportTicketMediaRequestModel
{
    FormMap getMapData() const
    {
        const core::Session &s = session;
        return buildForm(QStringLiteral("UploadSupportTicketMediaRequestModel"),
                         {{kDeviceType, s.deviceType},
                          {kDeviceId, s.deviceId},
                          {kSessionToken, s.sessionToken},
                          {kUserId, s.userId},
                          {kOption, QStringLiteral("uploadSupportTicketMedia")},
                          {QStringLiteral("ticketId"), ticketId},
                          {kCompanyId, s.companyId},
                          {kUnitId, s.unitId}});
    }
};

} // namespace

class tst_HelpForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameForms_data()
    {
        using testsupport::sameForms;
        QTest::addColumn<testsupport::FormCheck>("check");
        // Two swapped session fields can be noticed only if their values differ, so the session
        // used here matters to every row.
        const core::Session s = testsupport::distinctSession();
        using L = GetHelpAndSupportListingRequestModel;
        // The filled model is the starting point, and the member pointers name the model's own
        // fields to be emptied in turn. A new field in a model has to be added to this list as
        // well, or its empty case goes untested.
        QTest::newRow("getHelpAndSupportsListing")
            << sameForms<RefGetHelpAndSupportListingRequestModel>(L{s, "cat"}, {&L::categoryId});
        using D = GetHelpAndSupportDetailsRequestModel;
        QTest::newRow("getHelpAndSupportsDetails")
            << sameForms<RefGetHelpAndSupportDetailsRequestModel>(D{s, "sup"}, {&D::supportId});
        using V = SupportVoteRequestModel;
        // The two vote rows differ only in the flag, so both branches of the name and the option
        // are compared.
        QTest::newRow("likeSupportDetails")
            << sameForms<RefSupportVoteRequestModel>(V{s, "sup", true}, {&V::supportId});
        QTest::newRow("unlikeSupportDetails")
            << sameForms<RefSupportVoteRequestModel>(V{s, "sup", false}, {&V::supportId});
        // No member list, as there is only the session to empty.
        QTest::newRow("getHelpAndSupportsListingVideos")
            << sameForms<RefGetHelpAndSupportVideoListingRequestModel>(GetHelpAndSupportVideoListingRequestModel{s});
        using C = CreateSupportRequestModel;
        // Both fields are listed although they behave differently: an empty subject is refused,
        // while empty details are sent.
        QTest::newRow("createSupport") << sameForms<RefCreateSupportRequestModel>(C{s, "subj", "det"},
                                                                                  {&C::subject, &C::details});
        using U = UploadSupportTicketMediaRequestModel;
        QTest::newRow("uploadSupportTicketMedia")
            << sameForms<RefUploadSupportTicketMediaRequestModel>(U{s, "tic"}, {&U::ticketId});
    }
    void sameForms()
    {
        QFETCH(testsupport::FormCheck, check);
        // The comparison runs here and not while the rows are built, so a mismatch is reported
        // under its own row. An empty text means the forms agree.
        const QString difference = check();
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

QTEST_GUILESS_MAIN(tst_HelpForms)
#include "tst_HelpForms.moc"

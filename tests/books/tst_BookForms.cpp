/*
 * Checks the book request models by building each form twice, once through the model and once
 * through a hand-written builder chain, and reporting any difference. Each Ref struct derives from
 * the model it checks, so it reads the same inherited fields, but its own getMapData spells out
 * the expected sequence of builder calls. The data slot pairs a filled model with its Ref type and
 * a list of fields, and stores the resulting check as a test row; the test slot then runs that
 * check and fails with the text it returns. Since key order is compared, the order of calls in a
 * chain is part of the expectation.
 */
#include "books/BookModels.h"
#include "support/FormCompare.h"

#include "core/api/FormKeys.h"

#include <QtTest>

using namespace books;
using core::FormBuilder;
using core::FormMap;
using K = core::SessionKey;
using namespace core::formKeys;

// Every book form against the same form built field by field with the builder, session field by
// session field: the same keys, order, values, refusals and console print.
namespace {

// Adds the option and the four session fields that open each form here. It returns the form it was
// given, so the caller goes on chaining on its own local builder. The parameter is a non-const
// reference, so a temporary builder cannot be passed, which is why each caller names one first.
FormBuilder &head(FormBuilder &form, const QString &option, const core::Session &s)
{
    return form.add(kOption, option).session(s, {K::UserId, K::DeviceType, K::DeviceId, K::SessionToken});
}

// Adds the run of fields shared by the create and edit entry forms, from the option down to
// party_id. The callers append what differs, so a key added here lands in both forms, ahead of
// their book, tag and unit keys.
FormBuilder &entryFields(FormBuilder &form, const QString &option, const core::Session &s, const BookEntryValues &v)
{
    // Amount and remarks are trimmed before the builder sees them, so " 100 " goes in as "100",
    // and an amount of blanks reaches required() as an empty string. Datetime is passed on
    // untouched.
    return head(form, option, s)
        .session(s, {K::CompanyId})
        .required(QStringLiteral("datetime"), v.datetime)
        .required(QStringLiteral("amount"), v.amount.trimmed())
        .add(QStringLiteral("party_type"), v.partyType)
        .add(QStringLiteral("remarks"), v.remarks.trimmed())
        .add(QStringLiteral("category_id"), v.categoryId)
        .add(QStringLiteral("payment_mode"), v.paymentMode)
        .add(QStringLiteral("entry_type"), v.entryType)
        .add(QStringLiteral("party_id"), v.partyId);
}

struct RefGetBookListingRequestModel : GetBookListingRequestModel
{
    // The company id goes in through add() with the session's value, not through session() as in
    // the delete form below. Refusals are compared too, so don't swap one kind of call for the
    // other just because the key and value look the same.
    FormMap getMapData() const
    {
        // The two trailing spaces belong to the name given to the builder. No other form here has
        // them, so tidying them away would change the expected name.
        FormBuilder form(QStringLiteral("GetBookListingRequestModel  "));
        // Page is a number in this model and is turned into text first, so page 3 is sent as "3"
        // and required() never gets an empty page.
        return head(form, option, session)
            .required(QStringLiteral("page"), QString::number(page))
            .required(QStringLiteral("privacy"), privacy)
            .add(kCompanyId, session.companyId)
            .add(QStringLiteral("searchText"), searchText)
            .session(session, {K::UnitId})
            .build();
    }
};

struct RefDeleteMasterBookRequestModel : DeleteMasterBookRequestModel
{
    FormMap getMapData() const
    {
        FormBuilder form(QStringLiteral("DeleteMasterBookRequestModel"));
        return head(form, option, session)
            .required(QStringLiteral("bookMasterId"), bookMasterId)
            .session(session, {K::CompanyId, K::UnitId})
            .build();
    }
};

struct RefAddNewBookMasterRequestModel : AddNewBookMasterRequestModel
{
    FormMap getMapData() const
    {
        FormBuilder form(QStringLiteral("AddNewBookMasterRequestModel"));
        // CompanyId sits between name and privacy, and UnitId comes last. That is why the session
        // fields are added in separate calls: merging them would move a key. The flag is written
        // as "1" or "0", so false still sends a value.
        return head(form, option, session)
            .required(QStringLiteral("name"), name.trimmed())
            .session(session, {K::CompanyId})
            .required(QStringLiteral("privacy"), privacy)
            .add(QStringLiteral("show_on_home"), showOnHome ? QStringLiteral("1") : QStringLiteral("0"))
            .session(session, {K::UnitId})
            .build();
    }
};

struct RefUpdateNewBookRequestModel : UpdateNewBookRequestModel
{
    FormMap getMapData() const
    {
        FormBuilder form(QStringLiteral("UpdateNewBookRequestModel"));
        // Same layout as the add form, except that bookMasterId stands where privacy was; privacy
        // is not sent on an update.
        return head(form, option, session)
            .required(QStringLiteral("name"), name.trimmed())
            .session(session, {K::CompanyId})
            .required(QStringLiteral("bookMasterId"), bookMasterId)
            .add(QStringLiteral("show_on_home"), showOnHome ? QStringLiteral("1") : QStringLiteral("0"))
            .session(session, {K::UnitId})
            .build();
    }
};

struct RefGetAllBookingEntriesRequestModel : GetAllBookingEntriesRequestModel
{
    FormMap getMapData() const
    {
        FormBuilder form(QStringLiteral("GetAllBookingEntriesRequestModel"));
        // Only the head is followed by plain add() calls here, with no required() among them. Page
        // is already text in this model, so it needs no conversion, unlike in the listing form.
        return head(form, option, session)
            .add(kCompanyId, session.companyId)
            .add(QStringLiteral("page"), page)
            .add(QStringLiteral("searchText"), searchText)
            .add(QStringLiteral("bookMasterId"), bookMasterId)
            .add(QStringLiteral("jsonFilters"), jsonFilters)
            .session(session, {K::UnitId})
            .build();
    }
};

struct RefDeleteBookEntryRequestModel : DeleteBookEntryRequestModel
{
    FormMap getMapData() const
    {
        FormBuilder form(QStringLiteral("DeleteBookEntryRequestModel"));
        return head(form, option, session)
            .required(QStringLiteral("bookId"), bookId)
            .session(session, {K::CompanyId, K::UnitId})
            .build();
    }
};

struct RefBookEntryRequestModel : BookEntryRequestModel
{
    FormMap getMapData() const
    {
        FormBuilder form(QStringLiteral("BookEntryRequestModel"));
        // The tag_id key is sent with an empty value whatever values.tagId holds, while the edit
        // form sends the real tag. values.bookId is not sent at all.
        return entryFields(form, option, session, values)
            .add(QStringLiteral("bookMasterId"), values.bookMasterId)
            .add(QStringLiteral("tag_id"), QString())
            .add(kUnitId, values.unitId)
            .build();
    }
};

struct RefEditBookEntryRequestModel : EditBookEntryRequestModel
{
    FormMap getMapData() const
    {
        FormBuilder form(QStringLiteral("EditBookEntryRequestModel"));
        // The bookId goes in before bookMasterId, directly after the shared entry fields, and
        // tag_id carries the tag from the values.
        return entryFields(form, option, session, values)
            .add(QStringLiteral("bookId"), values.bookId)
            .add(QStringLiteral("bookMasterId"), values.bookMasterId)
            .add(QStringLiteral("tag_id"), values.tagId)
            .add(kUnitId, values.unitId)
            .build();
    }
};

struct RefGetDefaultPaymentModeRequestModel : GetDefaultPaymentModeRequestModel
{
    FormMap getMapData() const
    {
        FormBuilder form(QStringLiteral("GetDefaultPaymentModeRequestModel"));
        return head(form, option, session).session(session, {K::CompanyId, K::UnitId}).build();
    }
};

struct RefGetBookmarkRemarksRequestModel : GetBookmarkRemarksRequestModel
{
    FormMap getMapData() const
    {
        FormBuilder form(QStringLiteral("GetBookmarkRemarksRequestModel"));
        // The key is spelled book_master_id here, while the other forms use bookMasterId. The two
        // spellings are not interchangeable, as keys are compared.
        return head(form, option, session)
            .session(session, {K::CompanyId})
            .required(QStringLiteral("book_master_id"), bookMasterId)
            .session(session, {K::UnitId})
            .build();
    }
};

struct RefEditHistoryRequestModel : EditHistoryRequestModel
{
    FormMap getMapData() const
    {
        FormBuilder form(QStringLiteral("EditHistoryRequestModel"));
        return head(form, option, session)
            .session(session, {K::CompanyId})
            .required(QStringLiteral("bookId"), bookId)
            .session(session, {K::UnitId})
            .build();
    }
};

} // namespace

// Qt Test calls sameForms_data once to fill the table, then sameForms once for each row. The two
// are tied together by name, so renaming one means renaming the other.
class tst_BookForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The using declaration in this body is needed because the class has a slot also called
    // sameForms. Without it, the unqualified name would find that slot instead of the helper
    // template.
    void sameForms_data()
    {
        using testsupport::sameForms;
        // The column name and type must match the QFETCH in sameForms, which looks the column up
        // by the name of its variable.
        QTest::addColumn<testsupport::FormCheck>("check");
        const core::Session s = testsupport::distinctSession();
        using E = BookEntryValues;
        // Filled by position, so the order must follow the member order of BookEntryValues. Nearly
        // every text is different, so a value sent under the wrong key shows up, and the padded "
        // 100 " and " rem " make a missing trim visible.
        const E v{"2024-03-05 10:20:30",
                  " 100 ",
                  "pt",
                  " rem ",
                  "cat",
                  "pm",
                  "et",
                  "party",
                  "book",
                  "master",
                  "tag",
                  "amtUnit"};
        // The explicit template argument picks the Ref type, and the braces after the model list
        // pointers to its text fields. The numeric page is left out of that list. A text field
        // added to a model should be added to its row as well.
        QTest::newRow("getBooksListing") << sameForms<RefGetBookListingRequestModel>(
            GetBookListingRequestModel{s, 3, "srch", "prv"},
            {&GetBookListingRequestModel::searchText, &GetBookListingRequestModel::privacy,
             &GetBookListingRequestModel::option});
        QTest::newRow("deleteBookMaster") << sameForms<RefDeleteMasterBookRequestModel>(
            DeleteMasterBookRequestModel{s, "bm"},
            {&DeleteMasterBookRequestModel::bookMasterId, &DeleteMasterBookRequestModel::option});
        // The padded name exercises the trim, giving "Cash". This row sets the flag to true and
        // expects "1"; the update row below uses false and expects "0".
        QTest::newRow("addNewBookMaster") << sameForms<RefAddNewBookMasterRequestModel>(
            AddNewBookMasterRequestModel{s, " Cash ", "prv", true},
            {&AddNewBookMasterRequestModel::name, &AddNewBookMasterRequestModel::privacy,
             &AddNewBookMasterRequestModel::option});
        QTest::newRow("updateBookMaster") << sameForms<RefUpdateNewBookRequestModel>(
            UpdateNewBookRequestModel{s, " Cash ", "bm", false},
            {&UpdateNewBookRequestModel::name, &UpdateNewBookRequestModel::bookMasterId,
             &UpdateNewBookRequestModel::option});
        QTest::newRow("getAllBooksData") << sameForms<RefGetAllBookingEntriesRequestModel>(
            GetAllBookingEntriesRequestModel{s, "pg", "srch", "bm", "jf"},
            {&GetAllBookingEntriesRequestModel::page, &GetAllBookingEntriesRequestModel::searchText,
             &GetAllBookingEntriesRequestModel::bookMasterId, &GetAllBookingEntriesRequestModel::jsonFilters,
             &GetAllBookingEntriesRequestModel::option});
        QTest::newRow("deleteBookEntry") << sameForms<RefDeleteBookEntryRequestModel>(
            DeleteBookEntryRequestModel{s, "bk"},
            {&DeleteBookEntryRequestModel::bookId, &DeleteBookEntryRequestModel::option});
        using B = BookEntryRequestModel;
        // The entry fields live inside the nested values member, so each is given as a pair: the
        // pointer to values, then the pointer to the field within it. The option sits on the model
        // itself and needs a single pointer. The tagId is listed although the form sends an empty
        // tag_id, and bookId is not listed.
        QTest::newRow("bookEntry") << sameForms<RefBookEntryRequestModel>(B{s, v},
                                                                          {{&B::values, &E::datetime},
                                                                           {&B::values, &E::amount},
                                                                           {&B::values, &E::partyType},
                                                                           {&B::values, &E::remarks},
                                                                           {&B::values, &E::categoryId},
                                                                           {&B::values, &E::paymentMode},
                                                                           {&B::values, &E::entryType},
                                                                           {&B::values, &E::partyId},
                                                                           {&B::values, &E::bookMasterId},
                                                                           {&B::values, &E::tagId},
                                                                           {&B::values, &E::unitId},
                                                                           &B::option});
        using EB = EditBookEntryRequestModel;
        // Unlike the create row, this list includes bookId, which the edit form sends.
        QTest::newRow("editBookEntry") << sameForms<RefEditBookEntryRequestModel>(EB{s, v},
                                                                                  {{&EB::values, &E::datetime},
                                                                                   {&EB::values, &E::amount},
                                                                                   {&EB::values, &E::partyType},
                                                                                   {&EB::values, &E::remarks},
                                                                                   {&EB::values, &E::categoryId},
                                                                                   {&EB::values, &E::paymentMode},
                                                                                   {&EB::values, &E::entryType},
                                                                                   {&EB::values, &E::partyId},
                                                                                   {&EB::values, &E::bookId},
                                                                                   {&EB::values, &E::bookMasterId},
                                                                                   {&EB::values, &E::tagId},
                                                                                   {&EB::values, &E::unitId},
                                                                                   &EB::option});
        QTest::newRow("getDefaultPaymentModes") << sameForms<RefGetDefaultPaymentModeRequestModel>(
            GetDefaultPaymentModeRequestModel{s}, {&GetDefaultPaymentModeRequestModel::option});
        QTest::newRow("getBookRemarkHistory") << sameForms<RefGetBookmarkRemarksRequestModel>(
            GetBookmarkRemarksRequestModel{s, "bm"},
            {&GetBookmarkRemarksRequestModel::bookMasterId, &GetBookmarkRemarksRequestModel::option});
        QTest::newRow("getBookEntryEditHistory") << sameForms<RefEditHistoryRequestModel>(
            EditHistoryRequestModel{s, "bk"}, {&EditHistoryRequestModel::bookId, &EditHistoryRequestModel::option});
    }
    void sameForms()
    {
        QFETCH(testsupport::FormCheck, check);
        // An empty string means the two forms agree; otherwise the text describes the difference
        // and becomes the failure message. It is kept in a local so that the check runs once for
        // both the test and the message.
        const QString difference = check();
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

// Supplies a main() with a QCoreApplication, so the test runs without a display. The moc include
// after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_BookForms)
#include "tst_BookForms.moc"

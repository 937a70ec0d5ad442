/*
 * Builds forms from the request models of many areas and checks two things of each: the option it
 * carries and whether core::road::isSave counts it as a save. The data slot makes the finished
 * forms, mostly from one shared session, and stores them next to the expected answers. The test
 * slot then asks isSave twice for each form, with a save gate and without one. Nothing is sent;
 * only the forms are examined.
 */
#include "account/AccountModels.h"
#include "account/SettingsModels.h"
#include "account/UnitModels.h"
#include "beamStock/BeamStockModels.h"
#include "core/api/Road.h"
#include "efficiency/EfficiencyModels.h"
#include "formula/FormulaListingModels.h"
#include "jobCards/JobCardModels.h"
#include "labour/AttendanceModels.h"
#include "labour/ExpenseReportModels.h"
#include "labour/PaymentModels.h"
#include "masters/MasterModels.h"
#include "rapier/RapierModels.h"
#include "reports/ReportModels.h"
#include "users/UserModels.h"

#include <QtTest>

using core::FormMap;

// Lets a FormMap travel through the QVariant-style storage of test data, which addColumn and
// QFETCH below rely on. The macro has to stand outside any namespace and before the first use of
// the type as a column.
Q_DECLARE_METATYPE(core::FormMap)

namespace {

// The values are placed by position, so they follow the order in which core::Session declares its
// fields. Reordering those fields would shift the values without a compile error, as they are all
// strings.
core::Session session()
{
    return {"1", "device-1", "7", "token-7", "2.0", "c1", "u1"};
}

// One filled set serves all the report stems, so the rows made from it differ only by the stem
// handed to reports::pdfForm.
reports::PdfValues pdfValues()
{
    reports::PdfValues v;
    v.session = session();
    v.jsonFilters = "[]";
    v.reportType = "1";
    v.bhiranStatus = "0";
    v.bookMasterId = "3";
    v.recordType = "1";
    v.paymentMonth = "2024-05";
    v.paymentYear = "2024";
    v.labourId = "4";
    v.labours = "[4]";
    return v;
}

} // namespace

// What each operation sent behind a save gate, or made for download, is: a save, whose time-out
// says that the entry may have been saved, or a read, whose time-out is an ordinary failure. The
// request model declares it; the option's name does not decide.
class tst_RequestKinds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs this slot with the test by the _data suffix and runs the test once for each
    // row. A row streams its form, its option and its save flag in the order of the columns. The
    // forms are built here, so a change in a request model shows up in the rows without an edit to
    // the test body.
    void operationIsAReadOrASave_data()
    {
        QTest::addColumn<FormMap>("form");
        QTest::addColumn<QString>("option"); // as sent; empty: none is sent
        QTest::addColumn<bool>("save");
        const core::Session s = session();

        // Files made for download.
        QTest::newRow("receipt") << labour::GenerateReceiptPdfRequestModel{s, "9"}.getMapData()
                                 << "generatePaymentReceipt" << false;
        QTest::newRow("labour report") << labour::GenerateLabourReportPdfRequestModel{s, "4"}.getMapData()
                                       << "generateLabourReportPDF" << false;
        QTest::newRow("rapier PDF") << rapier::GenerateRapierPdfRequestModel{s, "5"}.getMapData() << "generateRapierPDF"
                                    << false;
        // The formula forms come from one function that picks the option by kind: the same session
        // and id "5" must give three different options in this row and the next two.
        QTest::newRow("warping formula PDF")
            << formula::pdfForm(formula::FormulaKind::Warping, s, "5") << "generateWarpingPDF" << false;
        QTest::newRow("general formula PDF")
            << formula::pdfForm(formula::FormulaKind::General, s, "5") << "generateGeneralMachineFomulaPDF" << false;
        QTest::newRow("multiple yarn formula PDF")
            << formula::pdfForm(formula::FormulaKind::Multiple, s, "5") << "generateMultipleYarnMachinePDF" << false;
        QTest::newRow("job card PDF") << jobCards::GenerateJobCardPdfRequestModel{s, "5"}.getMapData()
                                      << "generateJobCard" << false;
        // Pairs each stem with the option its form must carry. A new stem needs an entry here to
        // be covered, since the loop below walks this array and not the enum.
        const std::pair<reports::PdfStem, const char *> stems[] = {
            {reports::PdfStem::GreyStock, "generateGreyStockPDF"},
            {reports::PdfStem::LabourPaymentsHistory, "generateLabourPaymentsHistoryPDF"},
            {reports::PdfStem::PaymentsHistory, "generatePaymentsHistoryPDF"},
            {reports::PdfStem::Payments, "generatePaymentsPDF"},
            {reports::PdfStem::BeamStock, "generateBeamStockPDF"},
            {reports::PdfStem::YarnStock, "generateYarnStockPDF"},
            {reports::PdfStem::BookEntries, "getAllBooksDataPDF"},
            {reports::PdfStem::Efficiency, "generateEfficiencyPDF"},
            {reports::PdfStem::BeamLoad, "generateBeamLoadPDF"},
        };
        // The option becomes part of the row's name, for example "report generateBeamLoadPDF",
        // which keeps the names distinct and tells which stem failed.
        for (const auto &[stem, option] : stems)
            QTest::addRow("report %s", option) << reports::pdfForm(stem, pdfValues()) << option << false;

        // A code sent, and the steps of signing in and up: no list to look at.
        QTest::newRow("transfer code") << users::TransferOTPRequestModel{s, "9876543210"}.getMapData()
                                       << "transferUserOTP" << false;
        QTest::newRow("sign-in")
            << account::LoginRequestModel{"1", "device-1", "2.0", "9876543210", "login", "0"}.getMapData() << "login"
            << false;
        QTest::newRow("one-time password")
            << account::ValidateOTPRequestModel{"validateOTP", "1", "device-1", "2.0", "7", "token-7", "0", "4821"}
                   .getMapData()
            << "validateOTP" << false;
        // The same model and values as the row above, with only the option changed; both must
        // count as reads.
        QTest::newRow("sign-up's one-time password")
            << account::ValidateOTPRequestModel{"validateOTPSignUp", "1", "device-1", "2.0", "7",
                                                "token-7",           "0", "4821"}
                   .getMapData()
            << "validateOTPSignUp" << false;
        QTest::newRow("new code")
            << account::ResendOTPRequestModel{"resendOTP", "token-7", "1", "device-1", "7", "2.0"}.getMapData()
            << "resendOTP" << false;
        // The one row whose form carries no option, so the read has to be recognised without a
        // name to go by.
        QTest::newRow("sign-up")
            << account::SignUpRequestModel{"1", "device-1", "2.0", "", "", "9876543210", "Asha", "Rao"}.getMapData()
            << "" << false;
        // The option speaks of an update, yet a read is expected: a rule that went by the wording
        // of options would fail here.
        QTest::newRow("update information") << account::UpdateInformationRequestModel{"updateUserLoginData",
                                                                                      "1",
                                                                                      "123",
                                                                                      "7",
                                                                                      "token-7",
                                                                                      "2.0",
                                                                                      "c1",
                                                                                      "Asha",
                                                                                      "Rao",
                                                                                      "u1"}
                                                   .getMapData()
                                            << "updateUserLoginData" << false;
        // Goes out with the same option as the "added unit" row below but is expected to be a
        // read. Apart from the unit's name, the two differ only in the value after "6": "1" here,
        // "0" there. The option alone therefore cannot settle the kind.
        QTest::newRow("first unit") << account::SaveUnitsRequestModel{s, "Unit A", "6", "1", "saveUnit"}.getMapData()
                                    << "saveUnit" << false;

        // Saves: what they send may have been recorded.
        QTest::newRow("added unit") << account::SaveUnitsRequestModel{s, "Unit B", "6", "0", "saveUnit"}.getMapData()
                                    << "saveUnit" << true;
        QTest::newRow("unit change") << account::ChangeUnitRequestModel{s, "0", "u2", "changeUnit"}.getMapData()
                                     << "changeUnit" << true;
        QTest::newRow("settings") << account::UpdateSettingsRequestModel{s, "updateSettings", "1"}.getMapData()
                                  << "updateSettings" << true;
        // Compare the "transfer code" row: sending the code is a read, while this step, which
        // hands in the code with the member's details, is a save.
        QTest::newRow("member transfer")
            << users::ValidateAndTransferOTPRequestModel{s, "9876543210", "4821", "Asha", "Rao", "3"}.getMapData()
            << "validateOTPAndTransfer" << true;
        QTest::newRow("role") << users::CreateRoleRequestModel{s, "Checker"}.getMapData() << "createRole" << true;
        QTest::newRow("role rights") << users::UpdateRolesPermissionsRequestModel{s, "3", "[]"}.getMapData()
                                     << "updateRolesPermissions" << true;
        QTest::newRow("attendance") << labour::MarkAttendanceRequestModel{s, "[]"}.getMapData() << "markAttendance"
                                    << true;
        QTest::newRow("efficiency removed")
            << efficiency::DeleteEfficiencyRequestModel{s, "8"}.getMapData() << "deleteEfficiency" << true;
        QTest::newRow("beam load") << beamStock::SaveBhidanRequestModel{s, "8", "[]"}.getMapData() << "saveBhidanData"
                                   << true;
        // Removals next to the PDFs of the same records.
        QTest::newRow("rapier removed") << rapier::DeleteRapierRequestModel{s, "5"}.getMap() << "deleteRapier" << true;
        // Same kind, session and id as the "warping formula PDF" row, but built by deleteForm, so
        // the two rows show that removal and download are told apart.
        QTest::newRow("warping formula removed")
            << formula::deleteForm(formula::FormulaKind::Warping, s, "5") << "deleteWarpingFormula" << true;
        QTest::newRow("code series")
            << masters::GetUpdateCodeSeriesRequestModel{s, "12", "RC", "", "2", "1"}.getMapData() << "updateCodeSeries"
            << true;
    }
    void operationIsAReadOrASave()
    {
        QFETCH(FormMap, form);
        QFETCH(QString, option);
        QFETCH(bool, save);
        // Checked first, so that a form refused while it was being built fails with its own reason
        // rather than with a puzzling mismatch below.
        QVERIFY2(form.ok(), qPrintable(form.refusal()));
        // The match is exact, letter for letter. For the sign-up row the expected text is empty,
        // and QString treats null and empty as equal, so a missing key passes.
        QCOMPARE(form.value(QStringLiteral("option")), option);
        // A fresh gate for each row, so no state carries over from one form to the next.
        core::SaveGate gate;
        // The gate is needed for a true answer: the "role" form, for example, must give true here
        // and false in the check without a gate.
        QCOMPARE(core::road::isSave(form, &gate), save);
        // Without a gate nothing is a save.
        QVERIFY(!core::road::isSave(form, nullptr));
    }
};

QTEST_MAIN(tst_RequestKinds)
#include "tst_RequestKinds.moc"

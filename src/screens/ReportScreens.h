#pragma once

#include "screens/Screens.h"

// The report screen of every listing.
namespace screens {

// The list a report is of; text() is the kind its requests and filter json name ("" for a
// book's entries).
enum class ReportKind { Books, Stock, Beam, BeamLoad, Efficiency, Grey, Payments };
QString text(ReportKind kind);
// The beam load report's half: the beams under production ("1") or at bhiran ("2").
enum class BeamLoadType { None, UnderProduction, Bhiran };
QString text(BeamLoadType type);
// The payments report's tab: the active workers ("1") or the payment history ("2").
enum class PaymentsTab { None, ActiveWorkers, PaymentHistory };
QString text(PaymentsTab tab);

// The report's title and book (for a book's entries), its kind, and what that kind needs: the
// beam load type, the payments tab, the history's year ("yyyy") and the labour.
struct GenerateReportArgs
{
    QString title{};
    QString bookMasterId{};
    ReportKind kind = ReportKind::Books;
    BeamLoadType beamLoadType = BeamLoadType::None;
    PaymentsTab paymentsTab = PaymentsTab::None;
    QString historyDate{};
    QString labourId{};
};
inline constexpr core::Screen<GenerateReportArgs> GenerateReportActivity{"GenerateReportActivity"};

} // namespace screens

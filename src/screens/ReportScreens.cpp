#include "screens/ReportScreens.h"

namespace screens {

QString text(ReportKind kind)
{
    switch (kind) {
    case ReportKind::Stock:
        return QStringLiteral("stock");
    case ReportKind::Beam:
        return QStringLiteral("beam");
    case ReportKind::BeamLoad:
        return QStringLiteral("beam_load");
    case ReportKind::Efficiency:
        return QStringLiteral("efficiency");
    case ReportKind::Grey:
        return QStringLiteral("grey");
    case ReportKind::Payments:
        return QStringLiteral("payments");
    case ReportKind::Books:
        break;
    }
    return QString();
}

QString text(BeamLoadType type)
{
    switch (type) {
    case BeamLoadType::UnderProduction:
        return QStringLiteral("1");
    case BeamLoadType::Bhiran:
        return QStringLiteral("2");
    case BeamLoadType::None:
        break;
    }
    return QString();
}

QString text(PaymentsTab tab)
{
    switch (tab) {
    case PaymentsTab::ActiveWorkers:
        return QStringLiteral("1");
    case PaymentsTab::PaymentHistory:
        return QStringLiteral("2");
    case PaymentsTab::None:
        break;
    }
    return QString();
}

} // namespace screens

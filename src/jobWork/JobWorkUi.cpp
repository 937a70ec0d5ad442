#include "jobWork/JobWorkUi.h"

#include "core/text/DateText.h"
#include "core/ui/pages/TopBar.h"

#include <QFrame>

namespace jobWork::ui {

void receiptBand(QWidget *screen)
{
    core::ui::setBandLook(screen->findChild<QFrame *>(QStringLiteral("topBar")), 0.12);
}

QString dateTimeToSend(const QString &chosenDate, const QString &storedDateTime, const QDateTime &opened,
                       const QDateTime &now)
{
    static const QString kStamp = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    if (chosenDate.isEmpty())
        return opened.toString(kStamp);
    if (const auto stored = core::DateText::parseDateTime(storedDateTime);
        stored && core::DateText::toServiceText(stored->date()) == chosenDate)
        return stored->toString(kStamp);
    return chosenDate + u' ' + now.toString(QStringLiteral("HH:mm:ss"));
}

} // namespace jobWork::ui

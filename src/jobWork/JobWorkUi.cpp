/*
 * Builds the forms' shared one-line field, sets the band look on a screen's top bar and picks the
 * date-time text an entry is sent with.
 */
#include "jobWork/JobWorkUi.h"

#include "core/text/DateText.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/fields/ErrorField.h"
#include "core/ui/pages/TopBar.h"

#include <QFrame>
#include <QVBoxLayout>

namespace jobWork::ui {

core::ui::ErrorField *textField(QVBoxLayout *column, QWidget *parent, const QString &name, const QString &label,
                                const QString &hint, const QString &error, const QString &text, int maxLength)
{
    auto *f = new core::ui::ErrorField(name, label, hint, error, parent);
    f->setText(text);
    // The default of -1 sets no limit.
    if (maxLength > 0)
        core::LineEditFilter::setMaxLength(f->edit(), maxLength);
    column->addWidget(f);
    return f;
}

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
    // Comparing dates in the service's text form keeps the stored time: an entry stored at
    // 09:15:00 and edited at 14:30:00 with its date kept still goes out with 09:15:00.
    if (const auto stored = core::DateText::parseDateTime(storedDateTime);
        stored && core::DateText::toServiceText(stored->date()) == chosenDate)
        return stored->toString(kStamp);
    return chosenDate + u' ' + now.toString(QStringLiteral("HH:mm:ss"));
}

} // namespace jobWork::ui

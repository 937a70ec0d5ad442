/*
 * Shows a short message in the middle of a window, one at a time across the whole program, and
 * removes it by timer.
 */
#include "rapier/RapierNotice.h"

#include "core/app/Durations.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace rapier {

QLabel *showNotice(QWidget *context, const QString &text)
{
    QWidget *window = context->window();
    static QPointer<QLabel> shown;
    // Null if the timer or the closing window has already deleted the label; deleting null does
    // nothing.
    delete shown.data();
    auto *label = new QLabel(text, window);
    label->setObjectName(QStringLiteral("notice"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setStyleSheet(QStringLiteral("QLabel { background: #d32f2f; color: white; border-radius: 8px;"
                                        " padding: 10px; }"));
    // A window 1000 wide gives 800, placed at x = 100. The width is fixed before adjustSize so
    // that the height follows the wrapped text.
    const int width = qMax(200, window->width() * 8 / 10);
    label->setFixedWidth(width);
    label->adjustSize();
    label->move((window->width() - width) / 2, (window->height() - label->height()) / 2);
    label->show();
    label->raise();
    shown = label;
    QTimer::singleShot(core::Durations::ms(1000), label, &QObject::deleteLater);
    return label;
}

} // namespace rapier

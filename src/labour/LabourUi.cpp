/*
 * Small builders shared by the labour screens: the frame under a top bar, icon buttons, the box
 * that opens a date picker, and text labels. Each sets object names or looks in one place, so the
 * screens stay alike, and hands the widget or layout back for the caller to place or fill.
 */
#include "labour/LabourUi.h"

#include "core/ui/fields/ElidedLabel.h"
#include "core/ui/theme/FieldLook.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/pages/TopBar.h"
#include "core/ui/pages/FormPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace labour {

void setForwardIcon(QToolButton *button, const QColor &color, const QString &toolTip)
{
    core::ui::setIconButton(button, QStringLiteral("arrow_forward"), color, toolTip);
}

// `column` is an out parameter: the caller adds its content there and its extra controls to the
// returned bar.
QHBoxLayout *screenFrame(QWidget *screen, const QString &title, QVBoxLayout **column)
{
    core::ui::setGround(screen, core::ui::Ground::Surface);
    return core::ui::bandTop(screen, title, column);
}

QToolButton *addReportButton(QHBoxLayout *bar, QWidget *screen)
{
    auto *pdf = core::ui::iconToolButton(QStringLiteral("picture_as_pdf"), QStringLiteral("Payments report"),
                                         QStringLiteral("report"), screen, core::ui::colour(core::ui::Colour::OnDark));
    bar->addWidget(pdf);
    return pdf;
}

// `label` must not be null, as the new text label is written through it. The name "date" gives a
// label "date" inside a box "dateRow". The label starts empty and the caller fills it in.
QWidget *calendarBox(const QString &name, QLabel **label, QWidget *parent, std::function<void()> onTap, bool iconFirst)
{
    auto *box = new core::ui::TapRow(std::move(onTap), parent);
    box->setObjectName(name + QStringLiteral("Row"));
    core::ui::setFieldBoxLook(box);
    box->setCursor(Qt::PointingHandCursor);
    auto *line = new QHBoxLayout(box);
    line->setContentsMargins(8, 6, 8, 6);
    *label = new QLabel(box);
    (*label)->setObjectName(name);
    line->addWidget(*label, 1);
    auto *icon = new QLabel(box);
    core::ui::setIconLabel(icon, QStringLiteral("calendar_today"), core::ui::colour(core::ui::Colour::Band), 20);
    // Index 0 puts the icon before the text, and -1 makes insertWidget append it after.
    line->insertWidget(iconFirst ? 0 : -1, icon);
    return box;
}

QLabel *permissionLine(const QString &text, QWidget *parent)
{
    QLabel *line = textLine(text, QStringLiteral("permissionMessage"), parent);
    line->setAlignment(Qt::AlignCenter);
    // Wrapping is on because the message is stored text of unknown length.
    line->setWordWrap(true);
    return line;
}

QLabel *textLine(const QString &text, const QString &name, QWidget *parent, core::ui::TextKind kind)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    // A Plain label gets no text kind set at all, so it keeps the look it has by default.
    if (kind != core::ui::TextKind::Plain)
        core::ui::setTextKind(l, kind);
    return l;
}

QLabel *elidedLine(const QString &text, const QString &name, QWidget *parent, core::ui::TextKind kind)
{
    auto *l = new core::ui::ElidedLabel(text, parent);
    l->setObjectName(name);
    if (kind != core::ui::TextKind::Plain)
        core::ui::setTextKind(l, kind);
    return l;
}

} // namespace labour


/*
 * Builds the logo label and the title-only header for the account screens. setPicture does the
 * sizing for both logo and fitLogo, so a logo can be created at one side length and refitted when
 * its page's height is known.
 */
#include "core/ui/pages/NoticePage.h"
#include "core/ui/pages/TopBar.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>
#include <QWidget>

namespace account::ui {

void setPicture(QLabel *label, const QString &resource, int side)
{
    // The side never drops below 24 pixels: a page 100 high asks fitLogo for 20 and gets 24, while
    // one 600 high gets 120.
    side = std::max(side, 24);
    label->setFixedSize(side, side);
    label->setPixmap(QPixmap(resource).scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QLabel *logo(int side, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("logo"));
    label->setAlignment(Qt::AlignCenter);
    setPicture(label, QStringLiteral(":/images/vorna_logo.png"), side);
    return label;
}

void fitLogo(QLabel *logo, int pageHeight)
{
    setPicture(logo, QStringLiteral(":/images/vorna_logo.png"), int(pageHeight * 0.2));
}

QWidget *titleHeader(const QString &name, const QString &title, const QString &titleName, QWidget *parent)
{
    auto *header = new QWidget(parent);
    header->setObjectName(name);
    header->setAttribute(Qt::WA_StyledBackground);
    core::ui::setBarKind(header, core::ui::BarKind::Pushed);
    auto *row = new QVBoxLayout(header);
    auto *label = core::ui::boldLabel(title, header);
    label->setObjectName(titleName);
    row->addWidget(label);
    return header;
}

} // namespace account::ui

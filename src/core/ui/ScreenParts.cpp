#include "core/ui/ScreenParts.h"

#include "core/ui/ButtonKinds.h"
#include "core/ui/SizeConfig.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace core::ui {

QLabel *boldLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QPushButton *buildNoticePage(QWidget *page, const QString &image, int imagePercent, const QString &title)
{
    SizeConfig::init(page);
    page->setAutoFillBackground(true);
    QPalette pal = page->palette();
    pal.setColor(QPalette::Window, QColor(0xf7, 0xf8, 0xfa));
    page->setPalette(pal);

    auto *column = new QVBoxLayout(page);
    column->addStretch(1);
    auto *picture = new QLabel(page);
    picture->setObjectName(QStringLiteral("noticeImage"));
    const int side = std::max(48, int(SizeConfig::screenHeight * imagePercent / 100));
    picture->setPixmap(QPixmap(image).scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    picture->setAlignment(Qt::AlignCenter);
    column->addWidget(picture);
    auto *heading = boldLabel(title, page);
    heading->setObjectName(QStringLiteral("noticeTitle"));
    column->addWidget(heading);
    for (const QString &line : {QStringLiteral("Make sure wifi or cellular data is turned"),
                                QStringLiteral("on and then try again")}) {
        auto *l = new QLabel(line, page);
        l->setAlignment(Qt::AlignCenter);
        column->addWidget(l);
    }
    auto *button = kindButton(ButtonKind::Bar, QStringLiteral("TRY AGAIN"), QString(), page);
    button->setMinimumSize(std::max(120, int(SizeConfig::screenWidth * 0.15)),
                           std::max(32, int(SizeConfig::screenHeight * 0.05)));
    button->setFocusPolicy(Qt::StrongFocus);
    column->addWidget(button, 0, Qt::AlignHCenter);
    column->addStretch(2);
    return button;
}

} // namespace core::ui

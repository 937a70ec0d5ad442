/*
 * Builds a notice page as one centred column of picture, title, two lines of text and a button,
 * and sizes them by the window. The widgets are made once; a callback given to followWindowSize()
 * then computes the pixel sizes of picture, button and fonts from the window size it receives. The
 * caller gets the button back to connect its click.
 */
#include "core/ui/pages/NoticePage.h"

#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/theme/BoldFont.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/theme/WindowShare.h"

#include <QLabel>
#include <QList>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace core::ui {

QLabel *boldLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    setBoldFont(label);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QPushButton *buildNoticePage(QWidget *page, const QString &image, int imagePercent, const QString &title)
{
    core::ui::setGround(page, core::ui::Ground::Dialog);

    auto *column = new QVBoxLayout(page);
    // With the stretch of 2 at the end, a third of the spare height goes above the content and two
    // thirds below.
    column->addStretch(1);
    auto *picture = new QLabel(page);
    picture->setObjectName(QStringLiteral("noticeImage"));
    picture->setAlignment(Qt::AlignCenter);
    column->addWidget(picture);
    auto *heading = boldLabel(title, page);
    heading->setObjectName(QStringLiteral("noticeTitle"));
    column->addWidget(heading);
    QList<QWidget *> texts = {heading};
    for (const QString &line :
         {QStringLiteral("Make sure wifi or cellular data is turned"), QStringLiteral("on and then try again")}) {
        auto *l = new QLabel(line, page);
        l->setAlignment(Qt::AlignCenter);
        column->addWidget(l);
        texts << l;
    }
    auto *button = kindButton(ButtonKind::Bar, QStringLiteral("TRY AGAIN"), QString(), page);
    button->setFocusPolicy(Qt::StrongFocus);
    column->addSpacing(8);
    column->addWidget(button, 0, Qt::AlignHCenter);
    column->addStretch(2);
    // The picture and the button are shares of the window, the texts 1.3 % of its width.
    followWindowSize(page, [picture, image, imagePercent, button, texts](const QSize &window) {
        // At 30 percent, a window 800 high gives a side of 240; below 160 the floor of 48 holds.
        const int side = std::max(48, window.height() * imagePercent / 100);
        // Loads the image afresh for each size, so the scaling starts from the full picture and
        // repeated resizes don't blur it. An image that isn't square fits inside the side with its
        // proportions kept.
        picture->setPixmap(QPixmap(image).scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        button->setFixedSize(std::max(120, int(window.width() * 0.15)), std::max(32, int(window.height() * 0.05)));
        // Adding 0.5 rounds to the nearest pixel: a width of 1200 gives 15.6 and so 16, while 800
        // gives 10.4 and is lifted to 12.
        const int pixels = std::max(12, int(window.width() * 0.013 + 0.5));
        for (QWidget *text : texts + QList<QWidget *>{button}) {
            // Starts from the widget's own font so that only the size changes and the title stays
            // bold.
            QFont font = text->font();
            font.setPixelSize(pixels);
            text->setFont(font);
        }
    });
    return button;
}

} // namespace core::ui

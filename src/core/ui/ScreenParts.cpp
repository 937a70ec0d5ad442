/*
 * Builds a centred notice page with a picture, a heading, two lines of text and a retry button,
 * and keeps it in proportion to its window. buildNoticePage() makes the widgets and leaves a
 * NoticeFit on the page, which sizes them again when the page is shown or resized. boldLabel()
 * also serves as a part for other pages.
 */
#include "core/ui/ScreenParts.h"

#include "core/ui/ButtonKinds.h"

#include <QEvent>
#include <QLabel>
#include <QList>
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

namespace {

// Keeps the notice page's picture and button at their shares of the window, and its texts at
// 1.3 % of the window's width, as the window is shown and resized.
class NoticeFit : public QObject
{
public:
    // The page is the parent, so this object lives as long as the widgets it sizes.
    NoticeFit(QWidget *page, QLabel *picture, const QString &image, int imagePercent, QPushButton *button,
              QList<QLabel *> texts)
        : QObject(page)
        , m_page(page)
        , m_picture(picture)
        , m_image(image)
        , m_imagePercent(imagePercent)
        , m_button(button)
        , m_texts(std::move(texts))
    {
        page->installEventFilter(this);
        fit();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The page may join its final window only after it is built, so showing it measures again.
        if (watched == m_page && (event->type() == QEvent::Show || event->type() == QEvent::Resize))
            fit();
        return false;
    }

private:
    // Sizes follow the window, not the page, and have lower limits. In a 1000 by 800 window with
    // 30 percent, the picture fits a square of 240, the button is 150 by 40 and the texts are 13
    // pixels high.
    void fit()
    {
        const QWidget *window = m_page->window();
        const QSize size = window->size();
        if (size == m_fitted || size.isEmpty())
            return;
        // Stored before the widgets change, so a resize of the page caused by the new sizes ends
        // at the test above.
        m_fitted = size;
        const int side = std::max(48, size.height() * m_imagePercent / 100);
        // Loaded from the source each time, so that repeated resizing does not scale an already
        // scaled picture and blur it.
        m_picture->setPixmap(QPixmap(m_image).scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        m_button->setFixedSize(std::max(120, int(size.width() * 0.15)), std::max(32, int(size.height() * 0.05)));
        const int pixels = std::max(12, int(size.width() * 0.013 + 0.5));
        for (QLabel *text : std::as_const(m_texts)) {
            QFont font = text->font();
            font.setPixelSize(pixels);
            text->setFont(font);
        }
        QFont font = m_button->font();
        font.setPixelSize(pixels);
        m_button->setFont(font);
    }

    QWidget *m_page;
    QLabel *m_picture;
    QString m_image;
    int m_imagePercent;
    QPushButton *m_button;
    QList<QLabel *> m_texts;
    QSize m_fitted;
};

} // namespace

// The page must not have a layout yet. The returned button is not connected to anything here; the
// caller decides what trying again means.
QPushButton *buildNoticePage(QWidget *page, const QString &image, int imagePercent, const QString &title)
{
    // Without this the page would not paint the window colour set below.
    page->setAutoFillBackground(true);
    QPalette pal = page->palette();
    pal.setColor(QPalette::Window, QColor(0xf7, 0xf8, 0xfa));
    page->setPalette(pal);

    auto *column = new QVBoxLayout(page);
    column->addStretch(1);
    auto *picture = new QLabel(page);
    picture->setObjectName(QStringLiteral("noticeImage"));
    picture->setAlignment(Qt::AlignCenter);
    column->addWidget(picture);
    auto *heading = boldLabel(title, page);
    heading->setObjectName(QStringLiteral("noticeTitle"));
    column->addWidget(heading);
    QList<QLabel *> texts = {heading};
    for (const QString &line : {QStringLiteral("Make sure wifi or cellular data is turned"),
                                QStringLiteral("on and then try again")}) {
        auto *l = new QLabel(line, page);
        l->setAlignment(Qt::AlignCenter);
        column->addWidget(l);
        texts << l;
    }
    auto *button = kindButton(ButtonKind::Bar, QStringLiteral("TRY AGAIN"), QString(), page);
    button->setFocusPolicy(Qt::StrongFocus);
    column->addSpacing(8);
    column->addWidget(button, 0, Qt::AlignHCenter);
    // With the stretch of 1 above, this puts a third of the free height over the contents and two
    // thirds under them.
    column->addStretch(2);
    new NoticeFit(page, picture, image, imagePercent, button, texts);
    return button;
}

} // namespace core::ui

#include "core/ui/dialogs/DialogCard.h"

#include "core/nav/PopupFrame.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/theme/LookProperty.h"
#include "core/ui/theme/Theme.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace core::ui {

namespace {

// Spreads the parts of a card whose height is a share of the window down its height: the title
// row stays at the top, the last part (the save button) stands at the foot, and the free room is
// shared evenly between the parts. The dialog adds its parts after the card is built, and may
// take its share after that too, so this waits for the card to show first. A column that already
// stretches lays itself out.
class CardSpread : public QObject
{
public:
    CardSpread(QWidget *card, QVBoxLayout *column)
        : QObject(card)
        , m_column(column)
    {
        card->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            if (m_column && PopupFrame::windowShare(static_cast<QWidget *>(watched)).height() > 0)
                spread(m_column);
        }
        return false;
    }

private:
    static void spread(QVBoxLayout *column)
    {
        for (int i = 0; i < column->count(); ++i)
            if (QSpacerItem *gap = column->itemAt(i)->spacerItem(); gap && (gap->expandingDirections() & Qt::Vertical))
                return;
        for (int i = column->count() - 1; i >= 1; --i)
            column->insertStretch(i, 1);
    }

    QPointer<QVBoxLayout> m_column;
};

} // namespace

void setDialogKind(QWidget *dialog, DialogKind kind, DialogCorners corners)
{
    static const char *const names[] = {"card", "sheet", "filter", "picker", "alert"};
    dialog->setAttribute(Qt::WA_StyledBackground);
    if (corners == DialogCorners::Wide)
        ui::setLookProperty(dialog, "corners", QStringLiteral("wide"));
    ui::setLookProperty(dialog, "dialogKind", QString::fromLatin1(names[int(kind)]));
}

QToolButton *dialogHeader(QWidget *dialog, QVBoxLayout *column, const QString &title, DialogKind kind)
{
    Q_ASSERT(kind == DialogKind::Card || kind == DialogKind::Sheet || kind == DialogKind::Filter);
    setDialogKind(dialog, kind);
    // The filters read their title first; every other header opens with its cross.
    auto *bar = new QBoxLayout(kind == DialogKind::Filter ? QBoxLayout::RightToLeft : QBoxLayout::LeftToRight);
    auto *close = new QToolButton(dialog);
    close->setObjectName(QStringLiteral("close"));
    core::ui::setIconButton(close, QStringLiteral("assets/images/cross.png"), ui::colour(ui::Colour::Ink),
                            QStringLiteral("Close"));
    close->setAutoRaise(true);
    bar->addWidget(close);
    // The title is the card's own child, so that the theme's dialog title dresses it.
    auto *heading = new QLabel(title, dialog);
    heading->setObjectName(QStringLiteral("title"));
    bar->addWidget(heading, 1);
    column->addLayout(bar);
    return close;
}

QPushButton *dialogCloseButton(QWidget *dialog, const QString &name)
{
    return ui::kindButton(ui::ButtonKind::Bar, QStringLiteral("Close"), name, dialog);
}

QToolButton *buildDialogCard(QWidget *dialog, QVBoxLayout *column, const QString &title)
{
    dialog->setMinimumWidth(380);
    // A card larger than its content keeps the content at its top; one whose height is a share of
    // the window spreads it down (CardSpread).
    column->setAlignment(Qt::AlignTop);
    new CardSpread(dialog, column);
    return dialogHeader(dialog, column, title, DialogKind::Card);
}

namespace {

// Holds a card at its shares of the page it stands on: its least size follows the page's.
class PageShare : public QObject
{
public:
    PageShare(QWidget *page, QWidget *card, QSizeF share)
        : QObject(card)
        , m_card(card)
        , m_least(card->minimumSize())
        , m_share(share)
    {
        page->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize) {
            const QSize page = static_cast<QWidget *>(watched)->size();
            m_card->setMinimumSize(m_least.expandedTo(
                QSize(qRound(m_share.width() * page.width()), qRound(m_share.height() * page.height()))));
        }
        return false;
    }

private:
    QWidget *m_card;
    QSize m_least;
    QSizeF m_share;
};

} // namespace

void centreOnPage(QWidget *page, QWidget *card, double width, double height)
{
    PopupFrame::setWindowShare(card, width, height);
    auto *column = new QVBoxLayout(page);
    column->addWidget(card, 0, Qt::AlignCenter);
    new PageShare(page, card, QSizeF(width, height));
}

} // namespace core::ui

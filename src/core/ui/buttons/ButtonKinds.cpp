/*
 * Dresses buttons by writing their kind and colour family into dynamic properties, polishing them
 * again and then setting cursor and height. kindButton and choiceTile create a button and pass it
 * through setButtonKind, while setMarked touches only the mark. cardFootRow comes last, since it
 * appends to the style sheets its buttons already carry.
 */
#include "core/ui/buttons/ButtonKinds.h"

#include "core/ui/theme/Icons.h"
#include "core/ui/theme/SharedPictures.h"
#include "core/ui/theme/LookProperty.h"
#include "core/ui/theme/Theme.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>

namespace core::ui {

namespace {

// The kind's name, kept on the button as its property "buttonKind" for checks over every screen.
const char *kindName(ButtonKind kind)
{
    // In the order of the kinds.
    static const char *const names[] = {"bar",  "pill", "roundAdd", "outlined", "text",
                                        "chip", "tab",  "pageTab",  "grey",     "choiceTile"};
    // The kind's number is the index, so Pill, the second kind, gives "pill". A kind added to the
    // enum needs its name at the same position here, or the later names shift and the last index
    // runs past the table.
    return names[int(kind)];
}

} // namespace

void setButtonKind(QAbstractButton *button, ButtonKind kind, const QColor &fill)
{
    button->setProperty("buttonKind", QString::fromLatin1(kindName(kind)));
    // Without a valid fill the property is not touched, so a button dressed a second time keeps
    // the family it had.
    if (fill.isValid()) {
        const QString family = familyName(fill);
        Q_ASSERT_X(!family.isEmpty(), "setButtonKind", "a fill that is no family's colour");
        button->setProperty("family", family);
    }
    // Comes after both properties are written, because Qt does not evaluate a style sheet's
    // property selectors again by itself when a property changes.
    repolish(button);
    button->setCursor(Qt::PointingHandCursor);
    // RoundAdd uses this height for both sides; for the other kinds a height of 0 or less leaves
    // the minimum height alone.
    const int height = buttonHeight(kind);
    if (kind == ButtonKind::RoundAdd)
        button->setFixedSize(height, height);
    else if (height > 0)
        button->setMinimumHeight(height);
}

void setMarked(QAbstractButton *tab, bool marked)
{
    setLookProperty(tab, "marked", marked);
}

QPushButton *kindButton(ButtonKind kind, const QString &text, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    setButtonKind(button, kind);
    return button;
}

void setChevron(QAbstractButton *button, Chevron direction, int side)
{
    const char *name = direction == Chevron::Back ? "chevron_left"
        : direction == Chevron::Forward           ? "chevron_right"
                                                  : "expand_more";
    core::ui::setButtonIcon(button, core::ui::icon(QString::fromLatin1(name), colour(Colour::Icon)));
    button->setIconSize(QSize(side, side));
}

QRadioButton *choiceTile(const QString &text, const QString &name, QWidget *parent, const QColor &fill)
{
    auto *tile = new QRadioButton(text, parent);
    tile->setObjectName(name);
    setButtonKind(tile, ButtonKind::ChoiceTile, fill);
    return tile;
}

QHBoxLayout *cardFootRow(const QList<QAbstractButton *> &buttons, int radius)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // With three buttons and a radius of 8, the first gets an 8 px bottom-left corner, the second
    // none, the third an 8 px bottom-right one. A single button is both first and last and gets
    // both.
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        QAbstractButton *b = buttons.at(i);
        // A later rule of the same selector wins: the kind's corners give way to the card's.
        QString corners = QStringLiteral("QAbstractButton { border-radius: 0px;");
        if (i == 0)
            corners += QStringLiteral(" border-bottom-left-radius: %1px;").arg(radius);
        if (i == buttons.size() - 1)
            corners += QStringLiteral(" border-bottom-right-radius: %1px;").arg(radius);
        b->setStyleSheet(b->styleSheet() + corners + QStringLiteral(" }"));
        // The same stretch for each button shares the row's width evenly between them.
        row->addWidget(b, 1);
    }
    return row;
}

QHBoxLayout *buttonRow(const QMargins &margins)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(margins);
    row->setSpacing(kButtonGap);
    return row;
}

} // namespace core::ui

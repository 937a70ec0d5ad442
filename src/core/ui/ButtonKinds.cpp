/*
 * Dresses buttons by kind: the kind becomes a Qt style sheet, set on the button together with a
 * hand cursor and, for some kinds, a size that fits its rounding. Being marked is not part of the
 * kind but a dynamic property that some of the sheets test and setMarked changes. The factory
 * functions create a widget, name it and pass it through setButtonKind. cardFootRow adds to the
 * sheet a button already has, so the kind must be set before the button goes into such a row.
 */
#include "core/ui/ButtonKinds.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace core::ui {

namespace {

// The dark colour of the tabs: that of the bands over them, unless a family has its own.
QString tabColour(const QColor &fill)
{
    // An invalid colour, such as a default-constructed QColor, stands for "no own colour". name()
    // gives #rrggbb, so any alpha in the fill is dropped.
    return fill.isValid() ? fill.name() : QStringLiteral("#3f51b5");
}

// The fill counts for Pill, RoundAdd, Tab, PageTab and ChoiceTile; the other kinds have fixed
// colours and ignore it. The selector QAbstractButton lets the same sheets fit push buttons and
// radio buttons alike.
QString sheet(ButtonKind kind, const QColor &fill)
{
    switch (kind) {
    case ButtonKind::Bar:
        return QStringLiteral(
            "QAbstractButton { background: #1f3a5f; color: white; border: none; border-radius: 10px; font-weight: bold;"
            " padding: 6px 14px; }"
            "QAbstractButton:disabled { background: #b0b6bd; color: #f0f0f0; }");
    case ButtonKind::Pill:
        return QStringLiteral(
            "QAbstractButton { background: %1; color: white; border: none; border-radius: 18px; font-weight: bold;"
            " padding: 8px 18px; }"
            "QAbstractButton:disabled { background: #b0b6bd; }")
            .arg(fill.isValid() ? fill.name() : QStringLiteral("#0f4c5c"));
    // The radius of 28 is half of the fixed 56 pixels set in setButtonKind, which makes the button
    // a circle; change both together.
    case ButtonKind::RoundAdd:
        return QStringLiteral("QAbstractButton { background: %1; border: none; border-radius: 28px; }"
                              "QAbstractButton:disabled { background: #b0b6bd; }")
            .arg(fill.isValid() ? fill.name() : QStringLiteral("#3f51b5"));
    case ButtonKind::Outlined:
        return QStringLiteral(
            "QAbstractButton { background: white; color: #1f3a5f; border: 1px solid #1f3a5f; border-radius: 10px;"
            " font-weight: bold; padding: 6px 14px; }"
            "QAbstractButton:disabled { color: #9e9e9e; border-color: #b0b6bd; }");
    case ButtonKind::Text:
        // The grey rule matches only once the property has been set to false, so a text button
        // that was never passed to setMarked keeps the dark colour.
        return QStringLiteral("QAbstractButton { background: transparent; color: #1f3a5f; border: none; font-weight: bold;"
                              " padding: 6px 10px; }"
                              "QAbstractButton[marked=\"false\"] { color: #8a9099; }"
                              "QAbstractButton:disabled { color: #9e9e9e; }");
    case ButtonKind::Chip:
        return QStringLiteral("QAbstractButton { background: rgba(15, 76, 92, 0.2); color: #212121; border: none;"
                              " border-radius: 14px; padding: 6px 14px; }");
    case ButtonKind::Tab:
        // The transparent border already takes up its one pixel, so marking the tab only colours
        // it and the text does not shift.
        return QStringLiteral("QAbstractButton { background: white; color: #212121; border: 1px solid transparent;"
                              " border-radius: 5px; padding: 6px 14px; }"
                              "QAbstractButton[marked=\"true\"] { border-color: %1; }")
            .arg(tabColour(fill));
    case ButtonKind::PageTab:
        // A single arg() replaces every %1, so one colour serves as text, border and, when marked,
        // background.
        return QStringLiteral("QAbstractButton { background: white; color: %1; border: 1px solid %1; padding: 6px 14px; }"
                              "QAbstractButton[marked=\"true\"] { background: %1; color: white; }")
            .arg(tabColour(fill));
    case ButtonKind::Grey:
        return QStringLiteral("QAbstractButton { background: #e4e7eb; color: #1f3a5f; border: none; border-radius: 10px;"
                              " font-weight: bold; padding: 6px 14px; }"
                              "QAbstractButton:disabled { color: #9e9e9e; }");
    case ButtonKind::ChoiceTile: {
        // rgba() wants separate channels, hence a QColor and not a name: the default gives
        // rgba(63, 81, 181, 0.12) with the border #3f51b5. The chosen look follows :checked, so
        // the marked property changes nothing here.
        const QColor shade = fill.isValid() ? fill : QColor(0x3f, 0x51, 0xb5);
        return QStringLiteral("QAbstractButton { background: white; color: #212121; border: 1px solid #d0d5dd;"
                              " border-radius: 8px; padding: 8px 12px; spacing: 8px; }"
                              "QAbstractButton:checked { background: rgba(%1, %2, %3, 0.12); border-color: %4; }")
            .arg(shade.red())
            .arg(shade.green())
            .arg(shade.blue())
            .arg(shade.name());
    }
    }
    // Reached only by a value that is none of the enumerators; the button then gets an empty
    // sheet.
    return {};
}

// The kind's name, kept on the button as its property "buttonKind" for checks over every screen.
const char *kindName(ButtonKind kind)
{
    switch (kind) {
    case ButtonKind::Bar:
        return "bar";
    case ButtonKind::Pill:
        return "pill";
    case ButtonKind::RoundAdd:
        return "roundAdd";
    case ButtonKind::Outlined:
        return "outlined";
    case ButtonKind::Text:
        return "text";
    case ButtonKind::Chip:
        return "chip";
    case ButtonKind::Tab:
        return "tab";
    case ButtonKind::PageTab:
        return "pageTab";
    case ButtonKind::Grey:
        return "grey";
    case ButtonKind::ChoiceTile:
        return "choiceTile";
    }
    return "";
}

} // namespace

void setButtonKind(QAbstractButton *button, ButtonKind kind, const QColor &fill)
{
    button->setProperty("buttonKind", QString::fromLatin1(kindName(kind)));
    button->setStyleSheet(sheet(kind, fill));
    button->setCursor(Qt::PointingHandCursor);
    if (kind == ButtonKind::RoundAdd)
        button->setFixedSize(56, 56);
    else if (kind == ButtonKind::Bar || kind == ButtonKind::Grey)
        button->setMinimumHeight(44);
    else if (kind == ButtonKind::Pill)
        button->setMinimumHeight(36); // the height of its round ends, so that they stay round
}

void setMarked(QAbstractButton *tab, bool marked)
{
    // A property never set reads as false too. Without the isValid() test a first setMarked(false)
    // would return early, and the rules for marked="false" would never apply.
    const QVariant now = tab->property("marked");
    if (now.isValid() && now.toBool() == marked)
        return;
    tab->setProperty("marked", marked);
    // The style sheet reads the property only when the button is dressed again.
    tab->style()->unpolish(tab);
    tab->style()->polish(tab);
    tab->update();
}

QPushButton *kindButton(ButtonKind kind, const QString &text, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    setButtonKind(button, kind);
    return button;
}

// Qt makes radio buttons with the same parent exclude each other by default, so tiles of separate
// questions need separate parents or button groups.
QRadioButton *choiceTile(const QString &text, const QString &name, QWidget *parent, const QColor &fill)
{
    auto *tile = new QRadioButton(text, parent);
    tile->setObjectName(name);
    setButtonKind(tile, ButtonKind::ChoiceTile, fill);
    return tile;
}

// Joins the buttons edge to edge along the bottom of a card. With three buttons and radius 10, the
// first is rounded at the bottom left, the middle one not at all and the last at the bottom right;
// a single button is both first and last and gets both corners.
QHBoxLayout *cardFootRow(const QList<QAbstractButton *> &buttons, int radius)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        QAbstractButton *b = buttons.at(i);
        // A later rule of the same selector wins: the kind's corners give way to the card's.
        QString corners = QStringLiteral("QAbstractButton { border-radius: 0px;");
        if (i == 0)
            corners += QStringLiteral(" border-bottom-left-radius: %1px;").arg(radius);
        if (i == buttons.size() - 1)
            corners += QStringLiteral(" border-bottom-right-radius: %1px;").arg(radius);
        // The corners live only in this appended text, so a later setButtonKind on the button
        // would replace the sheet and lose them.
        b->setStyleSheet(b->styleSheet() + corners + QStringLiteral(" }"));
        // Equal stretch factors share the spare width evenly between the buttons.
        row->addWidget(b, 1);
    }
    return row;
}

// The layout is returned empty and without a parent; the caller fills it and adds it to a widget
// or another layout.
QHBoxLayout *buttonRow(const QMargins &margins)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(margins);
    row->setSpacing(kButtonGap);
    return row;
}

} // namespace core::ui

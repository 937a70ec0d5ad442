#include "core/ui/Theme.h"

#include "core/ui/ButtonKinds.h"
#include "core/ui/FieldLook.h"
#include "core/ui/LookProperty.h"
#include "core/ui/PlainTextLabels.h"
#include "core/ui/TopBar.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QWidget>

namespace core::ui {

QColor colour(Colour role)
{
    switch (role) {
    case Colour::Ink:
        return QColor(0x21, 0x21, 0x21);
    case Colour::OnDark:
        return QColor(0xff, 0xff, 0xff);
    case Colour::Hint:
        return QColor(0x75, 0x75, 0x75);
    case Colour::HintOnDark:
        return QColor(0xc5, 0xca, 0xe9);
    case Colour::Icon:
        return QColor(0x75, 0x75, 0x75);
    case Colour::Error:
        return QColor(0xb7, 0x1c, 0x1c);
    case Colour::Disabled:
        return QColor(0x9e, 0x9e, 0x9e);
    case Colour::DisabledGround:
        return QColor(0xb0, 0xb6, 0xbd);
    case Colour::Unmarked:
        return QColor(0x5c, 0x66, 0x70);
    case Colour::Page:
        return QColor(0xf2, 0xf4, 0xf7);
    case Colour::Surface:
        return QColor(0xff, 0xff, 0xff);
    case Colour::DialogGround:
        return QColor(0xf5, 0xf7, 0xf8);
    case Colour::ReadOnlyGround:
        return QColor(0xec, 0xef, 0xf1);
    case Colour::QuietGround:
        return QColor(0xe4, 0xe7, 0xeb);
    case Colour::ChipGround:
        return QColor(0xcf, 0xdb, 0xde);
    case Colour::Border:
        return QColor(0xb0, 0xbe, 0xc5);
    case Colour::TileBorder:
        return QColor(0xd0, 0xd5, 0xdd);
    case Colour::Action:
        return QColor(0x1f, 0x3a, 0x5f);
    case Colour::Band:
        return QColor(0x3f, 0x51, 0xb5);
    case Colour::Accent:
        return QColor(0x0f, 0x4c, 0x5c);
    case Colour::Pink:
        return QColor(0xe9, 0x1e, 0x63);
    case Colour::Teal:
        return QColor(0x0f, 0x4c, 0x5c);
    case Colour::ErrorTint:
        return QColor(0xfd, 0xec, 0xea);
    case Colour::DisabledOnFill:
        return QColor(0xf0, 0xf0, 0xf0);
    case Colour::Chosen:
        return QColor(0xe8, 0xea, 0xf6);
    case Colour::TotalsGlow:
        return QColor(0xe0, 0x40, 0xfb);
    case Colour::TotalsDeep:
        return QColor(0x6a, 0x1b, 0x9a);
    case Colour::DayGlow:
        return QColor(0x00, 0x96, 0x88);
    case Colour::DayDeep:
        return QColor(0x1a, 0x23, 0x7e);
    case Colour::Quiet:
        return QColor(0x61, 0x61, 0x61);
    case Colour::CardBorder:
        return QColor(0xe0, 0xe0, 0xe0);
    case Colour::Positive:
        return QColor(0x2e, 0x7d, 0x32);
    case Colour::Caution:
        return QColor(0xf5, 0x7c, 0x00);
    case Colour::SearchOnDark:
        return QColor(0x2c, 0x4a, 0x75);
    case Colour::Divider:
        return QColor(0xe0, 0xe0, 0xe0);
    case Colour::MarkedRow:
        return QColor(0xcf, 0xdb, 0xde);
    case Colour::Screen:
        return QColor(0x00, 0x00, 0x00);
    case Colour::Seek:
        return QColor(0xe5, 0x39, 0x35);
    case Colour::NoteGround:
        return QColor(0x32, 0x32, 0x32);
    case Colour::CalculatorPage:
        return QColor(0x1c, 0x1c, 0x1c);
    case Colour::CalculatorDigit:
        return QColor(0x33, 0x33, 0x33);
    case Colour::CalculatorFunction:
        return QColor(0xa5, 0xa5, 0xa5);
    case Colour::CalculatorOperator:
        return QColor(0xff, 0x9f, 0x0a);
    case Colour::CalculatorPressed:
        return QColor(0x77, 0x77, 0x77);
    case Colour::CalculatorOnLight:
        return QColor(0x00, 0x00, 0x00);
    }
    return {};
}

QColor withAlpha(Colour role, int alpha)
{
    QColor c = colour(role);
    c.setAlpha(alpha);
    return c;
}

namespace {

struct Family
{
    Colour role;
    const char *name;
};

// The family colours, in the order a colour given as a family's is looked up (Accent and Teal
// are one colour: a list's pill and the items' family).
constexpr Family kFamilies[] = {
    {Colour::Band, "band"}, {Colour::Action, "action"}, {Colour::Teal, "teal"}, {Colour::Pink, "pink"},
};

QString hex(Colour role)
{
    return colour(role).name();
}

// `role` at `alpha` (0 to 255), as the style sheet writes it.
QString rgba(Colour role, int alpha)
{
    const QColor c = colour(role);
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(alpha);
}

// A rule of the sheet for every family: `rule` with %1 for the family's name and %2 for its colour.
QString perFamily(const QString &rule)
{
    QString out;
    for (const Family &f : kFamilies)
        out += rule.arg(QLatin1String(f.name), hex(f.role));
    return out;
}

QString buildSheet()
{
    using namespace metric;
    QString s;
    // Buttons, by kind. Filled and outlined actions share their corners, padding and weight.
    s += QStringLiteral(
             "QAbstractButton[buttonKind=\"bar\"] { background: %1; color: %2; border: none; border-radius: %3px;"
             " font-weight: bold; padding: 6px 14px; }"
             "QAbstractButton[buttonKind=\"bar\"]:disabled { background: %4; color: %5; }"
             "QAbstractButton[buttonKind=\"outlined\"] { background: %6; color: %1; border: 1px solid %1;"
             " border-radius: %3px; font-weight: bold; padding: 6px 14px; }"
             "QAbstractButton[buttonKind=\"outlined\"]:disabled { color: %7; border-color: %4; }"
             "QAbstractButton[buttonKind=\"grey\"] { background: %8; color: %1; border: none; border-radius: %3px;"
             " font-weight: bold; padding: 6px 14px; }"
             "QAbstractButton[buttonKind=\"grey\"]:disabled { color: %7; }")
             .arg(hex(Colour::Action), hex(Colour::OnDark), QString::number(kCornerRadius), hex(Colour::DisabledGround),
                  hex(Colour::DisabledOnFill), hex(Colour::Surface), hex(Colour::Disabled), hex(Colour::QuietGround));
    s += QStringLiteral(
             "QAbstractButton[buttonKind=\"pill\"] { background: %1; color: %2; border: none; border-radius: %3px;"
             " font-weight: bold; padding: 8px 18px; }"
             "QAbstractButton[buttonKind=\"pill\"]:disabled { background: %4; }"
             "QAbstractButton[buttonKind=\"roundAdd\"] { background: %5; border: none; border-radius: %6px; }"
             "QAbstractButton[buttonKind=\"roundAdd\"]:disabled { background: %4; }")
             .arg(hex(Colour::Accent), hex(Colour::OnDark), QString::number(kPillHeight / 2), hex(Colour::DisabledGround),
                  hex(Colour::Band), QString::number(kRoundAddSize / 2));
    s += perFamily(QStringLiteral("QAbstractButton[buttonKind=\"pill\"][family=\"%1\"],"
                                  " QAbstractButton[buttonKind=\"roundAdd\"][family=\"%1\"] { background: %2; }"));
    s += QStringLiteral(
             "QAbstractButton[buttonKind=\"text\"] { background: transparent; color: %1; border: none; font-weight: bold;"
             " padding: 6px 10px; }"
             "QAbstractButton[buttonKind=\"text\"][marked=\"false\"] { color: %2; }"
             "QAbstractButton[buttonKind=\"text\"][placeholder=\"true\"] { color: %7; font-weight: normal; }"
             "QAbstractButton[buttonKind=\"text\"]:disabled { color: %3; }"
             "QAbstractButton[buttonKind=\"chip\"] { background: %4; color: %5; border: none; border-radius: %6px;"
             " padding: 6px 14px; }")
             .arg(hex(Colour::Action), hex(Colour::Unmarked), hex(Colour::Disabled), hex(Colour::ChipGround),
                  hex(Colour::Ink), QString::number(kChipHeight / 2), hex(Colour::Hint));
    s += QStringLiteral(
             "QAbstractButton[buttonKind=\"tab\"] { background: %1; color: %2; border: 1px solid transparent;"
             " border-radius: 5px; padding: 6px 14px; }"
             "QAbstractButton[buttonKind=\"tab\"][marked=\"true\"] { border-color: %3; }"
             "QAbstractButton[buttonKind=\"pageTab\"] { background: %1; color: %3; border: 1px solid %3; border-radius: 5px;"
             " padding: 6px 14px; }"
             "QAbstractButton[buttonKind=\"pageTab\"][marked=\"true\"], QAbstractButton[buttonKind=\"pageTab\"]:checked"
             " { background: %3; color: %4; }")
             .arg(hex(Colour::Surface), hex(Colour::Ink), hex(Colour::Band), hex(Colour::OnDark));
    s += perFamily(QStringLiteral("QAbstractButton[buttonKind=\"tab\"][family=\"%1\"][marked=\"true\"] { border-color: %2; }"
                                  "QAbstractButton[buttonKind=\"pageTab\"][family=\"%1\"] { color: %2; border-color: %2; }"
                                  "QAbstractButton[buttonKind=\"pageTab\"][family=\"%1\"][marked=\"true\"],"
                                  " QAbstractButton[buttonKind=\"pageTab\"][family=\"%1\"]:checked"
                                  " { background: %2; color: %3; }")
                       .arg(QStringLiteral("%1"), QStringLiteral("%2"), hex(Colour::OnDark))); // %1, %2: per family
    s += QStringLiteral(
             "QAbstractButton[buttonKind=\"choiceTile\"] { background: %1; color: %2; border: 1px solid %3;"
             " border-radius: 8px; padding: 8px 12px; spacing: 8px; }"
             "QAbstractButton[buttonKind=\"choiceTile\"]:checked { background: %4; border-color: %5; }")
             .arg(hex(Colour::Surface), hex(Colour::Ink), hex(Colour::TileBorder), hex(Colour::Chosen),
                  hex(Colour::Band));
    s += perFamily(QStringLiteral("QAbstractButton[buttonKind=\"choiceTile\"][family=\"%1\"]:checked { border-color: %2; }"));

    // Field boxes: a white box with a thin grey border and rounded corners, dark while focused.
    s += QStringLiteral(
             "[fieldBox=\"true\"] { background: %1; border: 1px solid %2; border-radius: %3px; }"
             "[fieldBox=\"true\"][greyed=\"true\"] { background: %4; }"
             "QLineEdit[fieldBox=\"true\"] { padding: 0 10px; }"
             "QLineEdit[fieldBox=\"true\"]:focus { border-color: %5; }"
             "QPushButton[fieldBox=\"true\"] { color: %6; text-align: left; padding: 0 10px; }"
             "QPushButton[fieldBox=\"true\"]:focus { border-color: %5; }"
             "QLineEdit[innerField=\"true\"] { border: none; background: transparent; padding: 0 4px; }")
             .arg(hex(Colour::Surface), hex(Colour::Border), QString::number(kFieldRadius), hex(Colour::ReadOnlyGround),
                  hex(Colour::Action), hex(Colour::Ink));

    // The search field: a white box on a light page, a lighter box on a dark bar.
    s += QStringLiteral("core--SearchField { background: %1; border: 1px solid %2; border-radius: %3px; }")
             .arg(hex(Colour::Surface), hex(Colour::Border), QString::number(metric::kSearchHeight / 2));

    // Top bars, by kind: the ground, and the title and buttons on it in white.
    s += QStringLiteral(
             "QWidget[barKind=\"band\"] { background: %1; }"
             "QWidget[barKind=\"pushed\"] { background: %2; }"
             "QWidget[barKind=\"curved\"] { background: %2; border-bottom-left-radius: 16px;"
             " border-bottom-right-radius: 16px; }"
             "QWidget[barKind] QLabel { color: %3; font-weight: bold; }"
             "QWidget[barKind] QToolButton { color: %3; border: none; }"
             "QWidget[barKind] QAbstractButton[buttonKind=\"text\"] { color: %3; padding: 0 6px; }"
             "QWidget[barKind] QLabel#title { font-size: %4px; }"
             "QWidget[barKind=\"pushed\"] QLabel#title { font-size: %5px; }")
             .arg(hex(Colour::Band), hex(Colour::Action), hex(Colour::OnDark), QString::number(kBandTitle),
                  QString::number(kPushedTitle));
    s += perFamily(QStringLiteral("QWidget[barKind=\"family\"][family=\"%1\"],"
                                  " QWidget[barKind=\"curved\"][family=\"%1\"] { background: %2; }"));

    // The dialogs by kind, each with rounded corners: the small add and edit dialogs on a pale
    // card, the dialogs of a form (a payment, the filters, a warning) and the pickers on a white
    // one. Every kind's header is the same: the close icon and the bold title.
    s += QStringLiteral(
             "QWidget[dialogKind=\"card\"] { background: %1; border-radius: %2px; }"
             "QWidget[dialogKind=\"sheet\"] { background: %5; border-radius: %2px; }"
             "QWidget[dialogKind] > QLabel#title { color: %3; font-size: %4px; font-weight: bold; }")
             .arg(hex(Colour::DialogGround), QString::number(kCardRadius), hex(Colour::Ink),
                  QString::number(kDialogTitle), hex(Colour::Surface));

    // Warping, costing, yarn and beam stock, book masters and books: a value the user
    // reads in a field's box ("valueBox", with the box's own look), a shaded panel of facts
    // ("panel"), an error's note ("note"), and the filled bar in a family's colour.
    s += QStringLiteral(
             "QLabel[valueBox=\"true\"] { color: %1; padding: 0 10px; }"
             "QWidget[panel=\"shaded\"] { background: %2; border-radius: %3px; }"
             "QLabel[note=\"error\"] { color: %4; background: %5; padding: 4px; }")
             .arg(hex(Colour::Ink), hex(Colour::ReadOnlyGround), QString::number(kFieldRadius), hex(Colour::Error),
                  hex(Colour::ErrorTint));
    s += perFamily(QStringLiteral("QAbstractButton[buttonKind=\"bar\"][family=\"%1\"] { background: %2; }"));
    s += QStringLiteral("QAbstractButton[buttonKind=\"bar\"][family]:disabled { background: %1; }")
             .arg(hex(Colour::DisabledGround));
    // A row's menu button shows its three dots alone; a round toggle (the speech button) is tinted
    // with the family's colour, and filled while it is on.
    s += QStringLiteral(
             "QToolButton[rowMenu=\"true\"]::menu-indicator { image: none; }"
             "QToolButton[roundToggle=\"true\"] { border: none; border-radius: 16px; background: rgba(%1, %2, %3, 90);"
             " padding: 6px; }"
             "QToolButton[roundToggle=\"true\"]:checked { background: %4; }")
             .arg(colour(Colour::Teal).red())
             .arg(colour(Colour::Teal).green())
             .arg(colour(Colour::Teal).blue())
             .arg(hex(Colour::Teal));
    // The four-function calculator: its own dark page, the round keys in three tones (functions light
    // grey, operators orange, digits dark grey), the lighter key while pressed, and its display.
    s += QStringLiteral(
             "QWidget[panel=\"calculator\"] { background: %1; }"
             "QPushButton[calculatorKey] { border: none; border-radius: 35px; background: %2; }"
             "QPushButton[calculatorKey=\"function\"] { background: %3; }"
             "QPushButton[calculatorKey=\"operator\"] { background: %4; }"
             "QPushButton[calculatorKey]:pressed { background: %5; }"
             "QPushButton[calculatorKey] QLabel { color: %6; font-size: 30px; background: transparent; }"
             "QPushButton[calculatorKey=\"function\"] QLabel { color: %7; }"
             "QWidget[panel=\"calculator\"] QLabel#expression { color: %8; font-size: 30px; padding: 0 20px; }"
             "QWidget[panel=\"calculator\"] QLabel#display { color: %6; font-size: 70px; font-weight: 300; padding: 0 20px; }")
             .arg(hex(Colour::CalculatorPage), hex(Colour::CalculatorDigit), hex(Colour::CalculatorFunction),
                  hex(Colour::CalculatorOperator), hex(Colour::CalculatorPressed), hex(Colour::OnDark),
                  hex(Colour::CalculatorOnLight), rgba(Colour::OnDark, 153)); // the sum so far: white at 60%

    // Areas A (daily costing, efficiency, expenses, filters, formula, items, job cards, masters,
    // reports): the grounds of pages, panes and rows, the cells of a table (property "cellKind").
    s += QStringLiteral(
             "QWidget[ground=\"surface\"] { background: %1; }"
             "QWidget[ground=\"page\"] { background: %2; }"
             "QWidget[ground=\"chosen\"] { background: %3; }"
             "QWidget[ground=\"readOnly\"] { background: %4; }"
             "QWidget[ground=\"dialog\"] { background: %10; }"
             "QLabel[ground=\"alert\"] { background: %11; color: %12; padding: 6px; }"
             "QWidget[ground=\"footBar\"] { background: %1; border-top: 1px solid %13; }"
             "QWidget[ground=\"card\"] { background: %1; border: 1px solid %14; border-radius: %5px; }"
             "QWidget[ground=\"chosenCard\"] { background: %3; border: 1px solid %14; border-radius: %5px; }"
             "QLabel[ground=\"badge\"] { background: %15; color: %12; font-weight: bold; padding: 6px 12px; border-radius: 6px; }"
             "QLabel[cellKind], QLineEdit[cellKind], QPushButton[cellKind] { border: 1px solid %6; border-radius: 0;"
             " padding: 2px; color: %7; }"
             "QPushButton[cellKind=\"iconRoom\"] { padding: 2px 28px; }"
             "[cellKind=\"heading\"] { font-weight: bold; }"
             "QPushButton[cellKind][placeholder=\"true\"], QPushButton[fieldBox=\"true\"][placeholder=\"true\"] { color: %8; }"
             "QPushButton[cellKind]:disabled, QLineEdit[cellKind]:disabled { color: %9; }"
             "QLabel[cellKind=\"readOnly\"], QLineEdit[cellKind=\"readOnly\"] { color: %7; background: transparent; }"
             "QLabel[cellKind=\"readOnly\"][placeholder=\"true\"] { color: %8; }")
             .arg(hex(Colour::Surface), hex(Colour::Page), hex(Colour::Chosen), hex(Colour::ReadOnlyGround),
                  QString::number(kPlainDialogRadius), hex(Colour::Border), hex(Colour::Ink), hex(Colour::Hint),
                  hex(Colour::Disabled), hex(Colour::DialogGround), hex(Colour::Error), hex(Colour::OnDark),
                  hex(Colour::CardBorder), hex(Colour::TileBorder), hex(Colour::Band));
    const QString shade = QStringLiteral("QWidget[panelKind=\"%1\"] { border-radius: %2px; background: qlineargradient(x1:0, y1:0,"
                                         " x2:1, y2:1, stop:0 %3, stop:1 %4); }");
    s += shade.arg(QStringLiteral("totals"), QString::number(kPlainDialogRadius), hex(Colour::TotalsGlow), hex(Colour::TotalsDeep));
    s += shade.arg(QStringLiteral("day"), QString::number(kPlainDialogRadius), hex(Colour::DayGlow), hex(Colour::DayDeep));
    s += QStringLiteral("QWidget[panelKind] QLabel { color: %1; }").arg(hex(Colour::OnDark));

    // The kit: the search field by its ground, a list's marked row, the divider, an outlined row,
    // the picture slot and the rows of a plain list.
    s += QStringLiteral(
             "core--SearchField[ground=\"dark\"] { background: %1; border: none; }"
             "core--SearchField[ground=\"dark\"] QLineEdit { color: %2; }"
             "QWidget[markedRow=\"true\"] { background: %3; }"
             "QFrame[divider=\"true\"] { background: %4; border: none; }"
             "QWidget[outlined=\"true\"] { border: 1px solid %4; border-radius: 5px; }"
             "QAbstractButton[pictureSlot=\"true\"] { background: %5; border: 1px dashed %8; border-radius: %9px; }"
             "QLabel[errorTag=\"true\"] { background: %5; color: %10; font-weight: bold; border: 1px solid %11;"
             " border-radius: %9px; padding: 6px; }"
             "QAbstractItemView[pickerRows=\"true\"] { background: transparent; border: none; }"
             "QAbstractItemView[pickerRows=\"true\"]::item { color: %6; min-height: %7px; padding: 0 10px;"
             " border: none; border-bottom: 1px solid %4; }")
             .arg(hex(Colour::SearchOnDark), hex(Colour::OnDark), hex(Colour::MarkedRow), hex(Colour::Divider),
                  hex(Colour::Surface), hex(Colour::Ink), QString::number(kListRowHeight - 1), hex(Colour::Border),
                  QString::number(kFieldRadius), hex(Colour::Error), hex(Colour::TileBorder));

    // Labour, sales, users and the shell: the kinds of text (property "textKind"), the grounds of a
    // screen's own panels (property "ground"), the cells of a month grid and the chips of a row of
    // years (setPickCell, property "pickCell": "month", "year"; marked while chosen) and a menu's
    // rows (property "menuRow").
    s += QStringLiteral(
             "QLabel[textKind=\"heading\"] { color: %1; font-size: %2px; font-weight: bold; }"
             "QLabel[textKind=\"errorHeading\"] { color: %5; font-size: %2px; font-weight: bold; }"
             "[textKind=\"strong\"] { font-weight: bold; }"
             "QLabel[textKind=\"secondary\"] { color: %3; }"
             "QLabel[textKind=\"placeholder\"] { color: %4; }"
             "QLabel[textKind=\"error\"] { color: %5; }"
             "QLabel[textKind=\"figure\"] { color: %6; font-size: %7px; font-weight: bold; }"
             "QLabel[textKind=\"gain\"] { color: %8; font-size: %9px; font-weight: bold; }"
             "QLabel[textKind=\"loss\"] { color: %5; font-size: %9px; font-weight: bold; }"
             "QLabel[textKind=\"sum\"] { color: %1; font-size: %9px; font-weight: bold; }"
             "QLabel[textKind=\"title\"] { color: %1; font-size: %7px; font-weight: bold; }")
             .arg(hex(Colour::Ink), QString::number(kDialogTitle), hex(Colour::Unmarked), hex(Colour::Hint),
                  hex(Colour::Error), hex(Colour::Band), QString::number(kBandTitle), hex(Colour::Positive),
                  QString::number(kDialogTitle));
    s += QStringLiteral(
             "QLabel[textKind=\"onDark\"] { color: %1; font-weight: bold; background: transparent; }"
             "QLabel[textKind=\"accented\"] { color: %7; }"
             "QLabel[textKind=\"tag\"] { background: %8; color: %1; border-radius: 6px; padding: 2px 8px; }"
             "QWidget[ground=\"bandShade\"] { background: %3; }"
             "QPushButton[pickCell=\"month\"] { background: transparent; color: %4; border: none; border-radius: %5px;"
             " font-weight: normal; }"
             "QPushButton[pickCell=\"month\"][marked=\"true\"] { background: %6; font-weight: bold; }"
             "QPushButton[pickCell=\"year\"] { background: %2; color: %4; border: none; border-radius: 15px;"
             " padding: 0 14px; font-weight: normal; }"
             "QPushButton[pickCell=\"year\"][marked=\"true\"] { background: %7; color: %1; font-weight: bold; }")
             .arg(hex(Colour::OnDark), hex(Colour::Surface), hex(Colour::Chosen), hex(Colour::Ink),
                  QString::number(kFieldRadius), rgba(Colour::Teal, 51), hex(Colour::Band),
                  hex(Colour::Positive));
    s += QStringLiteral(
             "QWidget[ground=\"card\"] QLabel { border: none; }"
             "QWidget[ground=\"panel\"] { background: %3; border-radius: %2px; }"
             "QWidget[ground=\"rule\"] { background: %1; }"
             "QToolButton[menuRow=\"true\"] { color: %4; text-align: left; padding: 6px 8px; border: none;"
             " background: transparent; }")
             .arg(hex(Colour::TileBorder), QString::number(kFieldRadius), hex(Colour::DialogGround), hex(Colour::Ink));

    // Players and notices: the parts of a video player over its picture (property "playerPart"; a
    // help page's player in the page has the rounded corners of a white dialog),
    // the snackbar by its style ("snackbarStyle"), a notice's card ("notice"), a row's swiped-open
    // action ("swipeAction"), a label's tone ("tone") and a read-only value's box ("readOnlyValue").
    s += QStringLiteral(
             "QWidget[playerPart=\"screen\"] { background: %1; }"
             "help--VideoWidget[playerPart=\"screen\"] { border-radius: %9px; }"
             "QWidget[playerPart=\"veil\"] { background: %2; }"
             "QWidget[playerPart=\"shade\"] { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %3, stop:1 %4); }"
             "QWidget[playerPart=\"dim\"] { background: %5; }"
             "QLabel[playerPart=\"text\"] { color: %6; background: transparent; }"
             "QLabel[playerPart=\"smallText\"] { color: %6; background: transparent; font-size: 12px; }"
             "QAbstractButton[playerPart=\"icon\"] { border: none; background: transparent; }"
             "QSlider[playerPart=\"seek\"]::groove:horizontal { height: 4px; background: %7; }"
             "QSlider[playerPart=\"seek\"]::sub-page:horizontal { background: %8; }"
             "QSlider[playerPart=\"seek\"]::handle:horizontal { background: %8; width: 12px; margin: -4px 0;"
             " border-radius: 6px; }")
             .arg(hex(Colour::Screen), rgba(Colour::Screen, 97), rgba(Colour::Screen, 0), rgba(Colour::Screen, 180),
                  rgba(Colour::Screen, 128), hex(Colour::OnDark), hex(Colour::Disabled), hex(Colour::Seek),
                  QString::number(kPlainDialogRadius));
    s += QStringLiteral(
             "QLabel[snackbarStyle] { background: %1; color: %2; padding: 12px 18px; border-radius: 6px; }"
             "QLabel[snackbarStyle=\"error\"] { background: %3; }"
             "QFrame[notice=\"true\"] { background: %1; border-radius: %4px; }"
             "QFrame[notice=\"true\"] QLabel { color: %2; background: transparent; }"
             "QPushButton[swipeAction=\"true\"] { background: %3; color: %2; border: none; border-radius: 0; font-weight: bold; }"
             "QLabel[tone=\"quiet\"] { color: %5; }"
             "QLabel[tone=\"positive\"] { color: %6; }"
             "QLabel[tone=\"caution\"] { color: %7; }"
             "QLabel[readOnlyValue=\"true\"] { background: %8; color: %9; border-radius: 6px; padding: 6px; }")
             .arg(hex(Colour::NoteGround), hex(Colour::OnDark), hex(Colour::Error), QString::number(kPlainDialogRadius),
                  hex(Colour::Quiet), hex(Colour::Positive), hex(Colour::Caution), hex(Colour::ReadOnlyGround), hex(Colour::Ink));
    // Form parts (the book entries, the formula forms, the weft and beam rows): the ruled input
    // cell of a table, white where filled and marked for a 0 that leaves a total empty; the grey
    // figure of a formula form, in ink where the form writes its own copy; the net balance bar
    // over an entry list; the white filter button with its red dot; and the two toggles of an
    // entry form (cash or stock in, out), filled in their side's colour while chosen.
    s += QStringLiteral(
             "QLineEdit[tableCell=\"true\"][cellLook=\"ruled\"] { background: transparent; border: 1px solid %1;"
             " border-radius: 0; padding: 0; }"
             "QLineEdit[tableCell=\"true\"][cellLook=\"ruled\"][filled=\"true\"] { background: %2; }"
             "QLineEdit[tableCell=\"true\"][cellLook=\"ruled\"][zeroMarked=\"true\"] { background: %3; border-color: %4; }"
             "QLineEdit[figureBox=\"quiet\"] { color: %5; }"
             "QLineEdit[figureBox=\"ink\"] { color: %6; }"
             "QFrame[formPart=\"netBalance\"] { background: %7; border-radius: %8px; }"
             "QFrame[formPart=\"netBalance\"] QLabel { color: %9; font-weight: bold; }")
             .arg(hex(Colour::TileBorder), hex(Colour::Surface), hex(Colour::ErrorTint), hex(Colour::Error),
                  hex(Colour::Quiet), hex(Colour::Ink), hex(Colour::Teal), QString::number(kFieldRadius),
                  hex(Colour::OnDark));
    s += QStringLiteral(
             "QToolButton[formPart=\"filter\"] { background: %1; border: none; border-radius: 6px; padding: 4px; }"
             "QLabel[formPart=\"filterDot\"] { background: %2; border-radius: 4px; }"
             "QPushButton[entryToggle] { background: %3; color: %4; border: none; border-radius: %5px; padding: 10px; }"
             "QPushButton[entryToggle][marked=\"true\"] { color: %6; font-weight: bold; }"
             "QPushButton[entryToggle=\"in\"][marked=\"true\"] { background: %7; }"
             "QPushButton[entryToggle=\"out\"][marked=\"true\"] { background: %2; }")
             .arg(hex(Colour::Surface), hex(Colour::Error), hex(Colour::QuietGround), hex(Colour::Ink),
                  QString::number(kFieldRadius), hex(Colour::OnDark), hex(Colour::Positive));

    // One kind per look: a white dialog's bold title and its bar and foot rounded with its corners;
    // the cells of a table by kind (property "cellKind", with the ruled cell's rules above): a box
    // holding a check, the heading on the band's teal, a table widget of figures, a ruled row.
    s += QStringLiteral(
             "QWidget[dialogKind=\"sheet\"] QLabel#title { font-weight: bold; }"
             "QWidget[dialogKind=\"sheet\"] > QWidget[barKind] { border-top-left-radius: %1px;"
             " border-top-right-radius: %1px; }"
             "QWidget[dialogKind=\"sheet\"] > QWidget[ground=\"footBar\"] { border-bottom-left-radius: %1px;"
             " border-bottom-right-radius: %1px; }"
             "QWidget[cellKind=\"ruled\"] { border: 1px solid %2; }"
             "QLabel[cellKind=\"bandHeading\"] { font-weight: bold; background: %3; color: %4; }"
             "QTableWidget[cellKind=\"table\"] { border: 1px solid %2; gridline-color: %5; }"
             "QTableWidget[cellKind=\"table\"] QHeaderView::section { background: %6; border: none; border-right: 1px solid %5;"
             " border-bottom: 1px solid %5; padding: 4px 8px; font-weight: bold; }"
             "QWidget[cellKind=\"ruledRow\"] { border-bottom: 1px solid %5; }")
             .arg(QString::number(kCardRadius), hex(Colour::Border), hex(Colour::Teal), hex(Colour::OnDark),
                  hex(Colour::TileBorder), hex(Colour::ReadOnlyGround));

    // The kit's calendar (core::ui::dressCalendar, property "calendar"): its navigation bar on the
    // surface, the month and year in bold ink with no menu mark, the chevrons on a clear ground;
    // the days on the surface, the chosen one filled in the action colour.
    s += QStringLiteral(
             "QCalendarWidget[calendar=\"true\"] QWidget#qt_calendar_navigationbar { background: %1;"
             " border-bottom: 1px solid %2; }"
             "QCalendarWidget[calendar=\"true\"] QToolButton { background: transparent; color: %3; border: none;"
             " border-radius: %4px; font-weight: bold; padding: 4px 8px; }"
             "QCalendarWidget[calendar=\"true\"] QToolButton:hover, QCalendarWidget[calendar=\"true\"] QToolButton:pressed"
             " { background: %5; }"
             "QCalendarWidget[calendar=\"true\"] QToolButton::menu-indicator { image: none; width: 0; }"
             "QCalendarWidget[calendar=\"true\"] QSpinBox { background: %1; color: %3; border: 1px solid %2;"
             " border-radius: %4px; selection-background-color: %6; selection-color: %7; }"
             "QCalendarWidget[calendar=\"true\"] QMenu { background: %1; color: %3; border: 1px solid %2; }"
             "QCalendarWidget[calendar=\"true\"] QMenu::item:selected { background: %5; }"
             "QCalendarWidget[calendar=\"true\"] QAbstractItemView { background: %1; color: %3; border: none; outline: 0;"
             " selection-background-color: %6; selection-color: %7; }"
             // the days of the months before and after, which the calendar draws in its disabled colour
             "QCalendarWidget[calendar=\"true\"] QAbstractItemView:disabled { color: %8; }")
             .arg(hex(Colour::Surface), hex(Colour::Divider), hex(Colour::Ink), QString::number(kFieldRadius),
                  hex(Colour::QuietGround), hex(Colour::Action), hex(Colour::OnDark), hex(Colour::Disabled));

    // A choice tile keeps its shape: a chosen tile's border is twice as thick as the others' (its
    // padding one pixel less, so that the tile keeps its size), and its round marker is a ring in the
    // icon colour, with a dot in the family's colour while chosen.
    s += QStringLiteral(
             "QAbstractButton[buttonKind=\"choiceTile\"]:checked { border-width: 2px; padding: 7px 11px; }"
             "QRadioButton[buttonKind=\"choiceTile\"]::indicator { width: 12px; height: 12px; border: 2px solid %1;"
             " border-radius: 8px; background: %2; }"
             "QRadioButton[buttonKind=\"choiceTile\"]::indicator:checked { border-color: %3;"
             " background: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5, stop:0 %3, stop:0.55 %3,"
             " stop:0.65 %2, stop:1 %2); }")
             .arg(hex(Colour::Icon), hex(Colour::Surface), hex(Colour::Band));
    s += perFamily(QStringLiteral(
        "QRadioButton[buttonKind=\"choiceTile\"][family=\"%1\"]::indicator:checked { border-color: %2;"
        " background: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5, stop:0 %2, stop:0.55 %2,"
        " stop:0.65 SURFACE, stop:1 SURFACE); }").replace(QStringLiteral("SURFACE"), hex(Colour::Surface)));
    return s;
}

} // namespace

QString familyName(const QColor &c)
{
    for (const Family &f : kFamilies)
        if (colour(f.role) == c)
            return QString::fromLatin1(f.name);
    return {};
}

static_assert(metric::kFieldHeight == core::ui::kFieldHeight, "one field height");

void setFamily(QWidget *w, Colour role)
{
    setLookProperty(w, "family", familyName(colour(role)));
}

void setGround(QWidget *w, Ground ground)
{
    static const char *const names[] = {"surface", "page", "chosen", "readOnly", "dialog", "alert", "footBar", "card", "chosenCard", "badge", "bandShade", "panel", "rule"};
    w->setAttribute(Qt::WA_StyledBackground);
    setLookProperty(w, "ground", QString::fromLatin1(names[int(ground)]));
}

void setFiguresPanel(QWidget *panel, FiguresPanel kind)
{
    panel->setAttribute(Qt::WA_StyledBackground);
    setLookProperty(panel, "panelKind", kind == FiguresPanel::Totals ? QStringLiteral("totals") : QStringLiteral("day"));
}

void setPlaceholderShown(QWidget *w, bool placeholder)
{
    setLookProperty(w, "placeholder", placeholder);
}

int buttonHeight(ButtonKind kind)
{
    using namespace metric;
    switch (kind) {
    case ButtonKind::Bar:
    case ButtonKind::Outlined:
    case ButtonKind::Grey:
        return kActionHeight;
    case ButtonKind::Pill:
        return kPillHeight;
    case ButtonKind::RoundAdd:
        return kRoundAddSize;
    case ButtonKind::Tab:
    case ButtonKind::PageTab:
        return kTabHeight;
    case ButtonKind::Chip:
        return kChipHeight;
    case ButtonKind::ChoiceTile:
        return metric::kFieldHeight;
    case ButtonKind::Text:
        return 0;
    }
    return 0;
}

int titleSize(BarKind kind)
{
    return kind == BarKind::Pushed ? metric::kPushedTitle : metric::kBandTitle;
}

QString fontFamily()
{
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Roboto-Regular.ttf"));
        // The bold face of the same family, drawn rather than made up from the regular one.
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Roboto-Bold.ttf"));
        const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
        return families.isEmpty() ? QStringLiteral("Roboto") : families.first();
    }();
    return family;
}

QFont font(int pixels, bool bold)
{
    QFont f = QApplication::font();
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QFrame *divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setProperty("divider", true);
    line->setFixedHeight(1);
    return line;
}

namespace {

void setKind(QWidget *w, const char *property)
{
    w->setAttribute(Qt::WA_StyledBackground);
    setLookProperty(w, property, true);
}

} // namespace

void setOutlined(QWidget *box)
{
    setKind(box, "outlined");
}

void setPictureSlot(QWidget *slot)
{
    setKind(slot, "pictureSlot");
}

void setPickerRows(QWidget *list)
{
    setLookProperty(list, "pickerRows", true);
}

QString applicationStyleSheet()
{
    static const QString sheet = buildSheet();
    return sheet;
}

void installTheme()
{
    // A test without widgets runs a bare core application, which has no look to dress.
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app)
        return;
    if (app->styleSheet() != applicationStyleSheet())
        app->setStyleSheet(applicationStyleSheet());
    installPlainTextLabels();
}

void setPlayerPart(QWidget *w, PlayerPart part)
{
    static const char *const names[] = {"screen", "veil", "shade", "dim", "text", "smallText", "seek", "icon"};
    w->setAttribute(Qt::WA_StyledBackground);
    setLookProperty(w, "playerPart", QString::fromLatin1(names[int(part)]));
}

} // namespace core::ui

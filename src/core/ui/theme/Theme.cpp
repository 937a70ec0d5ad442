#include "core/ui/theme/Theme.h"

#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/theme/Faces.h"
#include "core/ui/theme/FieldLook.h"
#include "core/ui/theme/HintColour.h"
#include "core/ui/theme/LabelsWithin.h"
#include "core/ui/theme/LookProperty.h"
#include "core/ui/theme/ThemeStart.h"
#include "core/ui/theme/PlainTextLabels.h"
#include "core/ui/pages/TopBar.h"
#include "core/platform/Platform.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QStyle>
#include <QWidget>

#include <iterator>
#include <optional>

namespace core::ui {

namespace {

// Every role's colour in the light and in the dark scheme, in the order of the roles.
struct RoleColours
{
    Colour role;
    QRgb light;
    QRgb dark;
};

constexpr RoleColours kRoles[] = {
    {Colour::Ink, 0x212121, 0xe3e3e3},
    {Colour::OnDark, 0xffffff, 0xffffff},
    {Colour::Hint, 0x6b6b6b, 0x9a9a9a},
    {Colour::HintOnDark, 0xc5cae9, 0xc5cae9},
    {Colour::Icon, 0x757575, 0xa0a0a0},
    {Colour::Error, 0xb71c1c, 0xf28b82},
    {Colour::Disabled, 0x9e9e9e, 0x6b6b6b},
    {Colour::DisabledGround, 0xb0b6bd, 0x3a4047},
    {Colour::Unmarked, 0x5c6670, 0xa3acb5},
    {Colour::Page, 0xf2f4f7, 0x121416},
    {Colour::Surface, 0xffffff, 0x1e2124},
    {Colour::DialogGround, 0xf5f7f8, 0x24282c},
    {Colour::ReadOnlyGround, 0xeceff1, 0x2b3034},
    {Colour::QuietGround, 0xe4e7eb, 0x30353a},
    {Colour::ChipGround, 0xcfdbde, 0x2f4347},
    {Colour::Border, 0xb0bec5, 0x56626a},
    {Colour::TileBorder, 0xd0d5dd, 0x434b54},
    {Colour::Action, 0x1f3a5f, 0x1f3a5f},
    {Colour::Band, 0x3f51b5, 0x3f51b5},
    {Colour::Accent, 0x0f4c5c, 0x0f4c5c},
    {Colour::Pink, 0xd81b60, 0xd81b60},
    {Colour::Teal, 0x0f4c5c, 0x0f4c5c},
    {Colour::ErrorTint, 0xfdecea, 0x3b2220},
    {Colour::Chosen, 0xe8eaf6, 0x2a2f4a},
    {Colour::TotalsGlow, 0xb620d9, 0xb620d9},
    {Colour::TotalsDeep, 0x6a1b9a, 0x6a1b9a},
    {Colour::DayGlow, 0x009688, 0x009688},
    {Colour::DayDeep, 0x1a237e, 0x1a237e},
    {Colour::Quiet, 0x616161, 0xb0b0b0},
    {Colour::CardBorder, 0xe0e0e0, 0x363b40},
    {Colour::Positive, 0x2e7d32, 0x81c995},
    {Colour::Caution, 0xf57c00, 0xffb74d},
    {Colour::SearchOnDark, 0x2c4a75, 0x2c4a75},
    {Colour::Divider, 0xe0e0e0, 0x363b40},
    {Colour::MarkedRow, 0xcfdbde, 0x2f4347},
    {Colour::Screen, 0x000000, 0x000000},
    {Colour::Seek, 0xe53935, 0xe53935},
    {Colour::NoteGround, 0x323232, 0x3c4043},
    {Colour::CalculatorPage, 0x1c1c1c, 0x1c1c1c},
    {Colour::CalculatorDigit, 0x333333, 0x333333},
    {Colour::CalculatorFunction, 0xa5a5a5, 0xa5a5a5},
    {Colour::CalculatorOperator, 0xd86f00, 0xd86f00},
    {Colour::CalculatorPressed, 0x777777, 0x777777},
    {Colour::CalculatorOnLight, 0x000000, 0x000000},
    {Colour::DisabledOnFill, 0xf0f0f0, 0xa0a0a0},
    {Colour::ActionInk, 0x1f3a5f, 0x8ab4f8},
    {Colour::BandInk, 0x3f51b5, 0x9fa8da},
    {Colour::ErrorFill, 0xb71c1c, 0xc62828},
    {Colour::PositiveFill, 0x2e7d32, 0x2e7d32},
    {Colour::TealInk, 0x0f4c5c, 0x80cbc4},
    {Colour::HomeBand, 0x1b234a, 0x1b234a},
    {Colour::ChartExpense, 0x89fcd4, 0x89fcd4},
    {Colour::ChartPick, 0xe95a87, 0xe95a87},
    {Colour::CurrentTab, 0x0d2c6c, 0x8ab4f8},
    {Colour::HomeTile, 0xe3e8f4, 0x2a2f4a},
    {Colour::HomeTileDown, 0xc5cee6, 0x3a4166},
    {Colour::HomeTileInk, 0x1b234a, 0xc5cae9},
    {Colour::ListDivider, 0xd9d9d9, 0x363b40},
    {Colour::CashIn, 0x1a7a38, 0x81c995},
    {Colour::CashOut, 0xa11d1d, 0xf28b82},
    {Colour::CashInTint, 0xe6f4f1, 0x1f3330},
    {Colour::CashOutTint, 0xfbeaea, 0x3b2220},
};

constexpr bool rolesInOrder()
{
    for (int i = 0; i < int(std::size(kRoles)); ++i)
        if (int(kRoles[i].role) != i)
            return false;
    return true;
}
static_assert(rolesInOrder() && std::size(kRoles) == std::size_t(Colour::CashOutTint) + 1,
              "one row per role, in the roles' order");

Scheme g_scheme = Scheme::Light;

} // namespace

QColor colour(Colour role, Scheme scheme)
{
    const RoleColours &row = kRoles[int(role)];
    return QColor::fromRgb(scheme == Scheme::Dark ? row.dark : row.light);
}

QColor colour(Colour role)
{
    return colour(role, g_scheme);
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
    Colour ink; // the family's colour as text or a line on the page
};

// The family colours, in the order a colour given as a family's is looked up (Accent and Teal
// are one colour: a list's pill and the items' family).
constexpr Family kFamilies[] = {
    {Colour::Band, "band", Colour::BandInk},      {Colour::Action, "action", Colour::ActionInk},
    {Colour::Teal, "teal", Colour::TealInk},      {Colour::Pink, "pink", Colour::Pink},
    {Colour::HomeBand, "home", Colour::HomeBand},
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

// A rule of the sheet for every family: `rule` with %1 for the family's name, %2 for its colour as
// a ground and %3 for its colour as text or a line on the page.
QString perFamily(const QString &rule)
{
    QString out;
    for (const Family &f : kFamilies)
        out += QString(rule)
                   .replace(QLatin1String("%1"), QLatin1String(f.name))
                   .replace(QLatin1String("%2"), hex(f.role))
                   .replace(QLatin1String("%3"), hex(f.ink));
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
             "QAbstractButton[buttonKind=\"outlined\"] { background: %6; color: %9; border: 1px solid %9;"
             " border-radius: %3px; font-weight: bold; padding: 6px 14px; }"
             "QAbstractButton[buttonKind=\"outlined\"]:disabled { color: %7; border-color: %4; }"
             "QAbstractButton[buttonKind=\"grey\"] { background: %8; color: %9; border: none; border-radius: %3px;"
             " font-weight: bold; padding: 6px 14px; }"
             "QAbstractButton[buttonKind=\"grey\"]:disabled { color: %7; }"
             // a grey button standing as the choice not taken of a pair (setMarked false): greyed
             "QAbstractButton[buttonKind=\"grey\"][marked=\"false\"] { color: %10; }")
             .arg(hex(Colour::Action), hex(Colour::OnDark), QString::number(kCornerRadius), hex(Colour::DisabledGround),
                  hex(Colour::DisabledOnFill), hex(Colour::Surface), hex(Colour::Disabled), hex(Colour::QuietGround),
                  hex(Colour::ActionInk), hex(Colour::Unmarked));
    s += QStringLiteral(
             "QAbstractButton[buttonKind=\"pill\"] { background: %1; color: %2; border: none; border-radius: %3px;"
             " font-weight: bold; padding: 8px 18px; }"
             "QAbstractButton[buttonKind=\"pill\"]:disabled { background: %4; }"
             "QAbstractButton[buttonKind=\"roundAdd\"] { background: %5; border: none; border-radius: %6px; }"
             "QAbstractButton[buttonKind=\"roundAdd\"]:disabled { background: %4; }")
             .arg(hex(Colour::Accent), hex(Colour::OnDark), QString::number(kPillHeight / 2),
                  hex(Colour::DisabledGround), hex(Colour::Band), QString::number(kRoundAddSize / 2));
    s += perFamily(QStringLiteral("QAbstractButton[buttonKind=\"pill\"][family=\"%1\"],"
                                  " QAbstractButton[buttonKind=\"roundAdd\"][family=\"%1\"] { background: %2; }"));
    s += QStringLiteral(
             "QAbstractButton[buttonKind=\"text\"] { background: transparent; color: %1; border: none; font-weight: "
             "bold;"
             " padding: 6px 10px; }"
             "QAbstractButton[buttonKind=\"text\"][marked=\"false\"] { color: %2; }"
             "QAbstractButton[buttonKind=\"text\"][placeholder=\"true\"] { color: %7; font-weight: normal; }"
             "QAbstractButton[buttonKind=\"text\"]:disabled { color: %3; }"
             "QAbstractButton[buttonKind=\"chip\"] { background: %4; color: %5; border: none; border-radius: %6px;"
             " padding: 6px 14px; }")
             .arg(hex(Colour::ActionInk), hex(Colour::Unmarked), hex(Colour::Disabled), hex(Colour::ChipGround),
                  hex(Colour::Ink), QString::number(kChipHeight / 2), hex(Colour::Hint));
    s += QStringLiteral(
             "QAbstractButton[buttonKind=\"tab\"] { background: %1; color: %2; border: 1px solid transparent;"
             " border-radius: 5px; padding: 6px 14px; }"
             "QAbstractButton[buttonKind=\"tab\"][marked=\"true\"] { border-color: %5; }"
             "QAbstractButton[buttonKind=\"pageTab\"] { background: %1; color: %5; border: 1px solid %5; "
             "border-radius: 5px;"
             " padding: 6px 14px; }"
             "QAbstractButton[buttonKind=\"pageTab\"][marked=\"true\"], QAbstractButton[buttonKind=\"pageTab\"]:checked"
             " { background: %3; color: %4; }")
             .arg(hex(Colour::Surface), hex(Colour::Ink), hex(Colour::Band), hex(Colour::OnDark), hex(Colour::BandInk));
    s += perFamily(
        QStringLiteral("QAbstractButton[buttonKind=\"tab\"][family=\"%1\"][marked=\"true\"] { border-color: %3; }"
                       "QAbstractButton[buttonKind=\"pageTab\"][family=\"%1\"] { color: %3; border-color: %3; }"
                       "QAbstractButton[buttonKind=\"pageTab\"][family=\"%1\"][marked=\"true\"],"
                       " QAbstractButton[buttonKind=\"pageTab\"][family=\"%1\"]:checked"
                       " { background: %2; color: %4; }")
            .arg(QStringLiteral("%1"), QStringLiteral("%2"), QStringLiteral("%3"),
                 hex(Colour::OnDark))); // %1-%3: per family
    s += QStringLiteral("QAbstractButton[buttonKind=\"choiceTile\"] { background: %1; color: %2; border: 1px solid %3;"
                        " border-radius: 8px; padding: 8px 12px; spacing: 8px; }"
                        "QAbstractButton[buttonKind=\"choiceTile\"]:checked { background: %4; border-color: %5; }")
             .arg(hex(Colour::Surface), hex(Colour::Ink), hex(Colour::TileBorder), hex(Colour::Chosen),
                  hex(Colour::BandInk));
    s += perFamily(
        QStringLiteral("QAbstractButton[buttonKind=\"choiceTile\"][family=\"%1\"]:checked { border-color: %3; }"));

    // Field boxes: a white box with a thin grey border and rounded corners, dark while focused.
    s += QStringLiteral("[fieldBox=\"true\"] { background: %1; border: 1px solid %2; border-radius: %3px; }"
                        "[fieldBox=\"true\"][greyed=\"true\"] { background: %4; }"
                        "QLineEdit[fieldBox=\"true\"] { padding: 0 10px; }"
                        "QLineEdit[fieldBox=\"true\"]:focus { border-color: %5; }"
                        "QPushButton[fieldBox=\"true\"] { color: %6; text-align: left; padding: 0 10px; }"
                        "QPushButton[fieldBox=\"true\"]:focus { border-color: %5; }"
                        "QLineEdit[innerField=\"true\"] { border: none; background: transparent; padding: 0 4px; }"
                        // A typed field's box is drawn under it from a picture (StyledGround): the
                        // rule leaves it out, its border's width added to the room round the text.
                        "QLineEdit[fieldBox=\"true\"][boxPicture=\"true\"] { border: none; border-radius: 0;"
                        " background: transparent; padding: 1px 11px; }")
             .arg(hex(Colour::Surface), hex(Colour::Border), QString::number(kFieldRadius), hex(Colour::ReadOnlyGround),
                  hex(Colour::ActionInk), hex(Colour::Ink));

    // The search field: a white box on a light page, a lighter box on a dark bar.
    s += QStringLiteral("core--ui--SearchField { background: %1; border: 1px solid %2; border-radius: %3px; }")
             .arg(hex(Colour::Surface), hex(Colour::Border), QString::number(metric::kSearchHeight / 2));

    // Top bars, by kind: the ground, and the title and buttons on it in white.
    s += QStringLiteral("QWidget[barKind=\"band\"] { background: %1; }"
                        "QWidget[barKind=\"pushed\"] { background: %2; }"
                        "QWidget[barKind=\"curved\"] { background: %2; border-bottom-left-radius: 16px;"
                        " border-bottom-right-radius: 16px; }"
                        "QWidget[barKind] QToolButton { color: %3; border: none; }"
                        "QWidget[barKind] QAbstractButton[buttonKind=\"text\"] { color: %3; padding: 0 6px; }"
                        "QWidget[barKind] QLabel#title { font-size: %4px; }"
                        "QWidget[barKind=\"pushed\"] QLabel#title { font-size: %5px; }")
             .arg(hex(Colour::Band), hex(Colour::Action), hex(Colour::OnDark), QString::number(kBandTitle),
                  QString::number(kPushedTitle));
    s += perFamily(QStringLiteral("QWidget[barKind=\"family\"][family=\"%1\"],"
                                  " QWidget[barKind=\"curved\"][family=\"%1\"] { background: %2; }"));

    // An alert's corners (the information dialog's) and the export notice's wide ones.
    constexpr int kAlertRadius = 8;
    constexpr int kWideDialogRadius = 25;
    // The dialogs by kind (core::ui::DialogKind), each with rounded corners: the small add and edit
    // dialogs on a pale card, every other kind on a white one, an alert with the smaller corners
    // of the information dialog, the export notice with wide ones. Every kind's title is the same
    // bold title.
    s += QStringLiteral("QWidget[dialogKind] { background: %5; border-radius: %2px; }"
                        "QWidget[dialogKind=\"card\"] { background: %1; }"
                        "QWidget[dialogKind=\"alert\"] { border-radius: %6px; }"
                        "QWidget[dialogKind][corners=\"wide\"] { border-radius: %7px; }"
                        "QWidget[dialogKind] > QLabel#title { color: %3; font-size: %4px; font-weight: bold; }")
             .arg(hex(Colour::DialogGround), QString::number(kCardRadius), hex(Colour::Ink),
                  QString::number(kDialogTitle), hex(Colour::Surface), QString::number(kAlertRadius),
                  QString::number(kWideDialogRadius));

    // Warping, costing, yarn and beam stock, book masters and books: a figure the user reads in
    // a field's box, in the paler type of what is not typed ("valueBox", with the box's own
    // look), a shaded panel of facts
    // ("panel"), an error's note ("note"), and the filled bar in a family's colour.
    s += QStringLiteral("QLabel[valueBox=\"true\"] { color: %1; padding: 0 10px; }"
                        "QWidget[panel=\"shaded\"] { background: %2; border-radius: %3px; }"
                        "QLabel[note=\"error\"] { color: %4; background: %5; padding: 4px; }")
             .arg(hex(Colour::Quiet), hex(Colour::ReadOnlyGround), QString::number(kFieldRadius), hex(Colour::Error),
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
             "QWidget[panel=\"calculator\"] QLabel#expression { color: %7; font-size: 30px; padding: 0 20px; }"
             "QWidget[panel=\"calculator\"] QLabel#display { color: %6; font-size: 70px; font-weight: 300; padding: 0 "
             "20px; }")
             .arg(hex(Colour::CalculatorPage), hex(Colour::CalculatorDigit), hex(Colour::CalculatorFunction),
                  hex(Colour::CalculatorOperator), hex(Colour::CalculatorPressed), hex(Colour::OnDark),
                  rgba(Colour::OnDark, 153)); // the sum so far: white at 60%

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
             "QLabel[ground=\"badge\"] { background: %15; color: %12; font-weight: bold; padding: 6px 12px; "
             "border-radius: 6px; }"
             "QLabel[cellKind], QLineEdit[cellKind], QPushButton[cellKind] { border: 1px solid %6; border-radius: 0;"
             " padding: 2px; color: %7; }"
             "QPushButton[cellKind=\"iconRoom\"] { padding: 2px 28px; }"
             "[cellKind=\"heading\"] { font-weight: bold; }"
             "QPushButton[cellKind][placeholder=\"true\"], QPushButton[fieldBox=\"true\"][placeholder=\"true\"] { "
             "color: %8; }"
             "QPushButton[cellKind]:disabled, QLineEdit[cellKind]:disabled { color: %9; }"
             "QLabel[cellKind=\"readOnly\"], QLineEdit[cellKind=\"readOnly\"] { color: %7; background: transparent; }"
             "QLabel[cellKind=\"readOnly\"][placeholder=\"true\"] { color: %8; }")
             .arg(hex(Colour::Surface), hex(Colour::Page), hex(Colour::Chosen), hex(Colour::ReadOnlyGround),
                  QString::number(kPlainDialogRadius), hex(Colour::Border), hex(Colour::Ink), hex(Colour::Hint),
                  hex(Colour::Disabled), hex(Colour::DialogGround), hex(Colour::ErrorFill), hex(Colour::OnDark),
                  hex(Colour::CardBorder), hex(Colour::TileBorder), hex(Colour::Band));
    const QString shade =
        QStringLiteral("QWidget[panelKind=\"%1\"] { border-radius: %2px; background: qlineargradient(x1:0, y1:0,"
                       " x2:1, y2:1, stop:0 %3, stop:1 %4); }");
    s += shade.arg(QStringLiteral("totals"), QString::number(kPlainDialogRadius), hex(Colour::TotalsGlow),
                   hex(Colour::TotalsDeep));
    s += shade.arg(QStringLiteral("day"), QString::number(kPlainDialogRadius), hex(Colour::DayGlow),
                   hex(Colour::DayDeep));

    // The kit: the search field by its ground, a list's marked row, the divider, an outlined row,
    // the picture slot and the rows of a plain list.
    s += QStringLiteral(
             "core--ui--SearchField[ground=\"dark\"] { background: %1; border: none; }"
             "core--ui--SearchField[ground=\"dark\"] QLineEdit { color: %2; }"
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
    // rows (property "menuRow"; the row the keyboard is on shows the tint of a chosen row).
    s += QStringLiteral("QLabel[textKind=\"heading\"] { color: %1; font-size: %2px; font-weight: bold; }"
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
                  hex(Colour::Error), hex(Colour::BandInk), QString::number(kBandTitle), hex(Colour::Positive),
                  QString::number(kDialogTitle));
    s += QStringLiteral(
             "QLabel[textKind=\"onDark\"] { color: %1; font-weight: bold; background: transparent; }"
             "QLabel[textKind=\"accented\"] { color: %9; }"
             "QLabel[textKind=\"tag\"] { background: %8; color: %1; border-radius: 6px; padding: 2px 8px; }"
             "QWidget[ground=\"bandShade\"] { background: %3; }"
             "QPushButton[pickCell=\"month\"] { background: transparent; color: %4; border: none; border-radius: %5px;"
             " font-weight: normal; }"
             "QPushButton[pickCell=\"month\"][marked=\"true\"] { background: %6; font-weight: bold; }"
             "QPushButton[pickCell=\"year\"] { background: %2; color: %4; border: none; border-radius: 15px;"
             " padding: 0 14px; font-weight: normal; }"
             "QPushButton[pickCell=\"year\"][marked=\"true\"] { background: %7; color: %1; font-weight: bold; }")
             .arg(hex(Colour::OnDark), hex(Colour::Surface), hex(Colour::Chosen), hex(Colour::Ink),
                  QString::number(kFieldRadius), rgba(Colour::Teal, 51), hex(Colour::Band), hex(Colour::PositiveFill),
                  hex(Colour::BandInk));
    s += QStringLiteral("QWidget[ground=\"panel\"] { background: %3; border-radius: %2px; }"
                        "QWidget[ground=\"rule\"] { background: %1; }"
                        "QToolButton[menuRow=\"true\"] { color: %4; text-align: left; padding: 6px 8px; border: none;"
                        " background: transparent; }"
                        "QToolButton[menuRow=\"true\"]:focus { background: %5; }")
             .arg(hex(Colour::TileBorder), QString::number(kFieldRadius), hex(Colour::DialogGround), hex(Colour::Ink),
                  hex(Colour::Chosen));

    // Players and notices: the parts of a video player over its picture (property "playerPart"),
    // the snackbar by its style ("snackbarStyle"), a notice's card ("notice"), a row's swiped-open
    // action ("swipeAction"), a label's tone ("tone") and a read-only value's box ("readOnlyValue").
    s += QStringLiteral("QWidget[playerPart=\"screen\"] { background: %1; }"
                        "QWidget[playerPart=\"veil\"] { background: %2; }"
                        "QWidget[playerPart=\"shade\"] { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 "
                        "%3, stop:1 %4); }"
                        "QWidget[playerPart=\"dim\"] { background: %5; }"
                        "QLabel[playerPart=\"text\"] { color: %6; background: transparent; }"
                        "QLabel[playerPart=\"smallText\"] { color: %6; background: transparent; font-size: 12px; }"
                        "QAbstractButton[playerPart=\"icon\"] { border: none; background: transparent; }"
                        "QSlider[playerPart=\"seek\"]::groove:horizontal { height: 4px; background: %7; }"
                        "QSlider[playerPart=\"seek\"]::sub-page:horizontal { background: %8; }"
                        "QSlider[playerPart=\"seek\"]::handle:horizontal { background: %8; width: 12px; margin: -4px 0;"
                        " border-radius: 6px; }")
             .arg(hex(Colour::Screen), rgba(Colour::Screen, 97), rgba(Colour::Screen, 0), rgba(Colour::Screen, 180),
                  rgba(Colour::Screen, 128), hex(Colour::OnDark), hex(Colour::Disabled), hex(Colour::Seek));
    s += QStringLiteral(
             "QLabel[snackbarStyle] { background: %1; color: %2; padding: 12px 18px; border-radius: 6px; }"
             "QLabel[snackbarStyle=\"error\"] { background: %3; }"
             "QFrame[notice=\"true\"] { background: %1; border-radius: %4px; }"
             "QPushButton[swipeAction=\"true\"] { background: %3; color: %2; border: none; border-radius: 0; "
             "font-weight: bold; }"
             "QLabel[tone=\"quiet\"] { color: %5; }"
             "QLabel[tone=\"positive\"] { color: %6; }"
             "QLabel[tone=\"caution\"] { color: %7; }"
             "QLabel[readOnlyValue=\"true\"] { background: %8; color: %9; border-radius: 6px; padding: 6px; }")
             .arg(hex(Colour::NoteGround), hex(Colour::OnDark), hex(Colour::ErrorFill),
                  QString::number(kPlainDialogRadius), hex(Colour::Quiet), hex(Colour::Positive), hex(Colour::Caution),
                  hex(Colour::ReadOnlyGround), hex(Colour::Ink));
    // Form parts (the book entries, the formula forms, the weft and beam rows): the ruled input
    // cell of a table, white where filled and marked for a 0 that leaves a total empty; the grey
    // figure of a formula form, in ink where the form writes its own copy; the net balance bar
    // over an entry list; the white filter button with its red dot; and the two toggles of an
    // entry form (cash or stock in, out), filled in their side's colour while chosen.
    s += QStringLiteral(
             "QLineEdit[tableCell=\"true\"][cellLook=\"ruled\"] { background: transparent; border: 1px solid %1;"
             " border-radius: 0; padding: 0; }"
             "QLineEdit[tableCell=\"true\"][cellLook=\"ruled\"][filled=\"true\"] { background: %2; }"
             "QLineEdit[tableCell=\"true\"][cellLook=\"ruled\"][zeroMarked=\"true\"] { background: %3; border-color: "
             "%4; }"
             "QLineEdit[figureBox=\"quiet\"] { color: %5; }"
             "QLineEdit[figureBox=\"ink\"] { color: %6; }"
             "QFrame[formPart=\"netBalance\"] { background: %7; border-radius: %8px; }")
             .arg(hex(Colour::TileBorder), hex(Colour::Surface), hex(Colour::ErrorTint), hex(Colour::Error),
                  hex(Colour::Quiet), hex(Colour::Ink), hex(Colour::Teal), QString::number(kFieldRadius));
    s +=
        QStringLiteral(
            "QToolButton[formPart=\"filter\"] { background: %1; border: none; border-radius: 6px; padding: 4px; }"
            "QLabel[formPart=\"filterDot\"] { background: %2; border-radius: 4px; }"
            "QPushButton[entryToggle] { background: %3; color: %4; border: none; border-radius: %5px; padding: 10px; }"
            "QPushButton[entryToggle][marked=\"true\"] { color: %6; font-weight: bold; }"
            "QPushButton[entryToggle=\"in\"][marked=\"true\"] { background: %7; }"
            "QPushButton[entryToggle=\"out\"][marked=\"true\"] { background: %8; }")
            .arg(hex(Colour::Surface), hex(Colour::Error), hex(Colour::QuietGround), hex(Colour::Ink),
                 QString::number(kFieldRadius), hex(Colour::OnDark), hex(Colour::PositiveFill), hex(Colour::ErrorFill));

    // One kind per look: a white dialog's bold title and its bar and foot rounded with its corners;
    // the cells of a table by kind (property "cellKind", with the ruled cell's rules above): a box
    // holding a check, the heading on the band's teal, a table widget of figures, a ruled row.
    s += QStringLiteral("QWidget[dialogKind] QLabel#title { font-weight: bold; }"
                        "QWidget[dialogKind] > QWidget[barKind] { border-top-left-radius: %1px;"
                        " border-top-right-radius: %1px; }"
                        "QWidget[dialogKind] > QWidget[ground=\"footBar\"] { border-bottom-left-radius: %1px;"
                        " border-bottom-right-radius: %1px; }"
                        "QWidget[cellKind=\"ruled\"] { border: 1px solid %2; }"
                        "QLabel[cellKind=\"bandHeading\"] { font-weight: bold; background: %3; color: %4; }"
                        "QTableWidget[cellKind=\"table\"] { border: 1px solid %2; gridline-color: %5; }"
                        "QTableWidget[cellKind=\"table\"] QHeaderView::section { background: %6; border: none; "
                        "border-right: 1px solid %5;"
                        " border-bottom: 1px solid %5; padding: 4px 8px; font-weight: bold; }"
                        "QWidget[cellKind=\"ruledRow\"] { border-bottom: 1px solid %5; }")
             .arg(QString::number(kCardRadius), hex(Colour::Border), hex(Colour::Teal), hex(Colour::OnDark),
                  hex(Colour::TileBorder), hex(Colour::ReadOnlyGround));

    // Colours by role alone, so that nothing a screen colours stays behind when the scheme turns:
    // a text's or a line's tone (setTone, property "tone"; a frame's line is drawn in its text
    // colour).
    struct ToneRule
    {
        const char *name;
        Colour role;
    };
    static constexpr ToneRule kTones[] = {
        {"ink", Colour::Ink},           {"quiet", Colour::Quiet},         {"hint", Colour::Hint},
        {"unmarked", Colour::Unmarked}, {"error", Colour::Error},         {"positive", Colour::Positive},
        {"caution", Colour::Caution},   {"actionInk", Colour::ActionInk}, {"bandInk", Colour::BandInk},
        {"tealInk", Colour::TealInk},   {"divider", Colour::Divider},     {"tileBorder", Colour::TileBorder},
        {"onDark", Colour::OnDark},     {"cashIn", Colour::CashIn},       {"cashOut", Colour::CashOut},
    };
    for (const ToneRule &t : kTones)
        s += QStringLiteral("QFrame[tone=\"%1\"], QLineEdit[tone=\"%1\"], QAbstractButton[tone=\"%1\"] { color: %2; }")
                 .arg(QLatin1String(t.name), hex(t.role));

    // The kit's calendar (core::ui::dressCalendar, property "calendar"): its navigation bar on the
    // surface, the month and year in bold ink with no menu mark, the chevrons on a clear ground;
    // the days on the surface, the chosen one filled in the action colour.
    s += QStringLiteral(
             "QCalendarWidget[calendar=\"true\"] QWidget#qt_calendar_navigationbar { background: %1;"
             " border-bottom: 1px solid %2; }"
             "QCalendarWidget[calendar=\"true\"] QToolButton { background: transparent; color: %3; border: none;"
             " border-radius: %4px; font-weight: bold; padding: 4px 8px; }"
             "QCalendarWidget[calendar=\"true\"] QToolButton:hover, QCalendarWidget[calendar=\"true\"] "
             "QToolButton:pressed"
             " { background: %5; }"
             "QCalendarWidget[calendar=\"true\"] QToolButton::menu-indicator { image: none; width: 0; }"
             "QCalendarWidget[calendar=\"true\"] QSpinBox { background: %1; color: %3; border: 1px solid %2;"
             " border-radius: %4px; selection-background-color: %6; selection-color: %7; }"
             "QCalendarWidget[calendar=\"true\"] QMenu { background: %1; color: %3; border: 1px solid %2; }"
             "QCalendarWidget[calendar=\"true\"] QMenu::item:selected { background: %5; }"
             "QCalendarWidget[calendar=\"true\"] QAbstractItemView { background: %1; color: %3; border: none; outline: "
             "0;"
             " selection-background-color: %6; selection-color: %7; }"
             // the days of the months before and after, which the calendar draws in its disabled colour
             "QCalendarWidget[calendar=\"true\"] QAbstractItemView:disabled { color: %8; }")
             .arg(hex(Colour::Surface), hex(Colour::Divider), hex(Colour::Ink), QString::number(kFieldRadius),
                  hex(Colour::QuietGround), hex(Colour::Action), hex(Colour::OnDark), hex(Colour::Disabled));

    // A choice tile keeps its shape: a chosen tile's border is twice as thick as the others' (its
    // padding one pixel less, so that the tile keeps its size), and its round marker is a ring in the
    // icon colour, with a dot in the family's ink while chosen (it stands on the chosen tint).
    s += QStringLiteral(
             "QAbstractButton[buttonKind=\"choiceTile\"]:checked { border-width: 2px; padding: 7px 11px; }"
             "QRadioButton[buttonKind=\"choiceTile\"]::indicator { width: 12px; height: 12px; border: 2px solid %1;"
             " border-radius: 8px; background: %2; }"
             "QRadioButton[buttonKind=\"choiceTile\"]::indicator:checked { border-color: %3;"
             " background: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5, stop:0 %3, stop:0.55 %3,"
             " stop:0.65 %2, stop:1 %2); }")
             .arg(hex(Colour::Icon), hex(Colour::Surface), hex(Colour::BandInk));
    s += perFamily(
        QStringLiteral(
            "QRadioButton[buttonKind=\"choiceTile\"][family=\"%1\"]::indicator:checked { border-color: %3;"
            " background: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5, stop:0 %3, stop:0.55 %3,"
            " stop:0.65 SURFACE, stop:1 SURFACE); }")
            .replace(QStringLiteral("SURFACE"), hex(Colour::Surface)));

    // The labels inside a container of a look of its own (property "within", setLabelsWithin in
    // LabelsWithin.h): the white bold text of a bar, a calculator key's sign (a function key's darker),
    // a figures panel's white text, a card's labels without a border, a notice's white text and the
    // net balance bar's white bold text. They stand last, in this order: each outranks every rule of
    // one attribute before it, as a rule naming the container and the label would.
    s += QStringLiteral("QLabel[within~=\"bar\"] { color: %1; font-weight: bold; }"
                        "QLabel[within~=\"calculatorKey\"] { color: %1; font-size: 30px; background: transparent; }"
                        "QLabel[within~=\"calculatorFunction\"] { color: %2; }"
                        "QLabel[within~=\"figuresPanel\"] { color: %1; }"
                        "QLabel[within~=\"card\"] { border: none; }"
                        "QLabel[within~=\"notice\"] { color: %1; background: transparent; }"
                        "QLabel[within~=\"netBalance\"] { color: %1; font-weight: bold; }")
             .arg(hex(Colour::OnDark), hex(Colour::CalculatorOnLight));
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

void setFamily(QWidget *w, Colour role)
{
    setLookProperty(w, "family", familyName(colour(role)));
}

void setGround(QWidget *w, Ground ground)
{
    static const char *const names[] = {"surface", "page",       "chosen", "readOnly",  "dialog", "alert", "footBar",
                                        "card",    "chosenCard", "badge",  "bandShade", "panel",  "rule"};
    w->setAttribute(Qt::WA_StyledBackground);
    setLookProperty(w, "ground", QString::fromLatin1(names[int(ground)]));
    setLabelsWithin(w, Within::Card, ground == Ground::Card);
}

void setFiguresPanel(QWidget *panel, FiguresPanel kind)
{
    panel->setAttribute(Qt::WA_StyledBackground);
    setLookProperty(panel, "panelKind",
                    kind == FiguresPanel::Totals ? QStringLiteral("totals") : QStringLiteral("day"));
    setLabelsWithin(panel, Within::FiguresPanel, true);
}

void setPlaceholderShown(QWidget *w, bool placeholder)
{
    setLookProperty(w, "placeholder", placeholder);
}

int buttonHeight(ButtonKind kind)
{
    using namespace metric;
    // In the order of the kinds: bar, pill, round add, outlined, text, chip, tab, page tab, grey,
    // choice tile.
    static constexpr int heights[] = {kActionHeight, kPillHeight, kRoundAddSize, kActionHeight, 0,
                                      kChipHeight,   kTabHeight,  kTabHeight,    kActionHeight, kFieldHeight};
    return heights[int(kind)];
}

int titleSize(BarKind kind)
{
    return kind == BarKind::Pushed ? metric::kPushedTitle : metric::kBandTitle;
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

namespace {

// Set by setScheme(): the window keeps its scheme whatever the system asks for.
bool g_schemeChosen = false;

std::optional<Scheme> schemeOfEnvironment()
{
    const QByteArray asked = qgetenv("VORNA_COLOR_SCHEME").trimmed().toLower();
    if (asked == "dark")
        return Scheme::Dark;
    if (asked == "light")
        return Scheme::Light;
    return std::nullopt;
}

Scheme wantedScheme()
{
    if (const std::optional<Scheme> asked = schemeOfEnvironment())
        return *asked;
    return platform::colourScheme().isDark() ? Scheme::Dark : Scheme::Light;
}

// The palette of what the sheet does not dress (a plain label's text, a view's ground, a tool
// tip): the system's own in the light scheme (the style's light one where the system is dark)
// with the theme's page ground and hint colour, the roles' in the dark one.
QPalette schemePalette(Scheme scheme)
{
    if (scheme == Scheme::Light) {
        const bool systemDark = !schemeOfEnvironment() && platform::colourScheme().isDark();
        QPalette p = systemDark ? QApplication::style()->standardPalette() : QPalette();
        p.setColor(QPalette::Window, colour(Colour::Page, Scheme::Light));
        p.setColor(QPalette::PlaceholderText, colour(Colour::Hint, Scheme::Light));
        return p;
    }
    QPalette p;
    const auto set = [&p](QPalette::ColorRole role, Colour c) { p.setColor(role, colour(c, Scheme::Dark)); };
    set(QPalette::Window, Colour::Page);
    set(QPalette::WindowText, Colour::Ink);
    set(QPalette::Base, Colour::Surface);
    set(QPalette::AlternateBase, Colour::ReadOnlyGround);
    set(QPalette::Text, Colour::Ink);
    set(QPalette::Button, Colour::QuietGround);
    set(QPalette::ButtonText, Colour::Ink);
    set(QPalette::BrightText, Colour::OnDark);
    set(QPalette::PlaceholderText, Colour::Hint);
    set(QPalette::ToolTipBase, Colour::NoteGround);
    set(QPalette::ToolTipText, Colour::OnDark);
    set(QPalette::Highlight, Colour::Band);
    set(QPalette::HighlightedText, Colour::OnDark);
    set(QPalette::Link, Colour::BandInk);
    set(QPalette::LinkVisited, Colour::BandInk);
    set(QPalette::Light, Colour::Border);
    set(QPalette::Midlight, Colour::TileBorder);
    set(QPalette::Mid, Colour::CardBorder);
    set(QPalette::Dark, Colour::Page);
    set(QPalette::Shadow, Colour::Screen);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, colour(Colour::Disabled, Scheme::Dark));
    return p;
}

// The platform style draws the ring of a radio button and the box of a check box in the window's
// ground, darkened: on the page's grey it is a faint ring, and on a dark page a ring darker than
// the page, which no one sees. Their palette's window is the one whose darker shade is the
// theme's icon grey, so that an empty ring or box reads as a control on either ground; their text
// and fills stay the scheme's.
QPalette indicatorPalette(Scheme scheme)
{
    QPalette p = schemePalette(scheme);
    p.setColor(QPalette::Window, colour(Colour::Icon, scheme).lighter(140));
    return p;
}

// The scheme's palette for the application, and the indicators' own for its radio buttons and
// check boxes.
void setSchemePalettes(Scheme scheme)
{
    QApplication::setPalette(schemePalette(scheme));
    const QPalette indicators = indicatorPalette(scheme);
    QApplication::setPalette(indicators, "QRadioButton");
    QApplication::setPalette(indicators, "QCheckBox");
}

// Dresses the application in the scheme in force, unless it is dressed so already.
void dress(QApplication *app)
{
    const QString sheet = applicationStyleSheet();
    if (app->styleSheet() == sheet)
        return;
    setSchemePalettes(g_scheme);
    app->setStyleSheet(sheet);
}

void dressIn(Scheme scheme)
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    g_scheme = scheme;
    if (app)
        dress(app);
}

} // namespace

Scheme scheme()
{
    return g_scheme;
}

QString applicationStyleSheet()
{
    static QString sheets[2];
    QString &sheet = sheets[int(g_scheme)];
    if (sheet.isEmpty())
        sheet = buildSheet();
    return sheet;
}

void installPalette()
{
    // A test without widgets runs a bare core application, which has no look to dress.
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app)
        return;
    if (!g_schemeChosen)
        g_scheme = wantedScheme();
    // The system's word that its look changed: the window follows it unless a scheme was chosen
    // or forced.
    static QPointer<platform::ColourScheme> followed;
    if (!schemeOfEnvironment() && followed != &platform::colourScheme()) {
        followed = &platform::colourScheme();
        QObject::connect(followed, &platform::ColourScheme::changed, app, [] {
            if (!g_schemeChosen)
                dressIn(wantedScheme());
        });
    }
    // Until the sheet comes, the scheme's palette; dress() sets both together from then on.
    if (app->styleSheet().isEmpty())
        setSchemePalettes(g_scheme);
}

void installTheme()
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app)
        return;
    installApplicationFont();
    installPalette();
    dress(app);
    installPlainTextLabels();
    installHintColour();
}

void setScheme(Scheme scheme)
{
    g_schemeChosen = true;
    dressIn(scheme);
}

void followSystemScheme()
{
    g_schemeChosen = false;
    installTheme();
}

void setPlayerPart(QWidget *w, PlayerPart part)
{
    static const char *const names[] = {"screen", "veil", "shade", "dim", "text", "smallText", "seek", "icon"};
    w->setAttribute(Qt::WA_StyledBackground);
    setLookProperty(w, "playerPart", QString::fromLatin1(names[int(part)]));
}

} // namespace core::ui

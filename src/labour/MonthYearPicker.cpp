/*
 * Lets the user choose a month in a dialog or a year from a strip of chips, and hands the choice
 * to a callback given at construction. The month dialog keeps the shown year and the opening
 * month; stepping changes the year alone, and tapping a month joins the two into a date, closes
 * the dialog and then reports it. Its row heights follow the window it is shown in, through an
 * event filter set at the first show. The year strip keeps its choice as the chip's text, and that
 * same text finds the chip to mark and goes to the callback.
 */
#include "labour/MonthYearPicker.h"

#include "core/ui/theme/Theme.h"
#include "core/ui/theme/LookKinds.h"
#include "core/nav/Navigator.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/dialogs/DialogCard.h"
#include "core/ui/pages/TopBar.h"
#include "core/ui/lists/ScrollAreas.h"
#include "labour/LabourUi.h"
#include "labour/PaymentModels.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace labour {

namespace {
// With the row's margins of 6 above and below, a chip takes 42 of the 48 pixels the strip is fixed
// to. A taller chip needs a taller strip, as vertical scrolling has no bar to show it.
constexpr int kChipHeight = 30;
} // namespace

MonthYearPicker::MonthYearPicker(const QDate &selected, Picked onPicked, QWidget *parent)
    : QWidget(parent)
    , m_year(selected.year())
    , m_month(selected.month())
    , m_onPicked(std::move(onPicked))
{
    setObjectName(QStringLiteral("MonthYearPicker"));
    core::ui::setDialogKind(this, core::ui::DialogKind::Picker);
    setFixedWidth(340);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 8);
    // The title the theme dresses as every dialog's; no close icon: a month or "Cancel" closes it.
    auto *title = new QLabel(QStringLiteral("Select Month and Year"), this);
    title->setObjectName(QStringLiteral("title"));
    column->addWidget(title);
    auto *yearRow = new QHBoxLayout;
    auto *previous = core::ui::iconToolButton(QStringLiteral("arrow_back"), QStringLiteral("Previous year"),
                                              QStringLiteral("previousYear"), this);
    auto *next = new QToolButton(this);
    next->setObjectName(QStringLiteral("nextYear"));
    next->setAutoRaise(true);
    setForwardIcon(next, core::ui::colour(core::ui::Colour::Ink), QStringLiteral("Next year"));
    m_yearText = new QLabel(QString::number(m_year), this);
    m_yearText->setObjectName(QStringLiteral("pickerYear"));
    m_yearText->setAlignment(Qt::AlignCenter);
    yearRow->addWidget(previous);
    yearRow->addWidget(m_yearText, 1);
    yearRow->addWidget(next);
    column->addLayout(yearRow);
    connect(previous, &QToolButton::clicked, this, [this] { stepYear(-1); });
    connect(next, &QToolButton::clicked, this, [this] { stepYear(1); });

    // Rows of a fixed height, a twentieth of the window's (fitRows()); no spacing.
    auto *grid = new QGridLayout;
    grid->setSpacing(0);
    // Months fill the grid from left to right: m = 5 gives row (5 - 1) / 3 = 1 and column (5 - 1)
    // % 3 = 1, the middle of the second row. The year 2000 is arbitrary, because the label "May
    // 2000" is cut to its first three letters.
    for (int m = 1; m <= 12; ++m) {
        // The chosen month's cell is shaded and bold; the others have no ground and regular text.
        auto *cell = new QPushButton(month::label(QDate(2000, m, 1)).left(3), this);
        cell->setObjectName(QStringLiteral("month_%1").arg(m));
        cell->setCursor(Qt::PointingHandCursor);
        core::ui::setPickCell(cell, core::ui::PickCell::Month);
        core::ui::setMarked(cell, m == m_month);
        m_cells.append(cell);
        // The month is captured by value, as the loop variable is gone by the time of the click;
        // the year is read at the click, so the one on show counts.
        connect(cell, &QPushButton::clicked, this, [this, m] { pickMonth(m); });
        grid->addWidget(cell, (m - 1) / 3, (m - 1) % 3);
    }
    column->addLayout(grid);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *cancel =
        core::ui::kindButton(core::ui::ButtonKind::Text, QStringLiteral("Cancel"), QStringLiteral("cancel"), this);
    cancel->setFlat(true);
    buttons->addWidget(cancel);
    column->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, [this] { core::Navigator::of(this)->close(this); });
}

// The window is known only once the picker sits in its dialog; in the constructor, without a
// parent, window() would be the picker itself. Hence the filter and the first fitting wait until
// here.
void MonthYearPicker::showEvent(QShowEvent *event)
{
    // The rows follow the window the picker is shown in, also as it is resized.
    if (window() != m_window) {
        // The filter leaves the former window first, or its resizes would go on reaching this
        // picker. The guarded pointer is null if that window has been destroyed, and then there is
        // nothing to remove.
        if (m_window)
            m_window->removeEventFilter(this);
        m_window = window();
        m_window->installEventFilter(this);
    }
    fitRows();
    QWidget::showEvent(event);
}

// Watches without consuming: the event goes on to the base class, so the window still handles its
// own resize.
bool MonthYearPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Resize)
        fitRows();
    return QWidget::eventFilter(watched, event);
}

// A window 800 high gives rows of 40; one 600 high would give 30 and is raised to 32.
void MonthYearPicker::fitRows()
{
    // Never so low that a month's name is cut.
    const int height = std::max(32, int(window()->height() * 0.05));
    for (QPushButton *cell : std::as_const(m_cells))
        cell->setFixedHeight(height);
}

MonthYearPicker *MonthYearPicker::open(QWidget *context, const QDate &selected, Picked onPicked)
{
    auto *picker = new MonthYearPicker(selected, std::move(onPicked));
    core::ui::showSafeDialog(context, picker, false);
    return picker;
}

void MonthYearPicker::stepYear(int by)
{
    // The number and its text change together, since pickMonth() builds its date from m_year and
    // the user trusts the label.
    m_year += by;
    m_yearText->setText(QString::number(m_year));
}

void MonthYearPicker::pickMonth(int month)
{
    m_month = month;
    // The callback and the date are moved to locals before the close, because closing may destroy
    // the picker and no member may be touched after it. The callback then runs with the dialog
    // already closed. With 2023 shown, a tap on "Apr" gives 1 April 2023, both as the close result
    // and to the callback.
    Picked onPicked = std::move(m_onPicked);
    const QDate picked(m_year, month, 1);
    core::Navigator::of(this)->close(this, picked);
    if (onPicked)
        onPicked(picked);
}

YearSelector::YearSelector(std::function<void(const QString &)> onYearSelected, const QString &defaultOption,
                           QWidget *parent)
    : QWidget(parent)
    , m_onYearSelected(std::move(onYearSelected))
    , m_options(month::yearOptions(QDate::currentDate()))
{
    setObjectName(QStringLiteral("yearSelector"));
    // A default that is not among the options falls back to the first, "All Time", so one chip is
    // marked from the start. The callback is not called for it: the owner loads its first data
    // itself.
    m_selected = m_options.contains(defaultOption) ? defaultOption : m_options.first();
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = core::ui::plainScrollArea(this);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFixedHeight(48);
    auto *strip = new QWidget(scroll);
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(8, 6, 8, 6);
    row->setSpacing(8);
    for (const QString &option : m_options) {
        auto *chip = new QPushButton(option, strip);
        chip->setObjectName(QStringLiteral("chip_") + option);
        // Round ends: the corners' radius is half the chip's height.
        chip->setFixedHeight(kChipHeight);
        chip->setCursor(Qt::PointingHandCursor);
        core::ui::setPickCell(chip, core::ui::PickCell::Year);
        connect(chip, &QPushButton::clicked, this, [this, option] { select(option); });
        row->addWidget(chip);
        m_chips.append(chip);
    }
    row->addStretch(1);
    scroll->setWidget(strip);
    outer->addWidget(scroll);
    restyle();
}

void YearSelector::select(const QString &option)
{
    // The choice is stored before the callback runs, so the callback can already read it from
    // selectedOption().
    m_selected = option;
    restyle();
    if (m_onYearSelected)
        m_onYearSelected(option);
}

void YearSelector::restyle()
{
    for (QPushButton *chip : m_chips) {
        const bool marked = chip->text() == m_selected;
        core::ui::setMarked(chip, marked);
        // The chips not marked lift off the ground with a faint grey shadow.
        if (marked) {
            // Setting no effect also deletes the old shadow, which the chip owns. A chip that
            // already has a shadow keeps it, so repeated calls build no new ones.
            chip->setGraphicsEffect(nullptr);
        } else if (!chip->graphicsEffect()) {
            auto *shadow = new QGraphicsDropShadowEffect(chip);
            shadow->setBlurRadius(6);
            shadow->setOffset(0, 1);
            QColor shade = core::ui::colour(core::ui::Colour::Ink);
            shade.setAlpha(50);
            shadow->setColor(shade);
            chip->setGraphicsEffect(shadow);
        }
    }
}

} // namespace labour

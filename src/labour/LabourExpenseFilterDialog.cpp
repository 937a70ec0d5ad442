/*
 * Lets the user pick a labour and a month and hands the pair to a callback. The members hold the
 * choice and the labels merely draw it: a picker's answer is written to the members first, then
 * updateView repaints both boxes from them. Saving and clearing meet in finish, which closes the
 * dialog before it calls the listener, while the cross closes without calling it. Both pickers
 * answer through a guarded pointer, so an answer that outlives the dialog is dropped.
 */
#include "labour/LabourExpenseFilterDialog.h"

#include "core/ui/theme/Theme.h"
#include "core/ui/theme/FieldLook.h"
#include "core/keyboard/IntentMap.h"
#include "core/nav/Navigator.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/dialogs/DialogCard.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/pages/TopBar.h"
#include "labour/LabourNameDialog.h"
#include "labour/LabourUi.h"
#include "labour/MonthYearPicker.h"
#include "labour/PaymentModels.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace labour {

namespace {

// Pixels the name may fill before it is cut. The dialog's 380 less its side margins (20 + 20) and
// the box's (12 + 8) leaves 320, and the 22 for the picture leaves 298, so 280 keeps some room for
// the layout's spacing. Change it together with those figures.
constexpr int kNameWidth = 280;

// A bordered box that opens a choice: its text and a picture at the right.
core::ui::TapRow *choiceBox(const QString &name, QLabel **text, const QString &icon, std::function<void()> onTap,
                            QWidget *parent)
{
    auto *box = new core::ui::TapRow(std::move(onTap), parent);
    box->setObjectName(name);
    box->setCursor(Qt::PointingHandCursor);
    // A QWidget subclass that does no painting of its own shows a style sheet background only with
    // this attribute set.
    box->setAttribute(Qt::WA_StyledBackground);
    core::ui::setFieldBoxLook(box);
    auto *h = new QHBoxLayout(box);
    h->setContentsMargins(12, 6, 8, 6);
    *text = new QLabel(box);
    // The stretch gives the text all the spare width, which keeps the picture at the right edge.
    h->addWidget(*text, 1);
    auto *picture = new QLabel(box);
    core::ui::setIconLabel(picture, icon, core::ui::colour(core::ui::Colour::Icon), 22);
    h->addWidget(picture);
    return box;
}

} // namespace

// The month starts at today's date whatever the caller filtered by before, since only the labour
// is passed in. updateView has to come last: it writes to the two labels, which do not exist until
// both choiceBox calls have run.
LabourExpenseFilterDialog::LabourExpenseFilterDialog(LabourExpenseFilterInterface listener, const QString &labourName,
                                                     const QString &labourId, QWidget *parent)
    : QWidget(parent)
    , m_listener(std::move(listener))
    , m_labourName(labourName)
    , m_labourId(labourId)
    , m_month(QDate::currentDate())
{
    setObjectName(QStringLiteral("LabourExpenseFilterDialog"));
    setFixedWidth(380);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 14, 20, 18);
    column->setSpacing(8);

    QToolButton *cross = core::ui::dialogHeader(this, column, QStringLiteral("Filter"), core::ui::DialogKind::Filter);
    connect(cross, &QToolButton::clicked, this, [this] { core::Navigator::of(this)->close(this); });

    column->addWidget(
        textLine(QStringLiteral("Labour"), QStringLiteral("labourLabel"), this, core::ui::TextKind::Strong));
    // choiceBox fills m_nameText through its pointer argument before it returns, so the label can
    // be given its object name right after.
    column->addWidget(choiceBox(
        QStringLiteral("labourBox"), &m_nameText, QStringLiteral("arrow_drop_down"), [this] { openLabourNames(); },
        this));
    m_nameText->setObjectName(QStringLiteral("labourName"));
    column->addWidget(
        textLine(QStringLiteral("Month"), QStringLiteral("monthLabel"), this, core::ui::TextKind::Strong));
    column->addWidget(choiceBox(
        QStringLiteral("monthBox"), &m_monthText, QStringLiteral("calendar_today"), [this] { showMonthYearPicker(); },
        this));
    m_monthText->setObjectName(QStringLiteral("monthText"));

    auto *buttons = core::ui::buttonRow(QMargins(0, 12, 0, 0));
    auto *clearButton =
        core::ui::kindButton(core::ui::ButtonKind::Outlined, QStringLiteral("Clear"), QStringLiteral("clear"), this);
    auto *saveButton =
        core::ui::kindButton(core::ui::ButtonKind::Bar, QStringLiteral("SAVE"), QStringLiteral("save"), this);
    buttons->addWidget(clearButton, 1);
    buttons->addWidget(saveButton, 1);
    column->addLayout(buttons);
    connect(clearButton, &QPushButton::clicked, this, &LabourExpenseFilterDialog::clear);
    connect(saveButton, &QPushButton::clicked, this, &LabourExpenseFilterDialog::save);
    core::bindIntent(this, core::Intent::SaveIntent, [this] { save(); });
    setFocusPolicy(Qt::StrongFocus);
    updateView();
}

LabourExpenseFilterDialog *LabourExpenseFilterDialog::open(QWidget *context, LabourExpenseFilterInterface listener,
                                                           const QString &labourName, const QString &labourId)
{
    auto *dialog = new LabourExpenseFilterDialog(std::move(listener), labourName, labourId);
    core::ui::showSafeDialog(context, dialog, false);
    // Focus goes to the dialog itself rather than to one of its buttons, once it has been shown.
    dialog->setFocus();
    return dialog;
}

void LabourExpenseFilterDialog::openLabourNames()
{
    // The guarded pointer turns null if the dialog is destroyed while the names are open; the
    // choice is then ignored.
    LabourNameDialog::open(this,
                           [self = QPointer<LabourExpenseFilterDialog>(this)](const QString &name, const QString &id) {
                               if (self)
                                   self->addLabourValue(name, id);
                           });
}

void LabourExpenseFilterDialog::addLabourValue(const QString &labourName, const QString &labourId)
{
    m_labourName = labourName;
    m_labourId = labourId;
    updateView();
    setFocus();
}

void LabourExpenseFilterDialog::showMonthYearPicker()
{
    // Passes the month held now, not today's, so an earlier choice in this dialog is what the
    // picker receives.
    MonthYearPicker::open(this, m_month, [self = QPointer<LabourExpenseFilterDialog>(this)](const QDate &month) {
        if (!self)
            return;
        self->m_month = month;
        self->updateView();
        self->setFocus();
    });
}

// Takes the members as they stand: with no labour chosen the id and name go out empty, still with
// a month. Note that finish wants the id before the name, the reverse of addLabourValue; all are
// strings, so a swap would compile.
void LabourExpenseFilterDialog::save()
{
    finish(m_labourId, m_labourName, month::forService(m_month));
}

// The month goes out empty as well, not as the current month, so the receiver can tell "no month"
// from a chosen one.
void LabourExpenseFilterDialog::clear()
{
    finish(QString(), QString(), QString());
}

void LabourExpenseFilterDialog::finish(const QString &labourId, const QString &labourName, const QString &month)
{
    // Copied first because closing may destroy the dialog and m_listener with it; after the close
    // no member is touched. The test matters because calling an empty std::function throws.
    LabourExpenseFilterInterface listener = m_listener;
    core::Navigator::of(this)->close(this);
    if (listener)
        listener(labourId, labourName, month);
}

void LabourExpenseFilterDialog::updateView()
{
    const bool none = m_labourName.isEmpty();
    // One line, cut with an ellipsis.
    m_nameText->setText(none ? QStringLiteral("Select labour name")
                             : m_nameText->fontMetrics().elidedText(m_labourName, Qt::ElideRight, kNameWidth));
    // Holds the uncut name, since the label may show it shortened.
    m_nameText->setToolTip(m_labourName);
    core::ui::setTextKind(m_nameText, none ? core::ui::TextKind::Placeholder : core::ui::TextKind::Plain);
    m_monthText->setText(month::label(m_month));
}

} // namespace labour

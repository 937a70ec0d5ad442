/*
 * Collects several machine names in a growing column of fields and sends them in one save. m_rows
 * holds the fields in the order shown, and adding or removing one ends in renumber, which derives
 * names, captions and remove buttons from the position. The constructor adds the first row and
 * removeField refuses to take the last, so there is a row to type in. sendDataToServer checks the
 * rows and passes their JSON to callSaveMachineApiFunction, whose reply either closes the page or
 * opens the dialog of showDuplicates.
 */
#include "masters/MachineNumberScreen.h"

#include "core/ui/theme/BoldFont.h"
#include "core/api/SaveRoad.h"
#include "core/nav/Navigator.h"
#include "core/text/InputFormatters.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/fields/ErrorField.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/dialogs/DialogCard.h"
#include "core/ui/theme/LookKinds.h"
#include "core/ui/pages/TopBar.h"
#include "core/ui/lists/ScrollAreas.h"
#include "core/ui/pages/PageFrame.h"
#include "masters/MasterModels.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace masters {

namespace {
const QString kInvalid = QStringLiteral("Please enter valid machine number");
}

MachineNumberScreen::MachineNumberScreen(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MachineNumberScreen"));
    // A page of its own: the band with the close icon and the title after it, the rows and the
    // buttons below.
    core::ui::setGround(this, core::ui::Ground::Surface);
    auto *column = core::ui::pageColumn(this);
    // topBar fills this pointer through the address it is given, so the button can be named and
    // given its icon only after that call.
    QToolButton *close = nullptr;
    core::ui::TopBarLook look;
    look.centred = false;
    core::ui::topBar(column, this, QStringLiteral("Add Machine Number"), &close, look);
    close->setObjectName(QStringLiteral("close"));
    core::ui::setIconButton(close, QStringLiteral("close"), core::ui::colour(core::ui::Colour::OnDark),
                            QStringLiteral("Close"), core::ui::metric::kBackArrow);
    auto *page = new QVBoxLayout;
    page->setContentsMargins(16, 12, 16, 12);
    column->addLayout(page, 1);
    auto *scroll = core::ui::plainScrollArea(this);
    scroll->setObjectName(QStringLiteral("rowsList"));
    // The rows lie on the page's own ground.
    scroll->viewport()->setAutoFillBackground(false);
    auto *box = new QWidget;
    m_rowsLayout = new QVBoxLayout(box);
    // The stretch stays the last item and pushes the rows to the top; addNewField inserts before
    // it.
    m_rowsLayout->addStretch(1);
    scroll->setWidget(box);
    page->addWidget(scroll, 1);
    auto *buttons = new QHBoxLayout;
    auto *more = core::ui::kindButton(core::ui::ButtonKind::Outlined, QStringLiteral("Add More"),
                                      QStringLiteral("addMore"), this);
    auto *save = core::ui::kindButton(core::ui::ButtonKind::Bar, QStringLiteral("Save"), QStringLiteral("save"), this);
    buttons->addWidget(more);
    buttons->addWidget(save);
    page->addLayout(buttons);
    m_loader = new core::ui::LoaderOverlay(this);

    connect(close, &QToolButton::clicked, this, [this] { core::Navigator::of(this)->close(this, true); });
    connect(more, &QPushButton::clicked, this, &MachineNumberScreen::addNewField);
    connect(save, &QPushButton::clicked, this, &MachineNumberScreen::sendDataToServer);
    // The first row can be added only now, because addNewField inserts into m_rowsLayout.
    addNewField();
}

void MachineNumberScreen::addNewField()
{
    auto *field = new core::ui::ErrorField(QStringLiteral("machineNumber_%1").arg(m_rows.size()), QString(),
                                           QStringLiteral("Enter Machine Number"), kInvalid, this);
    core::LineEditFilter::install(
        field->edit(),
        core::AlphanumWithSpaceFormatter(core::AlphanumWithSpaceFormatter::Variant::TenLettersDigitsWhiteSpace));
    auto *remove = new QToolButton(field);
    remove->setObjectName(QStringLiteral("removeRow"));
    remove->setAutoRaise(true);
    core::ui::setIconButton(remove, QStringLiteral("remove_circle_outline"), core::ui::colour(core::ui::Colour::Error),
                            QStringLiteral("Remove this machine"), 20);
    auto *label = new QLabel(field);
    label->setObjectName(QStringLiteral("rowLabel"));
    auto *head = new QHBoxLayout;
    head->addWidget(label, 1);
    head->addWidget(remove);
    // The caption and the remove button go above the field's own content. The cast relies on
    // ErrorField having a QVBoxLayout as its layout.
    static_cast<QVBoxLayout *>(field->layout())->insertLayout(0, head);
    // The count before the append is the index of the stretch. With two rows the stretch is item
    // 2, so the third row takes that place and the stretch moves to 3.
    m_rowsLayout->insertWidget(int(m_rows.size()), field);
    m_rows.append(field);

    // Typing takes the error mark away until the next Save checks the row again.
    connect(field->edit(), &QLineEdit::textChanged, field, [field] { field->setError(false); });
    // Enter walks down the rows and adds one at the end: with three rows, Enter in the second
    // moves to the third, and Enter in the third adds a fourth. The position is looked up at that
    // moment, since removing a row shifts those after it.
    connect(field->edit(), &QLineEdit::returnPressed, this, [this, field] {
        const int at = int(m_rows.indexOf(field));
        if (at == m_rows.size() - 1)
            addNewField();
        else if (at >= 0)
            m_rows.at(at + 1)->edit()->setFocus();
    });
    connect(remove, &QToolButton::clicked, this, [this, field] { removeField(int(m_rows.indexOf(field))); });
    renumber();
    // The short wait lets the layout place the new row before the area scrolls to it. With the
    // field as context, the call is dropped if the row is deleted in the meantime.
    QTimer::singleShot(100, field, [this, field] {
        if (auto *scroll = findChild<QScrollArea *>(QStringLiteral("rowsList")))
            scroll->ensureWidgetVisible(field);
        field->edit()->setFocus();
    });
}

void MachineNumberScreen::removeField(int index)
{
    // The last remaining row stays, and an index outside the list, such as the -1 of indexOf, is
    // ignored.
    if (m_rows.size() < 2 || index < 0 || index >= m_rows.size())
        return;
    core::ui::ErrorField *field = m_rows.takeAt(index);
    // The removal usually starts from a click on a button inside this field, so the field must
    // outlive the signal. It is hidden at once and deleted later by the event loop.
    field->hide();
    field->deleteLater();
    renumber();
}

void MachineNumberScreen::renumber()
{
    // Names count from 0 and captions from 1. When the second of three rows goes, the former third
    // becomes "machineNumber_1" with the caption "Machine Number 2". The remove buttons show only
    // from two rows on.
    for (int i = 0; i < m_rows.size(); ++i) {
        core::ui::ErrorField *field = m_rows.at(i);
        field->setObjectName(QStringLiteral("machineNumberBox_%1").arg(i));
        field->edit()->setObjectName(QStringLiteral("machineNumber_%1").arg(i));
        field->findChild<QLabel *>(QStringLiteral("rowLabel"))->setText(QStringLiteral("Machine Number %1").arg(i + 1));
        field->findChild<QToolButton *>(QStringLiteral("removeRow"))->setVisible(m_rows.size() >= 2);
    }
}

void MachineNumberScreen::sendDataToServer()
{
    // This only looks at the gate, so that a click during a save leaves the error marks alone. The
    // gate is taken in callSaveMachineApiFunction, and rows that fail the check below never occupy
    // it.
    if (m_gate.busy())
        return;
    // A name made up of zeros alone is refused: "000" matches, while "10" and "0A" pass.
    static const QRegularExpression zeros(QStringLiteral("^0+$"));
    QStringList names;
    bool marked = false;
    // The loop does not stop at the first bad row, so one press marks every bad row and clears the
    // mark of each good one.
    for (core::ui::ErrorField *field : std::as_const(m_rows)) {
        const QString name = field->text().trimmed();
        const bool bad = name.isEmpty() || zeros.match(name).hasMatch();
        field->setError(bad);
        marked = marked || bad;
        if (!bad)
            names.append(name);
    }
    // One bad row holds back the whole request; the good names are not sent on their own.
    if (marked)
        return;
    callSaveMachineApiFunction(machinesJson(names));
}

void MachineNumberScreen::callSaveMachineApiFunction(const QString &jsonData)
{
    if (!m_gate.tryEnter())
        return;
    SaveMultipleMachineRequestModel model{core::Session::fromPreferences(), jsonData};
    core::sendSave<SaveMultipleMachineResponseModel>(this, model.getMapData(), m_gate, core::SaveLook::own(m_loader),
                                                     [this](const SaveMultipleMachineResponseModel &m) {
                                                         // An answered save can still name machines that
                                                         // exist already. In that case the page stays open
                                                         // with the typed rows, so the user can change them
                                                         // and save again.
                                                         if (!m.machineExists.isEmpty())
                                                             showDuplicates(m);
                                                         else
                                                             core::closeSaved(this);
                                                     });
}

void MachineNumberScreen::showDuplicates(const SaveMultipleMachineResponseModel &reply)
{
    auto *dialog = new QWidget;
    dialog->setObjectName(QStringLiteral("duplicatesDialog"));
    core::ui::setDialogKind(dialog, core::ui::DialogKind::Alert);
    dialog->setMinimumWidth(320);
    auto *column = new QVBoxLayout(dialog);
    auto *heading = new QLabel(reply.alreadyExists, dialog);
    heading->setObjectName(QStringLiteral("alreadyExists"));
    heading->setWordWrap(true);
    core::ui::setBoldFont(heading);
    column->addWidget(heading);
    column->addSpacing(10);
    // Built without a parent, because the number of names decides below whether a scroll area or
    // the dialog takes it.
    auto *names = new QWidget;
    auto *lines = new QVBoxLayout(names);
    lines->setContentsMargins(0, 0, 0, 0);
    const QStringList parts = reply.existingNames();
    for (int i = 0; i < parts.size(); ++i) {
        auto *line = new QHBoxLayout;
        auto *mark = new QLabel(names);
        mark->setObjectName(QStringLiteral("duplicateIcon_%1").arg(i));
        core::ui::setIconLabel(mark, QStringLiteral("error_outline"), core::ui::colour(core::ui::Colour::Error), 20);
        auto *name = new QLabel(parts.at(i), names);
        name->setObjectName(QStringLiteral("duplicate_%1").arg(i));
        // Plain text keeps a name containing something like "<b>" from being shown as formatting.
        name->setTextFormat(Qt::PlainText);
        name->setProperty("name", parts.at(i));
        line->addWidget(mark);
        line->addWidget(name, 1);
        lines->addLayout(line);
    }
    // Six names or more scroll within a fixed height of 200; up to five stand in the dialog at
    // their full height.
    if (parts.size() > 5) {
        auto *scroll = new QScrollArea(dialog);
        core::ui::takeNoFocus(scroll);
        scroll->setWidgetResizable(true);
        scroll->setFixedHeight(200);
        scroll->setWidget(names);
        column->addWidget(scroll);
    } else {
        names->setParent(dialog);
        column->addWidget(names);
    }
    auto *close = core::ui::kindButton(core::ui::ButtonKind::Text, QStringLiteral("Close"),
                                       QStringLiteral("closeDuplicates"), dialog);
    column->addWidget(close, 0, Qt::AlignRight);
    // Closes the dialog alone, without a value; the page beneath keeps its rows.
    connect(close, &QPushButton::clicked, dialog, [dialog] { core::Navigator::of(dialog)->close(dialog); });
    core::ui::showSafeDialog(this, dialog, true);
}

} // namespace masters

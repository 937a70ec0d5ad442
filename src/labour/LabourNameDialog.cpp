/*
 * Shows a fixed-size picker of labours and gives the tapped one's name and id to a callback. The
 * constructor builds a PickerScreen, hides its top bar, sets a Close button beneath it and passes
 * frame and list to listLabours, which sends the first query and answers the later ones. A tap
 * returns as an index into m_list, which pick turns into a row.
 */
#include "labour/LabourNameDialog.h"

#include "core/nav/Navigator.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/dialogs/DialogCard.h"
#include "core/ui/lists/PickerScreen.h"
#include "core/ui/fields/SearchField.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <limits>

namespace labour {

namespace {
constexpr int kSearchPause = 300;
constexpr int kSearchLength = 50;
} // namespace

LabourNameDialog::LabourNameDialog(LabourNameDialogInterface listener, QWidget *parent)
    : QWidget(parent)
    , m_listener(std::move(listener))
    , m_list(std::numeric_limits<int>::max())
{
    setObjectName(QStringLiteral("LabourNameDialog"));
    core::ui::setDialogKind(this, core::ui::DialogKind::Picker);
    setFixedSize(380, 480);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(8, 12, 8, 8);
    core::ui::PickerScreen::Options options;
    options.searchDelayMs = kSearchPause;
    options.showAvatar = false;
    options.editIcons = false;
    options.deleteIcons = false;
    options.rights.view = core::Gate::Always;
    options.rights.noDataNeedsView = false;
    options.requests.enabled = true;
    options.pullToRefresh = false;
    m_frame = new core::ui::PickerScreen(options, this);
    // A dialog: the search bar heads it, "Close" ends it.
    if (auto *bar = m_frame->findChild<QWidget *>(QStringLiteral("topBar")))
        bar->hide();
    core::LineEditFilter::setMaxLength(m_frame->searchField()->edit(), kSearchLength);
    column->addWidget(m_frame, 1);
    QPushButton *close = core::ui::dialogCloseButton(this);
    auto *foot = new QHBoxLayout;
    foot->addStretch(1);
    foot->addWidget(close);
    foot->addStretch(1);
    column->addLayout(foot);
    connect(close, &QPushButton::clicked, this, [this] { core::Navigator::of(this)->close(this); });

    connect(m_frame, &core::ui::PickerScreen::rowTapped, this, &LabourNameDialog::pick);
    listLabours(this, m_frame, m_list);
    // Focus waits for the event loop because the dialog is not yet on screen while its constructor
    // runs; with `this` as context the call is dropped if the dialog dies first.
    QTimer::singleShot(0, this, [this] { m_frame->searchField()->edit()->setFocus(); });
}

LabourNameDialog *LabourNameDialog::open(QWidget *context, LabourNameDialogInterface listener)
{
    auto *dialog = new LabourNameDialog(std::move(listener));
    core::ui::showSafeDialog(context, dialog, false);
    return dialog;
}

void LabourNameDialog::pick(int index)
{
    // An index that does not fit the present rows is ignored and the dialog stays open.
    if (index < 0 || index >= rows().size())
        return;
    // Row and listener are copied before the close, since closing may destroy the dialog along
    // with m_list and m_listener. The listener then runs from the copies and must not count on the
    // dialog still being there.
    const GetAllLaboursDataArrData row = rows().at(index);
    LabourNameDialogInterface listener = m_listener;
    core::Navigator::of(this)->close(this);
    if (listener)
        listener(row.fullName, row.labourId);
}

} // namespace labour

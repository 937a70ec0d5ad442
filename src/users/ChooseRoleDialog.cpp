#include "users/ChooseRoleDialog.h"

#include "core/nav/Navigator.h"
#include "core/ui/dialogs/DialogCard.h"
#include "core/ui/lists/PickerScreen.h"
#include "core/ui/theme/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <limits>

namespace users {

ChooseRoleDialog::ChooseRoleDialog(ChooseRoleInterface *opener, QWidget *parent)
    : QWidget(parent)
    , m_opener(opener)
    , m_openerAlive(dynamic_cast<QObject *>(opener))
    , m_list(std::numeric_limits<int>::max())
{
    setObjectName(QStringLiteral("ChooseRoleDialog"));
    core::ui::setDialogKind(this, core::ui::DialogKind::Picker);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 12, 0, 12);
    column->setSpacing(0);
    // The card's title in its middle, a thin line under it; the card ends with "Close".
    auto *title = new QLabel(QStringLiteral("Select Role"), this);
    title->setObjectName(QStringLiteral("title"));
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    column->addSpacing(8);
    column->addWidget(core::ui::divider(this));
    core::ui::PickerScreen::Options options;
    options.showSearch = false;
    options.showAvatar = false;
    // The roles load once; the chooser has no refresh.
    options.pullToRefresh = false;
    options.rights.view = core::Gate::Always;
    options.rights.noDataNeedsView = false;
    m_frame = new core::ui::PickerScreen(options, this);
    // The card's own title heads the list; the frame's bar stays out.
    if (auto *bar = m_frame->findChild<QWidget *>(QStringLiteral("topBar")))
        bar->hide();
    column->addWidget(m_frame, 1);
    QPushButton *close = core::ui::dialogCloseButton(this);
    auto *foot = new QHBoxLayout;
    foot->setContentsMargins(12, 8, 12, 0);
    foot->addWidget(close);
    column->addLayout(foot);

    connect(close, &QPushButton::clicked, this, [this] { core::Navigator::of(this)->close(this, false); });
    connect(m_frame, &core::ui::PickerScreen::rowTapped, this, &ChooseRoleDialog::pick);

    // Asked once the dialog stands on its route, so what the request opens lies over it.
    QTimer::singleShot(0, this, &ChooseRoleDialog::callGetUserRolesApiFunction);
}

QSize ChooseRoleDialog::sizeHint() const
{
    // A square half the window's height.
    const int side = parentWidget() ? parentWidget()->height() / 2 : 360;
    return QSize(side, side);
}

void ChooseRoleDialog::callGetUserRolesApiFunction()
{
    GetUserRolesRequestModel model{core::Session::fromPreferences()};
    m_frame->requestList<GetUserRolesResponseModel>(this, m_list, model.getMapData(), QString(), true,
                                                    &GetAllRolesArrData::roleName);
}

void ChooseRoleDialog::pick(int index)
{
    if (index < 0 || index >= rows().size())
        return;
    const GetAllRolesArrData role = rows().at(index);
    if (m_opener && m_openerAlive)
        m_opener->backToSetPartyName(role.roleName, role.roleId);
    core::Navigator::of(this)->close(this);
}

} // namespace users

#include "users/ChooseRoleDialog.h"

#include "core/nav/Navigator.h"
#include "core/ui/ButtonKinds.h"
#include "core/ui/PickerScreen.h"

#include <QPushButton>
#include <algorithm>
#include <QTimer>
#include <QToolButton>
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
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#ChooseRoleDialog { background: white; border-radius: 14px; }"));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 8);
    core::PickerScreen::Options options;
    options.title = QStringLiteral("Select Role");
    options.titleCentred = true;
    options.showSearch = false;
    options.showAvatar = false;
    options.closeIcon = true;
    // The card's bar is as tall as what it holds.
    options.barShare = 0;
    // The roles load once; the chooser has no refresh.
    options.pullToRefresh = false;
    options.rights.view = core::Gate::Always;
    options.rights.noDataNeedsView = false;
    m_frame = new core::PickerScreen(options, this);
    column->addWidget(m_frame, 1);
    // The card ends with "Close"; the title bar carries no icon of its own.
    if (auto *x = m_frame->findChild<QToolButton *>(QStringLiteral("close")))
        x->hide();
    auto *close = core::ui::kindButton(core::ui::ButtonKind::Text, QStringLiteral("Close"), QStringLiteral("closeButton"), this);
    column->addWidget(close);

    connect(close, &QPushButton::clicked, this, [this] { core::Navigator::of(this)->close(this, false); });
    connect(m_frame, &core::PickerScreen::rowTapped, this, &ChooseRoleDialog::pick);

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
    GetUserRolesRequestModel model;
    model.session = core::Session::fromPreferences();
    m_frame->requestList<GetUserRolesResponseModel>(this, m_list, model.getMapData(), QString(), true,
                                                    &GetUserRoleArrData::roleName);
}

void ChooseRoleDialog::pick(int index)
{
    if (index < 0 || index >= rows().size())
        return;
    const GetUserRoleArrData role = rows().at(index);
    if (m_opener && m_openerAlive)
        m_opener->backToSetPartyName(role.roleName, role.roleId);
    core::Navigator::of(this)->close(this);
}

} // namespace users

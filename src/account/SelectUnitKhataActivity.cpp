/*
 * Shows the form for a company's first unit and, once the service has saved it, makes that unit
 * the current one. The form holds the input and does the sending; this screen supplies the road
 * whose success step writes the preferences and opens the dashboard.
 */
#include "account/SelectUnitKhataActivity.h"

#include "account/AccountUi.h"
#include "core/ui/pages/PageFrame.h"
#include "core/ui/buttons/MainButton.h"
#include "account/AddUnitsDialog.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/pages/TopBar.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace account {

using core::AppPreferences;

namespace {
// Shared by the form and the button so that their edges line up.
constexpr int kFieldWidth = 370;
}

SelectUnitKhataActivity::SelectUnitKhataActivity(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SelectUnitKhataActivity"));
    core::ui::whitePage(this);
    auto *page = core::ui::pageColumn(this);
    page->addWidget(getAddTopBarLayout());

    auto *column = core::ui::scrollingColumn(page, this);
    column->setContentsMargins(16, 24, 16, 16);
    m_form = new UnitForm(QStringLiteral("1"), true, kFieldWidth);
    column->addWidget(m_form, 0, Qt::AlignHCenter);
    column->addSpacing(24);
    column->addWidget(getAddLoginButtonLayout(), 0, Qt::AlignHCenter);
    column->addStretch(1);
}

QWidget *SelectUnitKhataActivity::getAddTopBarLayout()
{
    QWidget *header = ui::titleHeader(QStringLiteral("selectUnitHeader"), QStringLiteral("Please Add Your Unit"),
                                      QStringLiteral("title"), this);
    core::ui::followWindowHeight(header, 0.12);
    return header;
}

QWidget *SelectUnitKhataActivity::getAddLoginButtonLayout()
{
    auto *select = core::ui::mainButton(QStringLiteral("Select"), QStringLiteral("selectButton"), kFieldWidth, nullptr);
    connect(select, &QPushButton::clicked, this, [this] {
        // Taking the focus away first lets a field still being edited finish its input before the
        // form is read. The pointer is null when no child has had the focus.
        if (QWidget *focused = focusWidget())
            focused->clearFocus();
        callSaveUnitsApiCall();
    });
    return select;
}

void SelectUnitKhataActivity::callSaveUnitsApiCall()
{
    core::Road<SaveUnitsResponseModel> road;
    road.onSuccess = [this](const SaveUnitsResponseModel &reply) {
        // The new unit becomes the current one; its name is kept as typed.
        AppPreferences::setUnitId(reply.unitId);
        // Only the id comes from the reply; the names and the khata type are read from the form,
        // which must still be there when the reply arrives.
        AppPreferences::setUnitName(m_form->unitName());
        AppPreferences::setKhataName(m_form->khataTypeName());
        AppPreferences::setKhataId(m_form->khataTypeId());
        AppPreferences::setProfileComplete(QStringLiteral("3"));
        // Last, because the dashboard replaces this route too and the form's values have to be
        // stored by then.
        core::showDashboardAlone(this);
    };
    m_form->save(road);
}

} // namespace account

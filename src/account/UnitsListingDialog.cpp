#include "account/UnitsListingDialog.h"
#include "core/ui/dialogs/DialogCard.h"
#include "core/ui/theme/Theme.h"

#include "account/AddUnitsDialog.h"
#include "account/KhataTypeListingDialog.h"
#include "core/api/Constant.h"
#include "core/api/SaveRoad.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/dialogs/ShowInformation.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/lists/PickerScreen.h"
#include "core/ui/pages/NoticePage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <limits>

namespace account {

using core::AppPreferences;

namespace {

// "Change Unit": "Yes" runs `onYes` after the confirmation has closed; "Cancel" closes it with
// false. A tap beside it does not close it.
class ChangeUnitConfirmation : public QWidget
{
public:
    explicit ChangeUnitConfirmation(std::function<void()> onYes)
        : m_onYes(std::move(onYes))
    {
        setObjectName(QStringLiteral("ChangeUnitConfirmation"));
        core::ui::setDialogKind(this, core::ui::DialogKind::Alert);
        setFixedWidth(320);
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(20, 20, 20, 16);
        auto *heading = core::ui::boldLabel(QStringLiteral("Change Unit"), this);
        heading->setObjectName(QStringLiteral("confirmTitle"));
        column->addWidget(heading);
        auto *text = new QLabel(QStringLiteral("Are you sure you want to change unit?"), this);
        text->setObjectName(QStringLiteral("confirmMessage"));
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignCenter);
        column->addWidget(text);
        auto *buttons = new QHBoxLayout;
        // The kit's pair of a confirmation: the main action filled, the other outlined.
        auto *yes =
            core::ui::kindButton(core::ui::ButtonKind::Bar, QStringLiteral("Yes"), QStringLiteral("yesButton"), this);
        auto *cancel = core::ui::kindButton(core::ui::ButtonKind::Outlined, QStringLiteral("Cancel"),
                                            QStringLiteral("cancelButton"), this);
        buttons->addWidget(yes);
        buttons->addWidget(cancel);
        column->addLayout(buttons);
        connect(yes, &QPushButton::clicked, this, [this] { finish(true); });
        connect(cancel, &QPushButton::clicked, this, [this] { finish(false); });
    }

private:
    void finish(bool yes)
    {
        if (m_done)
            return;
        m_done = true;
        const std::function<void()> onYes = m_onYes;
        core::Navigator::of(this)->close(this, yes);
        if (yes && onYes)
            onYes();
    }

    std::function<void()> m_onYes;
    bool m_done = false;
};

} // namespace

UnitsListingDialog::UnitsListingDialog(const QString &, QWidget *parent)
    : QWidget(parent)
    , m_list(std::numeric_limits<int>::max())
    , m_currentUnitId(AppPreferences::getUnitId())
{
    setObjectName(QStringLiteral("UnitsListingDialog"));
    m_frame = unitChooserFrame(this, QStringLiteral("Units"), true, 0.8, 0.95);
    connect(m_frame, &core::ui::PickerScreen::backTapped, this,
            [this] { core::Navigator::of(this)->close(this, false); });
    connect(m_frame, &core::ui::PickerScreen::rowTapped, this, &UnitsListingDialog::askChangeUnit);
    // The lists are asked to load again (a save answered late or in doubt, as an added unit can be).
    connect(m_frame, &core::ui::PickerScreen::refreshRequested, this, &UnitsListingDialog::callGetUnitsApi);
    m_frame->setAdd(core::ui::PickerScreen::plainAddCaption(), [this] { openAddUnit(); });
    // Loaded once the dialog stands in the navigator, so that what the load opens (the
    // no-internet dialog, a message) comes above it.
    QTimer::singleShot(0, this, &UnitsListingDialog::callGetUnitsApi);
}

void UnitsListingDialog::callGetUnitsApi()
{
    GetUnitsRequestModel model;
    model.session = core::Session::fromPreferences();
    // A later load makes the answer to an earlier one stale.
    const auto request = m_list.reload();
    core::Road<GetUnitsResponseModel> road;
    road.onSuccess = [this, request](const GetUnitsResponseModel &reply) {
        if (!m_list.apply(request, reply.rows))
            return;
        m_rights.apply(reply.arrPermissions);
        QStringList names;
        int current = -1;
        for (int i = 0; i < rows().size(); ++i) {
            const GetUnitsArrData &unit = rows().at(i);
            names.append(unit.name + QStringLiteral(" (") + unit.khataTypeName + QStringLiteral(")"));
            if (current < 0 && !m_currentUnitId.isEmpty() && unit.id == m_currentUnitId)
                current = i;
        }
        m_frame->setNoDataMessage(reply.message);
        m_frame->setRights(m_rights);
        if (current >= 0)
            m_frame->setMarked(current);
        m_frame->setRows(names);
        m_frame->setReceived(true);
    };
    const auto failed = [this, request] { return m_list.fail(request); };
    road.onRefused = [this, failed](const GetUnitsResponseModel &reply) {
        if (failed())
            core::ui::showInformationDialog(this, reply.message);
    };
    road.onError = [this, failed](const core::FetchDataException &) {
        if (failed())
            core::ui::gotoErrorScreen(this);
    };
    core::send(this, core::Constant::usersEndpoint(), model.getMapData(), road);
}

void UnitsListingDialog::askChangeUnit(int index)
{
    if (m_changeGate.busy() || index < 0 || index >= rows().size())
        return;
    const GetUnitsArrData unit = rows().at(index);
    core::Navigator *nav = core::Navigator::of(this);
    if (!nav)
        return;
    auto *confirmation = new ChangeUnitConfirmation([self = QPointer<UnitsListingDialog>(this), unit] {
        if (self)
            self->callChangeUnitApi(unit);
    });
    nav->pushPopup(confirmation, core::Navigator::PopupOptions{});
}

void UnitsListingDialog::callChangeUnitApi(const GetUnitsArrData &unit)
{
    if (!m_changeGate.tryEnter())
        return;
    ChangeUnitRequestModel model;
    model.session = core::Session::fromPreferences();
    model.pushKey = AppPreferences::getPushKey();
    model.unitId = unit.id;
    auto road = core::saveRoad<ChangeUnitResponseModel>(m_changeGate, core::SaveLook::shared(), [this, unit] {
        m_currentUnitId = unit.id;
        adoptUnit(unit, core::Navigator::of(this));
    });
    // The switcher was closed while the change was out, and the service has made it: the client
    // follows, or it would go on working in a unit the service no longer holds for it. Not after
    // the session it was sent in has ended (a logout meanwhile): no dashboard over the login.
    road.onLateSuccess = [unit, token = model.session.sessionToken](const ChangeUnitResponseModel &) {
        if (!token.isEmpty() && AppPreferences::getSessionToken() == token)
            adoptUnit(unit, core::Navigator::instance());
    };
    core::send(this, core::Constant::usersEndpoint(), model.getMapData(), road);
}

void UnitsListingDialog::adoptUnit(const GetUnitsArrData &unit, core::Navigator *nav)
{
    // The service has agreed: only now does the chosen unit become the current one, before the
    // new dashboard reads it.
    AppPreferences::setUnitId(unit.id);
    AppPreferences::setUnitName(unit.name);
    AppPreferences::setKhataId(unit.khataType);
    AppPreferences::setKhataName(unit.khataTypeName);
    core::showDashboardAlone(nav);
}

void UnitsListingDialog::openAddUnit()
{
    core::Navigator *nav = core::Navigator::of(this);
    if (!nav)
        return;
    core::Navigator::PopupOptions options;
    options.barrierDismissible = true;
    options.barrierOpacity = 0.2;
    nav->pushPopup(new AddUnitsDialog, options, core::guarded(this, [this](const QVariant &saved) {
                       if (saved.typeId() == QMetaType::Bool && saved.toBool())
                           callGetUnitsApi();
                   }));
}

} // namespace account

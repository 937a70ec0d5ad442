#include "account/KhataTypeListingDialog.h"
#include "core/ui/dialogs/DialogCard.h"
#include "core/ui/theme/Theme.h"

#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/nav/Navigator.h"
#include "core/nav/PopupFrame.h"
#include "core/ui/lists/PickerScreen.h"

#include <QTimer>
#include <QVBoxLayout>

namespace account {

namespace {

// The frame of the unit and khata type choosers: close icon and title, rows with their mark on
// the card's ground.
core::ui::PickerScreen::Options chooserOptions(const QString &title, bool withAdd)
{
    core::ui::PickerScreen::Options o;
    o.title = title;
    o.showAvatar = false;
    o.closeIcon = true;
    o.onCard = true;
    // The card's bar is as tall as what it holds.
    o.barShare = 0;
    o.showSearch = false;
    o.rights.view = core::Gate::Always;
    if (withAdd) {
        o.rights.add = core::Gate::Always;
        o.rights.addNeedsView = false;
        // The units' add is the round button at the foot, an icon alone.
        o.roundAdd = true;
    }
    o.showMark = true;
    // Neither list is pulled to refresh; the empty list's message stands on one line.
    o.pullToRefresh = false;
    o.noDataOneLine = true;
    // A row is a choice only: the replies grant edit and delete, but nothing here edits or deletes.
    o.editIcons = false;
    o.deleteIcons = false;
    return o;
}

} // namespace

core::ui::PickerScreen *unitChooserFrame(QWidget *card, const QString &title, bool withAdd, double heightShare,
                                         double widthShare)
{
    // A white sheet that the picker frame fills, its bar heading it.
    core::ui::setDialogKind(card, core::ui::DialogKind::Sheet);
    core::PopupFrame::setWindowShare(card, widthShare, heightShare);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(0, 0, 0, 0);
    auto *frame = new core::ui::PickerScreen(chooserOptions(title, withAdd), card);
    column->addWidget(frame);
    return frame;
}

KhataTypeListingDialog::KhataTypeListingDialog(KhataTypeListingDialogInterface *listener, QWidget *parent)
    : QWidget(parent)
    , m_listener(listener)
    , m_listenerObject(dynamic_cast<QObject *>(listener))
{
    setObjectName(QStringLiteral("KhataTypeListingDialog"));
    m_frame = unitChooserFrame(this, QStringLiteral("Khata Type"), false, 0.9, 0.95);
    connect(m_frame, &core::ui::PickerScreen::backTapped, this, [this] { core::Navigator::of(this)->close(this); });
    connect(m_frame, &core::ui::PickerScreen::rowTapped, this, &KhataTypeListingDialog::chooseRow);
    // Loaded once the dialog stands in the navigator, so that what the load opens (the
    // no-internet dialog, a message) comes above it.
    QTimer::singleShot(0, this, &KhataTypeListingDialog::callGetKhataTypesApi);
}

void KhataTypeListingDialog::open(QWidget *opener, KhataTypeListingDialogInterface *listener, bool dimmed)
{
    core::Navigator *nav = core::Navigator::of(opener);
    if (!nav)
        return;
    core::Navigator::PopupOptions options;
    options.barrierDismissible = true;
    options.barrier = dimmed;
    nav->pushPopup(new KhataTypeListingDialog(listener), options);
}

void KhataTypeListingDialog::callGetKhataTypesApi()
{
    GetKhataTypesRequestModel model;
    model.session = core::Session::fromPreferences();
    core::Road<GetKhataTypesResponseModel> road;
    road.onSuccess = [this](const GetKhataTypesResponseModel &reply) {
        m_rows += reply.rows;
        m_rights.apply(reply.arrPermissions);
        QStringList names;
        for (const auto &row : m_rows)
            names.append(row.name);
        m_frame->setNoDataMessage(reply.message);
        m_frame->setRights(m_rights);
        m_frame->setRows(names);
        m_frame->setReceived(true);
    };
    core::send(this, core::Constant::usersEndpoint(), model.getMapData(), road);
}

void KhataTypeListingDialog::chooseRow(int index)
{
    // One choice per opening: a second tap before the picker has gone hands nothing back.
    if (m_chosen || index < 0 || index >= m_rows.size())
        return;
    m_chosen = true;
    m_frame->setMarked(index);
    const GetKhataTypesArrData row = m_rows.at(index);
    if (m_listener && m_listenerObject)
        m_listener->selectKhataType(row.id, row.name);
    if (core::Navigator *nav = core::Navigator::of(this))
        nav->close(this);
}

} // namespace account

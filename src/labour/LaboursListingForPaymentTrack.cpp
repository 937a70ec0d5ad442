/*
 * A full-screen labour picker that gives back the chosen labour's id, full name and salary. It
 * starts from the shared labourPickerOptions, changes how focus and rights behave, and leaves the
 * querying to listLabours. A choice goes out twice from pick: to the listener, if there is one,
 * and as the result map the screen closes with.
 */
#include "labour/LaboursListingForPaymentTrack.h"

#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/text/InputFormatters.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/lists/PickerScreen.h"
#include "core/ui/fields/SearchField.h"

#include <QVBoxLayout>
#include <QVariantMap>

#include <limits>

namespace labour {

LaboursListingForPaymentTrack::LaboursListingForPaymentTrack(LaboursListingForPaymentInterface listener,
                                                             QWidget *parent)
    : QWidget(parent)
    , m_listener(std::move(listener))
    , m_list(std::numeric_limits<int>::max())
{
    setObjectName(QStringLiteral("LaboursListingForPaymentTrack"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    core::ui::PickerScreen::Options options = labourPickerOptions();
    // These changes must come before the PickerScreen is built, since the options are handed to
    // its constructor.
    options.requests.clearFocus = core::ui::PickerScreen::Options::ClearFocus::Drops;
    // The stored permission message until a reply grants viewing.
    options.rights.messageUntilGranted = true;
    m_frame = new core::ui::PickerScreen(options, this);
    column->addWidget(m_frame);
    m_frame->setPermissionMessage(core::AppPreferences::getPermissionMsg());
    // The search field takes only letters, digits and spaces, a limit the labour name dialog does
    // not set.
    core::LineEditFilter::install(
        m_frame->searchField()->edit(),
        core::AlphanumericWithSpaceFormatter(core::AlphanumericWithSpaceFormatter::Variant::LettersDigitsSpaces));

    connect(m_frame, &core::ui::PickerScreen::backTapped, this, [this] { core::Navigator::of(this)->close(this); });
    connect(m_frame, &core::ui::PickerScreen::rowTapped, this, &LaboursListingForPaymentTrack::pick);
    listLabours(this, m_frame, m_list);
}

void LaboursListingForPaymentTrack::pick(int index)
{
    if (index < 0 || index >= rows().size())
        return;
    // The row is copied, so it stays valid even if the listener causes the list to change before
    // the result map is built.
    const GetAllLaboursDataArrData row = rows().at(index);
    // The listener runs while this screen is still open, unlike in LabourNameDialog, which closes
    // first. It should not close this screen itself, because the close below follows.
    if (m_listener)
        m_listener(row.labourId, row.fullName, row.salary);
    core::Navigator::of(this)->close(this,
                                     QVariantMap{{QStringLiteral("labourId"), row.labourId},
                                                 {QStringLiteral("fullName"), row.fullName},
                                                 {QStringLiteral("salary"), row.salary}});
}

} // namespace labour

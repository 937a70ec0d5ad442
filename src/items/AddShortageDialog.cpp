/*
 * Sets up the shared one-value dialog for a shortage and sends what was entered as a new record or
 * as a change. The row's id decides everything: it sets the texts and the edit flag at
 * construction, and is kept so that an edit can name its record. Both requests use one gate and
 * one loader.
 */
#include "items/AddShortageDialog.h"

#include "core/api/SaveRoad.h"
#include "core/text/InputFormatters.h"

namespace items {

// An empty shortageId is the only sign of an add, whatever the row's name holds. A row with id
// "12" opens as "Edit Shortage" with the button text "Update Shortage".
AddShortageDialog::AddShortageDialog(core::ReloadListener listener, const GetShortageArrData &row, QWidget *parent)
    : OneValueDialog(std::move(listener), !row.shortageId.isEmpty(),
                     {"AddShortageDialog",
                      row.shortageId.isEmpty() ? QStringLiteral("Add Shortage") : QStringLiteral("Edit Shortage"),
                      row.shortageId.isEmpty() ? QStringLiteral("Add Shortage") : QStringLiteral("Update Shortage"),
                      QStringLiteral("shortage"),
                      QStringLiteral("Shortage"),
                      QStringLiteral("Enter Shortage"),
                      QStringLiteral("Please enter valid shortage"),
                      row.name,
                      {core::SingleDotFormatter(core::SingleDotFormatter::Variant::TenCharactersTwoDecimals)},
                      0,
                      Check::NoZerosNoPoint,
                      0.40,
                      false,
                      true,
                      false,
                      false,
                      true,
                      "saveItem",
                      false,
                      QString()},
                     parent)
    , m_shortageId(row.shortageId)
{}

void AddShortageDialog::send(const QString &value)
{
    // Made once for both branches, so adding and editing show the same loader, the dialog's own.
    const core::SaveLook look = core::SaveLook::own(m_loader);
    if (m_edit) {
        EditShortageRequestModel model;
        model.session = ItemSession::fromPreferences();
        model.name = value;
        model.shortageId = m_shortageId;
        core::sendSave<EditShortageResponseModel>(this, model.getMapData(), m_gate, look,
                                                  core::closing(this, m_listener), core::SaveEnd::Finish);
        // Keeps an edit from also adding the value as a second shortage.
        return;
    }
    AddShortageRequestModel model;
    model.session = ItemSession::fromPreferences();
    model.name = value;
    core::sendSave<AddShortageResponseModel>(this, model.getMapData(), m_gate, look, core::closing(this, m_listener),
                                             core::SaveEnd::Finish);
}

} // namespace items

#include "items/ItemMasterMainActivity.h"

#include "core/ui/pages/SideDrawer.h"
#include <QHBoxLayout>

namespace items {

namespace {
ItemNameListScreen::Config configOf(ItemMasterScreen::Kind kind)
{
    // The screen, its binding, title, kind ("yarn" asks for records of kind "2" and opens the
    // form as a dialog) and the module id of an added record.
    const bool yarns = kind == ItemMasterScreen::Kind::Yarns;
    return {yarns ? "YarnMasterMainActivity" : "ItemMasterMainActivity",
            "addItem",
            yarns ? QStringLiteral("Yarn Master") : QStringLiteral("Item Master"),
            yarns ? QStringLiteral("yarn") : QString(),
            QStringLiteral("19"),
            false,
            true,
            core::AlphanumericWithSpaceFormatter::Variant::LettersDigitsSpaces,
            true};
}
} // namespace

ItemMasterScreen::ItemMasterScreen(Kind kind, QWidget *parent)
    : ItemNameListScreen(configOf(kind), parent)
{
    // The quick actions, every tile opening its screen.
    core::ui::addQuickActionsButton(this, frame()->topBarRow(), QString());
}

} // namespace items

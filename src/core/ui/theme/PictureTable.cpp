// The picture table: every picture name a screen asks for ("assets/images/....png") and what the
// client shows for it, an icon of the set (assets/icons/<name>.svg, coloured where it is used)
// or a picture of our own (":/images/...", drawn as it is).
//
// Adding rows: each area has its own block below, in the order of the areas; add your lines at
// the end of your area's block only (a picture two areas use lives in the block of the area that
// came first). Keep one name per line. A new icon of the set goes into assets/icons/ (see the
// README there). tst_Resources checks that every row resolves to a picture that draws.

#include "core/ui/theme/Icons.h"

#include <iterator>

namespace core::ui::pictures {

namespace {

constexpr Row kRows[] = {
    // --- core -----------------------------------------------------------------------------
    {"assets/images/vorna_logo.jpeg", ":/images/vorna_logo.png"},
    {"assets/images/no_internet.png", ":/images/no_internet.png"},
    {"assets/images/error_show.png", ":/images/error_show.png"},
    {"assets/images/back.png", "arrow_back"},
    {"assets/images/cross.png", "close"},
    {"assets/images/add_icon.png", "add"},
    {"assets/images/calendar.png", "calendar_today"},
    {"assets/images/user_placeholder.png", "account_circle"},
    {"assets/images/warning.png", "warning"},
    {"assets/images/support_image.png", "add_photo_alternate"},
    {"assets/images/rounded_blocks.gif", "hourglass_empty"},

    // --- account --------------------------------------------------------------------------
    {"assets/images/otp.png", ":/images/otp.png"},

    // --- shell ----------------------------------------------------------------------------
    // The bottom bar: the current tab shows the filled form, the others the outlined one.
    {"assets/images/home_active.png", "home"},
    {"assets/images/home_inactive.png", "home_outlined"},
    {"assets/images/formula_active.png", "functions"},
    {"assets/images/formula_inactive.png", "functions"},
    {"assets/images/book_active.png", "menu_book"},
    {"assets/images/book_inactive.png", "menu_book_outlined"},
    {"assets/images/cash_active.png", "payments"},
    {"assets/images/cash_inactive.png", "payments_outlined"},
    {"assets/images/costing_active.png", "request_quote"},
    {"assets/images/costing_inactive.png", "request_quote_outlined"},
    {"assets/images/order_active.png", "shopping_bag"},
    {"assets/images/order_inactive.png", "shopping_bag_outlined"},
    {"assets/images/expenses_active.png", "account_balance_wallet"},
    {"assets/images/expenses_inactive.png", "account_balance_wallet_outlined"},
    // Feature tiles and drawer entries.
    {"assets/images/book.png", "menu_book"},
    {"assets/images/warping.png", "line_weight"},
    {"assets/images/beam_stock.png", "view_week"},
    {"assets/images/yarn_stock.png", "inventory"},
    {"assets/images/beam_load.png", "upload"},
    {"assets/images/efficiency.png", "speed"},
    {"assets/images/attendance.png", "event_available"},
    {"assets/images/company_profile.png", "business"},
    {"assets/images/notification.png", "notifications"},
    {"assets/images/labour_management.png", "groups"},
    {"assets/images/report.png", "assessment"},
    {"assets/images/calculations.png", "functions"},
    {"assets/images/calculator.png", "calculate"},
    {"assets/images/manage_codes.png", "qr_code_2"},
    {"assets/images/roles.png", "admin_panel_settings"},
    {"assets/images/payment.png", "payment"},
    {"assets/images/stock.png", "warehouse"},
    {"assets/images/sales.png", "point_of_sale"},
    {"assets/images/user_management.png", "person_add"},
    {"assets/images/yarn_master.png", "texture"},
    {"assets/images/machine_master.png", "precision_manufacturing"},
    {"assets/images/item_master.png", "category"},
    {"assets/images/shortage.png", "production_quantity_limits"},
    {"assets/images/boota_cutting.png", "content_cut"},
    {"assets/images/job_card.png", "assignment"},
    {"assets/images/support.png", "support_agent"},
    {"assets/images/delete_account.png", "person_remove"},
    {"assets/images/logout_icon.png", "logout"},

    // --- items ----------------------------------------------------------------------------

    // --- formula --------------------------------------------------------------------------

    // --- dailyCosting ---------------------------------------------------------------------
    // The arrow of the costing form's SAVE points on, not back: a back arrow reads as leaving.
    {"assets/images/arrow_left.png", "arrow_forward"},

    // --- rapier ---------------------------------------------------------------------------

    // --- warping --------------------------------------------------------------------------

    // --- costing --------------------------------------------------------------------------

    // --- bookMasters ----------------------------------------------------------------------

    // --- books ----------------------------------------------------------------------------
    {"assets/images/increase.png", "north_east"},
    {"assets/images/decrease.png", "south_east"},
    {"assets/images/filter_icon.png", "filter_alt"},

    // --- filters --------------------------------------------------------------------------

    // --- yarnStock ------------------------------------------------------------------------

    // --- beamStock ------------------------------------------------------------------------

    // --- jobCards -------------------------------------------------------------------------
    {"assets/images/canceled.png", "cancel"},
    {"assets/images/clock_image.png", "schedule"},

    // --- jobWork --------------------------------------------------------------------------
    {"assets/images/quantity.png", "scale"},

    // --- efficiency -----------------------------------------------------------------------

    // --- sales ----------------------------------------------------------------------------
    {"assets/images/bar_chart.png", "bar_chart"},
    {"assets/images/growth_rate.png", "trending_up"},
    {"assets/images/items.png", "inventory_2"},
    {"assets/images/wallet.png", "account_balance_wallet"},

    // --- labour ---------------------------------------------------------------------------

    // --- expenses -------------------------------------------------------------------------

    // --- masters --------------------------------------------------------------------------

    // --- users ----------------------------------------------------------------------------

    // --- reports --------------------------------------------------------------------------

    // --- help -----------------------------------------------------------------------------
    {"assets/images/video_placeholder.gif", "smart_display"},
    {"assets/images/whats_app_icon.png", "chat"},
};

} // namespace

const Row *rows(int *count)
{
    *count = int(std::size(kRows));
    return kRows;
}

} // namespace core::ui::pictures

// Opening a screen through its contract is checked by the compiler: built with
// SCREEN_ARGS_WRONG this file must not compile (the filter screen given the report's arguments),
// built without it, it must (screen_args.cmake).
#include "screens/FilterScreens.h"
#include "screens/ReportScreens.h"

QWidget *openFilter()
{
#ifdef SCREEN_ARGS_WRONG
    return core::ScreenRegistry::build(screens::FilterActivity, QStringLiteral("Filter"),
                                       screens::GenerateReportArgs{.kind = screens::ReportKind::Stock});
#else
    return core::ScreenRegistry::build(screens::FilterActivity, QStringLiteral("Filter"),
                                       screens::FilterArgs{.kind = screens::FilterKind::Stock});
#endif
}

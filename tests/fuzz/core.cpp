// Reply models of core for the reply fuzzer: one line per model (see ReplyFuzz.h).
#include "fuzz/ReplyFuzz.h"

#include "core/ui/dialogs/LogoutDialog.h"

static const fuzz::Table coreModels("core",
                                    {
                                        fuzz::model<core::ui::LogoutResponseModel>({"login/logout.json"}),
                                    });

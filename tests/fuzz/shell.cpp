// Reply models of the shell area for the reply fuzzer: one line per model (see ReplyFuzz.h).
#include "fuzz/ReplyFuzz.h"

#include "shell/HomeModels.h"
#include "shell/MenuModels.h"

static const fuzz::Table shellModels("shell",
                                     {
                                         fuzz::model<shell::HomeResponseModel>({"users/home.json"}),
                                         fuzz::model<shell::GetMenuDetailsResponseModel>(
                                             {"users/getMenuDetails.json", "users/getModulePermissions.json"}),
                                         fuzz::model<shell::DeleteAccountResponseModel>({"users/deleteAccount.json"}),
                                     });

/*
 * Holds the common endings of a sign-in step that did not succeed, called by sendStep after the
 * step's own ended callback.
 */
#include "account/ReplyHandling.h"

#include "core/api/ResponseEnvelope.h"
#include "core/ui/dialogs/ShowInformation.h"
#include "core/ui/pages/SessionEnd.h"

namespace account {

void notAccepted(QWidget *screen, const core::ResponseEnvelope &reply)
{
    // Status 1 would drop silently into the default branch, so callers must handle it beforehand.
    switch (reply.status) {
    case 0:
        core::ui::showInformationDialog(screen, reply.message);
        break;
    case 2:
        core::ui::gotoLoginPage(screen);
        break;
    default:
        break;
    }
}

void requestFailed(QWidget *screen, const QString &what, const core::FetchDataException &error)
{
    if (!what.isEmpty())
        core::Log::print(what + error.toString());
    core::ui::gotoErrorScreen(screen);
}

} // namespace account

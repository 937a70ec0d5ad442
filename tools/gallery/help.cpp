// The gallery's help and support: the hub on both pages, an answer with its video and vote, the
// support form (empty, with its error, with a picture), the inline video's full-window page and
// the "View" page. Videos play on a still player: the gallery has no media. How to add a line:
// see tools/gallery/core.cpp.

#include "Gallery.h"

#include "help/FakeStreamPlayer.h"
#include "help/HelpScreens.h"
#include "help/ReelPlayers.h"
#include "help/SupportPageActivity.h"
#include "help/VideoPlayers.h"

#include <QDir>
#include <QImage>
#include <QStandardPaths>

namespace {

using gallery::Stage;

void stills()
{
    testsupport::FakeStreamPlayer::install(true, 95000);
}

const gallery::Area area(
    "help",
    {
        {"HelpAndSupportActivity",
         [](Stage &s) {
             stills();
             s.pushed(new help::HelpAndSupportActivity);
         }},
        {"HelpAndSupportActivity faq",
         [](Stage &s) {
             stills();
             auto *hub = new help::HelpAndSupportActivity;
             s.pushed(hub);
             s.settle();
             hub->switchToFaq();
             s.settle();
         }},
        {"FAQDetailsActivity",
         [](Stage &s) {
             stills();
             s.pushed(new help::FAQDetailsActivity(QStringLiteral("How do I add a new unit?"), QStringLiteral("11")));
         }},
        {"SupportPageActivity", [](Stage &s) { s.pushed(new help::SupportPageActivity); }},
        {"SupportPageActivity errors",
         [](Stage &s) {
             auto *form = new help::SupportPageActivity;
             s.pushed(form);
             s.settle();
             form->save();
             s.settle();
         }},
        {"SupportPageActivity picture",
         [](Stage &s) {
             auto *form = new help::SupportPageActivity;
             s.pushed(form);
             s.settle();
             const QString file = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                                      .filePath(QStringLiteral("vorna-gallery-support.png"));
             QImage picture(320, 200, QImage::Format_RGB32);
             picture.fill(QColor(0x90, 0xa4, 0xae));
             picture.save(file);
             form->userImage(file);
             s.settle();
         }},
        {"VideoClassFullView",
         [](Stage &s) {
             stills();
             s.pushed(new help::VideoClassFullView(QStringLiteral("https://media.example/videos/first-unit.mp4")));
         }},
        {"VideoFullViewActivity",
         [](Stage &s) {
             stills();
             s.pushed(new help::VideoFullViewActivity(0, QStringLiteral("https://media.example/videos/first-unit.mp4"),
                                                      QString()));
         }},
    });

} // namespace

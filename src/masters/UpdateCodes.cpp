/*
 * Builds a small card that edits the prefix, code and suffix of one code series and sends them as
 * an update. The constructor fills three fields from the given row and keeps the row's two ids,
 * which have no field of their own, for the request. A click on Update enters the gate, builds the
 * form from the trimmed texts, and then either shows the refusal or sends. The gate is the state
 * the clicks share: while it is held, a further click does nothing.
 */
#include "masters/UpdateCodes.h"

#include "core/api/SaveRoad.h"
#include "core/keyboard/IntentMap.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/dialogs/ShowInformation.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/dialogs/DialogCard.h"
#include "core/ui/theme/FieldLook.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace masters {

namespace {
const char *const kScreen = "UpdateCodes";
}

UpdateCodes::UpdateCodes(const GetCodeSeriesListingArrData &row, bool asPage, QWidget *parent)
    : QWidget(parent)
    , m_moduleId(row.moduleId)
    , m_codeId(row.codeId)
{
    setObjectName(QString::fromLatin1(kScreen));
    // As a page the card stands centred on an otherwise empty page.
    QWidget *card = this;
    if (asPage) {
        core::ui::setGround(this, core::ui::Ground::Surface);
        auto *page = new QVBoxLayout(this);
        card = new QWidget(this);
        card->setObjectName(QStringLiteral("updateCodesCard"));
        page->addStretch(1);
        page->addWidget(card, 0, Qt::AlignHCenter);
        page->addStretch(1);
    }
    auto *column = new QVBoxLayout(card);
    QToolButton *close = core::ui::buildDialogCard(card, column, QStringLiteral("Update"));
    close->setToolTip(QStringLiteral("Close"));
    auto *fields = new QGridLayout;
    // Puts a caption in row 0 and its edit in row 1 of column `at`, so the three calls below fill
    // columns 0 to 2. The edit is returned because the save reads its text later.
    const auto field = [&](int at, const QString &name, const QString &label, const QString &hint,
                           const QString &text) {
        auto *caption = new QLabel(label, card);
        auto *edit = new QLineEdit(text, card);
        edit->setObjectName(name);
        edit->setPlaceholderText(hint);
        core::ui::setFieldLook(edit);
        fields->addWidget(caption, 0, at);
        fields->addWidget(edit, 1, at);
        return edit;
    };
    m_prefix = field(0, QStringLiteral("prefix"), QStringLiteral("Perfix"), QStringLiteral("Enter Prefix"), row.prefix);
    m_code = field(1, QStringLiteral("receiptNo"), QStringLiteral("Receipt No"), QStringLiteral("Enter Receipt No"),
                   row.code);
    m_sufix = field(2, QStringLiteral("suffix"), QStringLiteral("Suffix"), QStringLiteral("Enter Suffix"), row.sufix);
    column->addLayout(fields);
    auto *update =
        core::ui::kindButton(core::ui::ButtonKind::Bar, QStringLiteral("Update"), QStringLiteral("update"), card);
    column->addWidget(update);
    m_loader = core::ui::menuLoaderOver(this);

    connect(close, &QToolButton::clicked, this, [this] { core::Navigator::of(this)->close(this, false); });
    connect(update, &QPushButton::clicked, this, &UpdateCodes::callUpdateCodeSeriesApiFunction);
    // The screen's keyboard handler binds nothing, and Enter saves nothing.
    core::ScreenShortcutHandler::forScreen(kScreen).attach(this);
    core::bindIntents(this, kScreen, [] {});
}

void UpdateCodes::callUpdateCodeSeriesApiFunction()
{
    if (!m_gate.tryEnter())
        return;
    // The values go in by position and must follow the member order of the model. All but the
    // session are QStrings, so a swapped pair would still compile and send the wrong texts. The
    // code comes before the prefix here, though the card shows the prefix first.
    GetUpdateCodeSeriesRequestModel model{core::Session::fromPreferences(),
                                          m_code->text().trimmed(),
                                          m_prefix->text().trimmed(),
                                          m_sufix->text().trimmed(),
                                          m_codeId,
                                          m_moduleId};
    const core::FormMap form = model.getMapData();
    // A refused form is not sent, so no reply will follow. This path has to release the gate
    // itself, or later clicks on Update would be ignored.
    if (!form.ok()) {
        // An empty receipt number or prefix: said at once, and the card stays usable.
        m_gate.release();
        core::ui::showInformationDialog(this, form.refusal());
        return;
    }
    // The gate is passed on still held, which keeps a second click out while the save is under
    // way.
    core::sendSave<UpdateCodeSeriesResponseModel>(this, form, m_gate, core::SaveLook::own(m_loader),
                                                  core::closing(this));
}

} // namespace masters

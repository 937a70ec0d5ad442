/*
 * Builds the edit history page of one yarn stock entry and the card that shows the entry as it was
 * created. The constructor stores the entry's id, adjusts the back arrow and the bar that the base
 * page has already made, and then starts the first load. The load sends a form made from the
 * stored session and the id through the base's sendHistory, which is handed createdCard to draw
 * the created entry.
 */
#include "yarnStock/YarnViewEditHistory.h"
#include "core/ui/theme/LookKinds.h"

#include "core/ui/pages/EntryLabels.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/ui/pages/TopBar.h"

#include <QFrame>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace yarnStock {

namespace ui = core::ui::entry;

YarnViewEditHistory::YarnViewEditHistory(const QString &yarnStockId, QWidget *parent)
    : core::ui::EditHistoryPage(QStringLiteral("YarnViewEditHistory"), core::ui::HistoryFields::Stock, parent)
    , m_yarnStockId(yarnStockId)
{
    // Unlike the book entries' history, this one's back arrow takes single taps only.
    core::ui::backOnSingleTap(findChild<QToolButton *>(QStringLiteral("back")), this);
    // Its bar, unlike the book entries' history's, is 12 % of the window's height.
    core::ui::followWindowHeight(findChild<QWidget *>(QStringLiteral("topBar")), 0.12);
    core::ui::addQuickActions(this, QString());
    // Has to follow the setting of m_yarnStockId, which goes into the request. Inside a
    // constructor the virtual call runs this class's version, even for a further subclass.
    callGetEditHistory(true);
}

void YarnViewEditHistory::callGetEditHistory(bool showLoader)
{
    // The session is read from the preferences again at each call, so a reload does not send
    // values kept from when the page opened.
    sendHistory<GetYarnStockEditHistoryResponseModel>(
        EditYarnStockHistoryRequestModel{core::Session::fromPreferences(), m_yarnStockId}.getMapData(), showLoader,
        &YarnViewEditHistory::createdCard);
}

QWidget *YarnViewEditHistory::createdCard(const GetYarnStockInitialDataArrData &r, const QString &name)
{
    QFrame *card = core::ui::createdCardFrame(name, r.stockIn(), r.entryTypeName, r.datetime, r.amount, false);
    // The label is found by its object name, so the frame must use the same name prefix; if there
    // is none, the tone is skipped.
    if (auto *type = card->findChild<QLabel *>(name + QStringLiteral("Type")))
        core::ui::setTone(type, core::ui::Tone::Quiet);
    auto *lines = qobject_cast<QVBoxLayout *>(card->layout());
    lines->addWidget(ui::label(QStringLiteral("Amount: ") + r.amount, name + QStringLiteral("AmountLine"), card,
                               ui::LabelLook{.tone = core::ui::Tone::ActionInk}));
    if (!r.entryTypeName.isEmpty())
        lines->addWidget(
            ui::label(QStringLiteral("Entry Type: ") + r.entryTypeName, name + QStringLiteral("EntryType"), card));
    if (!r.lotNumber.isEmpty())
        lines->addWidget(
            ui::label(QStringLiteral("Lot Number: ") + r.lotNumberName, name + QStringLiteral("Lot"), card));
    if (!r.partyName.isEmpty())
        lines->addWidget(ui::label(QStringLiteral("Party Name: ") + r.partyName, name + QStringLiteral("Party"), card));
    lines->addWidget(ui::label(QStringLiteral("Created By: ") + r.createdByFirstName + u' ' + r.createdByLastName,
                               name + QStringLiteral("By"), card, ui::LabelLook{.tone = core::ui::Tone::Quiet}));
    return card;
}

} // namespace yarnStock

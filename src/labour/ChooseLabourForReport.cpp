/*
 * Lets the user tick labours for a report and hands the choice back as JSON and ids. The
 * constructor builds the picker frame and the Next button and then asks for the labours; a click
 * on a row or its tick box leads to toggle, which changes m_chosen, tells the opener and has the
 * rows drawn again. The choice is kept as ids, apart from the rows, so it outlasts a change of the
 * list by a new search. createJson ends the screen: it stores the JSON, closes and calls the
 * listener.
 */
#include "labour/ChooseLabourForReport.h"

#include "core/ui/theme/BoldFont.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/theme/LookKinds.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/text/Characters.h"
#include "core/api/OrderedJson.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/lists/PickerScreen.h"
#include "core/ui/fields/SearchField.h"
#include "core/ui/pages/RoundedFrame.h"
#include "core/ui/pages/PageFrame.h"
#include "labour/LabourUi.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVariantMap>

#include <limits>

namespace labour {

namespace {
constexpr int kSearchLength = 50;
} // namespace

ChooseLabourForReport::ChooseLabourForReport(QStringList chosenLabourIds, ChooseLabourForReportInterface listener,
                                             std::function<void(const QStringList &)> onChosenChanged, QWidget *parent)
    : QWidget(parent)
    , m_chosen(std::move(chosenLabourIds))
    , m_listener(std::move(listener))
    , m_onChosenChanged(std::move(onChosenChanged))
    , m_list(std::numeric_limits<int>::max())
{
    setObjectName(QStringLiteral("ChooseLabourForReport"));
    auto *column = core::ui::pageColumn(this);
    core::ui::PickerScreen::Options options = labourPickerOptions();
    options.requests.clearFocus = core::ui::PickerScreen::Options::ClearFocus::Drops;
    // Until viewing is granted the permission message stands in the rows' place.
    options.rights.messageUntilGranted = true;
    options.rowContent = [this](int index, QWidget *parent) { return rowContent(index, parent); };
    m_frame = new core::ui::PickerScreen(options, this);
    m_frame->setPermissionMessage(core::AppPreferences::getPermissionMsg());
    core::LineEditFilter::setMaxLength(m_frame->searchField()->edit(), kSearchLength);
    column->addWidget(m_frame, 1);

    m_next = new QToolButton(this);
    m_next->setObjectName(QStringLiteral("next"));
    m_next->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_next->setLayoutDirection(Qt::RightToLeft); // the arrow after the text
    setForwardIcon(m_next, core::ui::colour(core::ui::Colour::OnDark), QStringLiteral("Next"));
    core::ui::setButtonKind(m_next, core::ui::ButtonKind::Bar);
    auto *foot = new QHBoxLayout;
    foot->setContentsMargins(12, 8, 16, 16);
    foot->addStretch(1);
    foot->addWidget(m_next);
    column->addLayout(foot);
    connect(m_next, &QToolButton::clicked, this, &ChooseLabourForReport::createJson);

    connect(m_frame, &core::ui::PickerScreen::backTapped, this, [this] { core::Navigator::of(this)->close(this); });
    connect(m_frame, &core::ui::PickerScreen::rowTapped, this, &ChooseLabourForReport::toggle);
    // The opener's ids count at once, so Next can be used before the first rows arrive.
    updateNext();
    // Comes last because it is handed the frame, whose signals and row builder must be in place by
    // then.
    listLabours(this, m_frame, m_list);
}

QWidget *ChooseLabourForReport::rowContent(int index, QWidget *parent)
{
    const GetAllLaboursDataArrData &row = rows().at(index);
    // The tick is read from m_chosen while the row is built, so a later change shows only after
    // the row is built again.
    const bool chosen = m_chosen.contains(row.labourId);
    auto *content = new QWidget(parent);
    content->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    auto *h = new QHBoxLayout(content);
    h->setContentsMargins(0, 0, 0, 0);
    auto *badge = new core::ui::RoundBadge(core::firstCharacter(row.fullName), core::ui::Colour::Teal,
                                           core::ui::Colour::OnDark, 32, content);
    badge->setObjectName(QStringLiteral("badge_%1").arg(index));
    // The letter in bold, as the picker frame draws its own badges.
    core::ui::setBoldFont(badge);
    // The badge and the name let the mouse through to the row beneath them, while the tick box
    // takes its own clicks and calls toggle itself.
    badge->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *name = textLine(row.fullName, QStringLiteral("rowName_%1").arg(index), content);
    name->setWordWrap(true);
    // Room for two lines and 2 pixels more: with a line spacing of 17 that is 36. A longer name is
    // cut off instead of stretching the row.
    name->setMaximumHeight(name->fontMetrics().lineSpacing() * 2 + 2);
    name->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *tick = new QCheckBox(content);
    tick->setObjectName(QStringLiteral("tick_%1").arg(index));
    tick->setChecked(chosen);
    tick->setToolTip(QStringLiteral("Choose ") + row.fullName);
    // setChecked does not emit clicked, so filling the box from m_chosen can't call toggle.
    connect(tick, &QCheckBox::clicked, this, [this, index] { toggle(index); });
    core::ui::addBadge(h, badge);
    h->addWidget(name, 1);
    h->addWidget(tick);
    if (chosen)
        core::ui::setGround(parent, core::ui::Ground::Chosen);
    return content;
}

void ChooseLabourForReport::toggle(int index)
{
    // The rows are replaced by each reply, so an index taken from an earlier list may lie past the
    // end.
    if (index < 0 || index >= rows().size())
        return;
    const QString id = rows().at(index).labourId;
    // removeAll also clears an id that the opener passed in twice, so one click is enough to
    // untick it.
    if (m_chosen.contains(id))
        m_chosen.removeAll(id);
    else
        m_chosen.append(id);
    if (m_onChosenChanged)
        m_onChosenChanged(m_chosen);
    // The rows are the same as before; they are handed over again so that rowContent runs with the
    // new ticks.
    m_frame->setRows(core::ui::PickerScreen::namesOf(rows(), &GetAllLaboursDataArrData::fullName));
    updateNext();
}

// With rows 5, 7, 9 and chosen ids 9, 3, 5, the first loop gives 5, 9 and the second adds 3, so
// the result lists 5, 9, 3.
QString ChooseLabourForReport::labourJson(const QList<GetAllLaboursDataArrData> &rows, const QStringList &chosen)
{
    QStringList ids;
    for (const GetAllLaboursDataArrData &row : rows) {
        if (chosen.contains(row.labourId) && !ids.contains(row.labourId))
            ids.append(row.labourId);
    }
    // An id from the opener or from an earlier search may not be among the rows now shown; without
    // this loop it would be lost from the JSON.
    for (const QString &id : chosen) {
        if (!ids.contains(id))
            ids.append(id);
    }
    QStringList items;
    for (const QString &id : ids)
        items.append(core::JsonRow().add(QLatin1String("id"), id).text());
    return core::jsonList(items);
}

void ChooseLabourForReport::createJson()
{
    // The button is disabled with nothing chosen, but the method is public and can be called
    // without it.
    if (m_chosen.isEmpty())
        return;
    const QString json = labourJson(rows(), m_chosen);
    // The ids and the listener are copied before the close, and no member is read after it,
    // because closing may end this widget.
    const QStringList ids = m_chosen;
    ChooseLabourForReportInterface listener = m_listener;
    core::AppPreferences::setJsonPdfLabour(json);
    // The ids keep the order of choosing while the JSON follows the list, so the two need not
    // match position by position.
    core::Navigator::of(this)->close(this, QVariantMap{{QStringLiteral("json"), json}, {QStringLiteral("ids"), ids}});
    if (listener)
        listener(json, ids);
}

void ChooseLabourForReport::updateNext()
{
    m_next->setText(QStringLiteral("Next (%1)").arg(m_chosen.size()));
    m_next->setEnabled(!m_chosen.isEmpty());
}

} // namespace labour

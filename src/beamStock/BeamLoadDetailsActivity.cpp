/*
 * Shows the day table of one beam load with its heading, and lets the user mark it as bhidan or
 * revert that. The row given to the constructor supplies the ids for the load request; the reply
 * goes through apply, which fills the member fields, and showDetails then rebuilds the list from
 * them. The update method opens a confirmation for the chosen option, while callBack and
 * revertBack send the two saves and load the details again afterwards. Both saves share m_gate, so
 * one cannot start while the other holds it.
 */
#include "beamStock/BeamLoadDetailsActivity.h"

#include "core/text/Characters.h"
#include "core/ui/pages/FormPage.h"
#include "core/ui/pages/PageFrame.h"
#include "core/ui/lists/PermissionText.h"
#include "beamStock/BeamStockUi.h"
#include "core/api/Constant.h"
#include "core/api/SaveRoad.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/pages/LoaderController.h"
#include "core/ui/lists/PagedListView.h"
#include "core/ui/fields/ScrollingText.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/dialogs/ConfirmationDialog.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace beamStock {

namespace {
// The order must match the cells that showDetails puts together for each day, since heads and
// values are paired by position alone.
const char *const kHeadings[] = {"Date", "Prod.", "Prod.Total", "Avg.", "Days", "Shortage", "End Date"};
// Read by index together with the values and object names in headingPanel, so a line added or
// moved here needs the same change in both of those arrays and in the loop's count of six.
const char *const kHeadingLines[] = {
    "Date: ", "Machine: ", "Serial Number: ", "Item: ", "Meter Production: ", "Bhiran Date: "};
} // namespace

// The option starts from the row's own state: bhidan "1" selects 1 (bhidan), and any other value,
// an empty one included, selects 2 (revert).
BeamLoadDetailsActivity::BeamLoadDetailsActivity(const GetBeamLoadArrData &row, QWidget *parent)
    : QWidget(parent)
    , m_machine(row.machine)
    , m_itemName(row.itemName)
    , m_beamLoadId(row.beamLoadId)
    , m_beamId(row.beamId)
    , m_itemId(row.itemId)
    , m_machineId(row.machineId)
    , m_selected(row.bhidan == QLatin1String("1") ? 1 : 2)
{
    setObjectName(QStringLiteral("BeamLoadDetailsActivity"));
    // Lets the page itself hold the keyboard focus, which keyPressEvent needs for Enter to work
    // without a click first.
    setFocusPolicy(Qt::StrongFocus);
    core::ui::whitePage(this);
    QVBoxLayout *page = nullptr;
    QHBoxLayout *bar = core::ui::bandTop(this, QStringLiteral("Beam Load Details"), &page, true);
    core::ui::addQuickActionsButton(this, bar, QString());

    // One list that can always be pulled down to ask for the details again (without the loader):
    // the heading, the day table's head and its rows, and the options under them.
    m_details = new core::ui::PagedListView(this);
    m_details->setObjectName(QStringLiteral("details"));
    page->addWidget(m_details, 1);
    connect(m_details, &core::ui::PagedListView::refreshRequested, this,
            [this] { callGetBeamLoadListingForBhidanApi(false); });
    m_noData = new QLabel(this);
    m_noData->setObjectName(QStringLiteral("noDataText"));
    m_noData->setAlignment(Qt::AlignCenter);
    page->addWidget(m_noData);
    m_permission = core::ui::permissionText(page, this, core::AppPreferences::getPermissionMsg());

    // Must come after the list, the no-data label and the permission label exist, because
    // showDetails uses all three without a check. It lays out the still empty page before the
    // request goes out.
    showDetails();
    setFocus();
    callGetBeamLoadListingForBhidanApi(true);
}

// Keeps the choice in m_selected, which outlives the radio buttons: each rebuild of the options
// reads it back. The buttons are checked for null because the choice can exist before the list has
// built them. In an exclusive group, setChecked(false) on the checked button does nothing; the
// switch happens when the other button is set to true.
void BeamLoadDetailsActivity::selectOption(int option)
{
    m_selected = option;
    if (m_bhidanOption)
        m_bhidanOption->setChecked(option == 1);
    if (m_revertOption)
        m_revertOption->setChecked(option == 2);
}

// Without rows the result is a dash. Otherwise the stored bhidan date wins, and while that is
// empty the end date of the last row stands in for it, so the rows' order matters.
QString BeamLoadDetailsActivity::bhiranDateText() const
{
    if (m_rows.isEmpty())
        return QStringLiteral("\u2014");
    return ui::formatDate(m_heading.bhidanDate.isEmpty() ? m_rows.last().endDate : m_heading.bhidanDate);
}

void BeamLoadDetailsActivity::showDetails()
{
    // m_loaded tells the rights rule whether a reply has been applied yet, so that an empty m_rows
    // before the first reply can be told from a reply without rows.
    const core::Shown shown = m_rights.shown(core::RightsRule{}, m_loaded, m_rows.isEmpty());
    m_details->setVisible(shown.rows);
    m_permission->setVisible(shown.permissionMessage);
    m_noData->setText(m_noDataMessage);
    m_noData->setVisible(shown.noData);
    // The heading, the day table and the options are one item of the list: the list's divider,
    // which runs across its whole width, stands under the whole page and not between the lines of
    // the table, whose ruled cells draw its grid.
    QList<core::ui::ListItem> items;
    // The builder captures only the page and reads the members when it runs, so the widgets show
    // the state at that moment and not a copy taken here.
    items.append({[this] {
                      auto *body = new QWidget;
                      auto *column = core::ui::pageColumn(body);
                      column->addWidget(headingPanel());
                      QStringList heads;
                      for (const char *h : kHeadings)
                          heads << QString::fromLatin1(h);
                      column->addWidget(tableLine(heads, QString(), core::ui::CellKind::BandHeading));
                      for (int r = 0; r < m_rows.size(); ++r) {
                          const GetBeamLoadListingForBhidanArrData &d = m_rows.at(r);
                          // Day cells use the short form d-M-yy, so 5 March 2024 reads 5-3-24. The
                          // row number goes into the prefix: the average of the third day is named
                          // "cell_2_3".
                          column->addWidget(tableLine({ui::formatDate(d.date, QStringLiteral("d-M-yy")), d.production,
                                                       d.totalProd, d.average, d.noOfDaysRequired, d.shortage,
                                                       ui::formatDate(d.endDate, QStringLiteral("d-M-yy"))},
                                                      QStringLiteral("cell_%1_").arg(r), core::ui::CellKind::Ruled));
                      }
                      column->addWidget(optionsPanel());
                      return body;
                  },
                  QString()});
    m_details->setItems(std::move(items), core::ui::PagedListView::Keep::Place);
}

QWidget *BeamLoadDetailsActivity::headingPanel()
{
    const QString values[] = {ui::formatDate(m_heading.date), m_heading.machineName, m_heading.serialNumber, m_itemName,
                              m_heading.meterProduction,      bhiranDateText()};
    const char *const names[] = {"headingDate", "headingMachine", "headingSerial",
                                 "headingItem", "headingMeter",   "headingBhiranDate"};
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(12, 12, 12, 6);
    auto *heading = new QFrame(body);
    heading->setObjectName(QStringLiteral("heading"));
    core::ui::setPanel(heading, core::ui::Panel::Shaded);
    auto *headingColumn = new QVBoxLayout(heading);
    for (int i = 0; i < 6; ++i) {
        auto *line = new QLabel(QString::fromLatin1(kHeadingLines[i]) + values[i], heading);
        line->setObjectName(QString::fromLatin1(names[i]));
        line->setTextFormat(Qt::PlainText);
        // Index 3 is the item name, the one line allowed to wrap.
        line->setWordWrap(i == 3);
        headingColumn->addWidget(line);
    }
    column->addWidget(heading);
    return body;
}

// Builds the table head as well as the day rows. An empty namePrefix means the head: its cells get
// no object names and its fourth cell stays a plain label.
QWidget *BeamLoadDetailsActivity::tableLine(const QStringList &cells, const QString &namePrefix,
                                            core::ui::CellKind kind)
{
    auto *line = new QWidget;
    auto *h = new QHBoxLayout(line);
    h->setContentsMargins(12, 0, 12, 0);
    h->setSpacing(0);
    for (int c = 0; c < cells.size(); ++c) {
        // A day's average stands whole, scrolling sideways where it is wider than its cell.
        const bool average = !namePrefix.isEmpty() && c == 3;
        QLabel *cell = average ? new core::ui::ScrollingText(cells.at(c), line) : new QLabel(cells.at(c), line);
        if (!namePrefix.isEmpty())
            cell->setObjectName(namePrefix + QString::number(c));
        cell->setTextFormat(Qt::PlainText);
        core::ui::setCellKind(cell, kind);
        // Seven columns of one width in every line.
        cell->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        h->addWidget(cell, 1);
    }
    return line;
}

QWidget *BeamLoadDetailsActivity::optionsPanel()
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(12, 6, 12, 12);
    auto *options = new QWidget(body);
    options->setObjectName(QStringLiteral("options"));
    auto *lines = new QVBoxLayout(options);
    m_bhidanOption = new QRadioButton(core::buttonText(m_bhidanLabel), options);
    m_bhidanOption->setObjectName(QStringLiteral("bhidanOption"));
    m_revertOption = new QRadioButton(core::buttonText(m_revertLabel), options);
    m_revertOption->setObjectName(QStringLiteral("revertOption"));
    auto *group = new QButtonGroup(options);
    group->addButton(m_bhidanOption);
    group->addButton(m_revertOption);
    lines->addWidget(m_bhidanOption);
    lines->addWidget(m_revertOption);
    QPushButton *update =
        core::ui::kindButton(core::ui::ButtonKind::Bar, QStringLiteral("Update"), QStringLiteral("update"), options);
    core::ui::setFamily(update, core::ui::Colour::Teal);
    update->setFixedHeight(core::ui::buttonHeight(core::ui::ButtonKind::Bar));
    lines->addWidget(update);
    column->addWidget(options);
    // The clicked signal is not sent by setChecked, so selectOption can set the buttons without
    // calling itself again.
    connect(m_bhidanOption, &QRadioButton::clicked, this, [this] { selectOption(1); });
    connect(m_revertOption, &QRadioButton::clicked, this, [this] { selectOption(2); });
    connect(update, &QPushButton::clicked, this, &BeamLoadDetailsActivity::update);
    // Restores the choice on the new buttons, so a refresh does not lose what the user picked.
    selectOption(m_selected);
    // With no rows there is nothing to save; update refuses that case too, since Enter reaches it
    // without the button.
    options->setVisible(!m_rows.isEmpty());
    return body;
}

// Asks with the values of the opening row, never with those of the loaded heading, so each reload
// addresses the same beam load. Pulling the list down passes false, which replaces the loader with
// a silent one.
void BeamLoadDetailsActivity::callGetBeamLoadListingForBhidanApi(bool showLoader)
{
    core::Road<GetBeamLoadListingForBhidanResponseModel> road;
    if (!showLoader)
        road.setLoading = core::ui::withoutLoader();
    road.onSuccess = [this](const GetBeamLoadListingForBhidanResponseModel &m) { apply(m); };
    core::send<GetBeamLoadListingForBhidanResponseModel>(
        this, core::Constant::usersEndpoint(),
        GetBeamLoadListingForBhidanRequestModel{core::Session::fromPreferences(), m_machine, m_itemName, m_beamLoadId,
                                                m_beamId, m_itemId, m_machineId}
            .getMapData(),
        road);
}

void BeamLoadDetailsActivity::apply(const GetBeamLoadListingForBhidanResponseModel &m)
{
    m_loaded = true;
    m_noDataMessage = m.message;
    m_rows = m.rows;
    m_bhidanMessage = m.strBeamLoadBhidanMsg;
    m_bhidanLabel = m.strBhidanLabel;
    m_revertLabel = m.strRevertLabel;
    m_revertMessage = m.strBeamLoadBhidanRevertMsg;
    // Takes the last heading entry; when the reply has none, the previous heading stays.
    if (!m.arrBeamLoadData.isEmpty())
        m_heading = m.arrBeamLoadData.last();
    m_rights.apply(m.arrPermissions);
    showDetails();
}

void BeamLoadDetailsActivity::update()
{
    // The confirmation is the save's first step, so it opens only when the save may start.
    if (m_rows.isEmpty() || m_details->isHidden() || m_confirm || !m_gate.mayEnter())
        return;
    QWidget *dialog = nullptr;
    if (m_selected == 1)
        dialog = beamStock::BhidanDoneDialog(this, m_bhidanMessage, bhidanJson(m_rows));
    else if (m_selected == 2)
        dialog = beamStock::RevertBhidanDialog(this, m_revertMessage);
    if (!dialog)
        return;
    m_confirm = dialog;
    core::ui::showSafeDialog(this, dialog);
}

void BeamLoadDetailsActivity::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        update();
        return;
    }
    QWidget::keyPressEvent(event);
}

void BeamLoadDetailsActivity::callBack(const QString &json)
{
    // Takes the gate for real, as its state may have changed since update asked. The gate is then
    // handed to sendSave along with the request.
    if (!m_gate.tryEnter())
        return;
    core::sendSave<SaveBhidanResponseModel>(
        this, SaveBhidanRequestModel{core::Session::fromPreferences(), m_beamId, json}.getMapData(), m_gate,
        core::SaveLook::shared(), [this](const SaveBhidanResponseModel &m) {
            // Puts the returned date into the heading at once, so the page shows it before the
            // reload answers.
            m_heading.bhidanDate = m.bhidanDate;
            showDetails();
            callGetBeamLoadListingForBhidanApi(true);
            core::road::showMessage(this, m.message);
        });
}

// Sends only the beam id, with no day rows. The heading is left alone here, so its date changes
// only when the reload's reply is applied.
void BeamLoadDetailsActivity::revertBack()
{
    if (!m_gate.tryEnter())
        return;
    core::sendSave<RevertBhidanDataResponseModel>(
        this, RevertBhidanDataRequestModel{core::Session::fromPreferences(), m_beamId}.getMapData(), m_gate,
        core::SaveLook::shared(), [this](const RevertBhidanDataResponseModel &m) {
            callGetBeamLoadListingForBhidanApi(true);
            core::road::showMessage(this, m.message);
        });
}

} // namespace beamStock

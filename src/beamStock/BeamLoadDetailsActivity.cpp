#include "beamStock/BeamLoadDetailsActivity.h"

#include "core/ui/PageParts.h"
#include "beamStock/BeamStockUi.h"
#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/CommonWidget.h"
#include "core/ui/LoaderController.h"
#include "core/ui/PagedListView.h"
#include "core/ui/ShowInformation.h"
#include "core/ui/SideDrawer.h"
#include "core/ui/ConfirmationDialog.h"
#include "core/ui/ConfirmationDialogs.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace beamStock {

namespace {
const char *const kHeadings[] = {"Date", "Prod.", "Prod.Total", "Avg.", "Days", "Shortage", "End Date"};
const char *const kHeadingLines[] = {"Date: ", "Machine: ", "Serial Number: ", "Item: ", "Meter Production: ",
                                     "Bhiran Date: "};
const QString kCell = QStringLiteral("QLabel { border: 1px solid #cfd8dc; padding: 4px; }");
} // namespace

BeamLoadDetailsActivity::BeamLoadDetailsActivity(const QString &machine, const QString &itemName,
                                                 const QString &beamLoadId, const QString &beamId,
                                                 const QString &bhidan, const QString &itemId,
                                                 const QString &machineId, QWidget *parent)
    : QWidget(parent)
    , m_machine(machine)
    , m_itemName(itemName)
    , m_beamLoadId(beamLoadId)
    , m_beamId(beamId)
    , m_itemId(itemId)
    , m_machineId(machineId)
    , m_selected(bhidan == QLatin1String("1") ? 1 : 2)
{
    setObjectName(QStringLiteral("BeamLoadDetailsActivity"));
    setFocusPolicy(Qt::StrongFocus);
    core::ui::whitePage(this);
    QVBoxLayout *page = core::ui::pageColumn(this);
    QToolButton *back = nullptr;
    QHBoxLayout *bar = ui::topBar(page, this, QStringLiteral("Beam Load Details"), &back);
    core::addQuickActionsButton(this, bar, QString());
    connect(back, &QToolButton::clicked, this, [this] { core::Navigator::of(this)->close(this, true); });

    // One list that can always be pulled down to ask for the details again (without the loader).
    m_details = new core::PagedListView(this);
    m_details->setObjectName(QStringLiteral("details"));
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(12, 12, 12, 12);
    auto *heading = new QFrame(body);
    heading->setObjectName(QStringLiteral("heading"));
    heading->setStyleSheet(QStringLiteral("#heading { background: #eef3f5; border-radius: 8px; }"));
    auto *headingColumn = new QVBoxLayout(heading);
    const char *const names[] = {"headingDate", "headingMachine", "headingSerial", "headingItem", "headingMeter",
                                 "headingBhiranDate"};
    for (int i = 0; i < 6; ++i) {
        m_headingLabels[i] = new QLabel(heading);
        m_headingLabels[i]->setObjectName(QString::fromLatin1(names[i]));
        m_headingLabels[i]->setTextFormat(Qt::PlainText);
        m_headingLabels[i]->setWordWrap(i == 3);
        headingColumn->addWidget(m_headingLabels[i]);
    }
    column->addWidget(heading);
    auto *gridBox = new QWidget(body);
    m_grid = new QGridLayout(gridBox);
    m_grid->setSpacing(0);
    for (int c = 0; c < 7; ++c) {
        auto *h = new QLabel(QString::fromLatin1(kHeadings[c]), gridBox);
        h->setStyleSheet(kCell + QStringLiteral(" QLabel { font-weight: bold; background: #0f4c5c; color: white; }"));
        m_grid->addWidget(h, 0, c);
        m_grid->setColumnStretch(c, 1);
    }
    column->addWidget(gridBox);
    m_options = new QWidget(body);
    auto *options = new QVBoxLayout(m_options);
    m_bhidanOption = new QRadioButton(m_options);
    m_bhidanOption->setObjectName(QStringLiteral("bhidanOption"));
    m_revertOption = new QRadioButton(m_options);
    m_revertOption->setObjectName(QStringLiteral("revertOption"));
    auto *group = new QButtonGroup(m_options);
    group->addButton(m_bhidanOption);
    group->addButton(m_revertOption);
    options->addWidget(m_bhidanOption);
    options->addWidget(m_revertOption);
    m_update = new QPushButton(QStringLiteral("Update"), m_options);
    m_update->setObjectName(QStringLiteral("update"));
    m_update->setStyleSheet(QStringLiteral("QPushButton { background: #0f4c5c; color: white; border-radius: 8px;"
                                           " padding: 10px; font-weight: bold; }"));
    options->addWidget(m_update);
    column->addWidget(m_options);
    column->addStretch();
    m_details->appendRow(body);
    page->addWidget(m_details, 1);
    connect(m_details, &core::PagedListView::refreshRequested, this, [this] { callGetBeamLoadListingForBhidanApi(false); });
    m_noData = new QLabel(this);
    m_noData->setObjectName(QStringLiteral("noDataText"));
    m_noData->setAlignment(Qt::AlignCenter);
    page->addWidget(m_noData);
    m_permission = ui::permissionText(this);
    page->addWidget(m_permission, 1);

    connect(m_bhidanOption, &QRadioButton::clicked, this, [this] { selectOption(1); });
    connect(m_revertOption, &QRadioButton::clicked, this, [this] { selectOption(2); });
    connect(m_update, &QPushButton::clicked, this, &BeamLoadDetailsActivity::update);
    showDetails();
    setFocus();
    callGetBeamLoadListingForBhidanApi(true);
}

void BeamLoadDetailsActivity::selectOption(int option)
{
    m_selected = option;
    m_bhidanOption->setChecked(option == 1);
    m_revertOption->setChecked(option == 2);
}

QString BeamLoadDetailsActivity::bhiranDateText() const
{
    if (m_rows.isEmpty())
        return QStringLiteral("\u2014");
    return ui::formatDate(m_heading.bhidanDate.isEmpty() ? m_rows.last().endDate : m_heading.bhidanDate);
}

void BeamLoadDetailsActivity::showDetails()
{
    const core::Shown shown = m_rights.shown(core::RightsRule{}, m_loaded, m_rows.isEmpty());
    m_details->setVisible(shown.rows);
    m_permission->setVisible(shown.permissionMessage);
    m_noData->setText(m_noDataMessage);
    m_noData->setVisible(shown.noData);
    const QString values[] = {ui::formatDate(m_heading.date), m_heading.machineName, m_heading.serialNumber,
                              m_itemName, m_heading.meterProduction, bhiranDateText()};
    for (int i = 0; i < 6; ++i)
        m_headingLabels[i]->setText(QString::fromLatin1(kHeadingLines[i]) + values[i]);
    while (m_grid->count() > 7) {
        QLayoutItem *item = m_grid->takeAt(7);
        delete item->widget();
        delete item;
    }
    for (int r = 0; r < m_rows.size(); ++r) {
        const GetBeamLoadListingForBhidanArrData &d = m_rows.at(r);
        const QString cells[] = {ui::formatDate(d.date, QStringLiteral("d-M-yy")), d.production, d.totalProd, d.average,
                                 d.noOfDaysRequired, d.shortage, ui::formatDate(d.endDate, QStringLiteral("d-M-yy"))};
        for (int c = 0; c < 7; ++c) {
            auto *cell = new QLabel(cells[c]);
            cell->setObjectName(QStringLiteral("cell_%1_%2").arg(r).arg(c));
            cell->setTextFormat(Qt::PlainText);
            cell->setStyleSheet(kCell);
            m_grid->addWidget(cell, r + 1, c);
        }
    }
    m_bhidanOption->setText(m_bhidanLabel);
    m_revertOption->setText(m_revertLabel);
    selectOption(m_selected);
    m_options->setVisible(!m_rows.isEmpty());
}

void BeamLoadDetailsActivity::callGetBeamLoadListingForBhidanApi(bool showLoader)
{
    core::Road<GetBeamLoadListingForBhidanResponseModel> road;
    if (!showLoader)
        road.setLoading = &core::ui::hideLoaderOnly;
    road.onSuccess = [this](const GetBeamLoadListingForBhidanResponseModel &m) { apply(m); };
    core::send<GetBeamLoadListingForBhidanResponseModel>(
        this, core::Constant::getUser(),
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
    if (!m.arrBeamLoadData.isEmpty())
        m_heading = m.arrBeamLoadData.last();
    m_rights.apply(m.arrPermissions);
    showDetails();
}

void BeamLoadDetailsActivity::update()
{
    if (m_options->isHidden() || m_details->isHidden() || m_confirm || m_gate.busy())
        return;
    QWidget *dialog = nullptr;
    if (m_selected == 1)
        dialog = core::BhidanDoneDialog(this, m_bhidanMessage, bhidanJson(m_rows));
    else if (m_selected == 2)
        dialog = core::RevertBhidanDialog(this, m_revertMessage);
    if (!dialog)
        return;
    m_confirm = dialog;
    core::showSafeDialog(this, dialog);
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
    if (!m_gate.tryEnter())
        return;
    core::Road<SaveBhidanResponseModel> road;
    road.gate = &m_gate;
    road.onSuccess = [this](const SaveBhidanResponseModel &m) {
        m_heading.bhidanDate = m.bhidanDate;
        showDetails();
        callGetBeamLoadListingForBhidanApi(true);
        core::road::showMessage(this, m.message);
    };
    core::send<SaveBhidanResponseModel>(
        this, core::Constant::getUser(),
        SaveBhidanRequestModel{core::Session::fromPreferences(), m_beamId, json}.getMapData(), road);
}

void BeamLoadDetailsActivity::revertBack()
{
    if (!m_gate.tryEnter())
        return;
    core::Road<RevertBhidanDataResponseModel> road;
    road.gate = &m_gate;
    road.onSuccess = [this](const RevertBhidanDataResponseModel &m) {
        callGetBeamLoadListingForBhidanApi(true);
        core::road::showMessage(this, m.message);
    };
    core::send<RevertBhidanDataResponseModel>(
        this, core::Constant::getUser(),
        RevertBhidanDataRequestModel{core::Session::fromPreferences(), m_beamId}.getMapData(), road);
}

} // namespace beamStock

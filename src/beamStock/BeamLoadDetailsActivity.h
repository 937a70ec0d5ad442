#pragma once

#include "beamStock/BeamStockModels.h"
#include "core/api/SaveGate.h"
#include "beamStock/BeamStockConfirmations.h"
#include "core/ui/theme/LookKinds.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QRadioButton;

namespace core::ui {
class PagedListView;
} // namespace core::ui

namespace beamStock {

// "Beam Load Details": the heading of one beam load, its production day by day as the service
// works it out, and the choice between recording the bhidan and reverting it, confirmed with
// "Update" (or Enter while Update shows). Recording sends the day rows as bhidanJson
// (saveBhidanData), reverting sends revertBhidanData; either keeps the screen open and fetches
// the details again. One confirmation and one request at a time. The back arrow closes the
// screen with true.
class BeamLoadDetailsActivity : public QWidget,
                                public beamStock::BhidanDoneDialogInterface,
                                public beamStock::RevertBhidanDialogInterface
{
    Q_OBJECT
public:
    explicit BeamLoadDetailsActivity(const GetBeamLoadArrData &row, QWidget *parent = nullptr);

    int selectedOption() const { return m_selected; }
    void selectOption(int option);
    // The text after "Bhiran Date: ".
    QString bhiranDateText() const;
    // "Update": the confirmation of the chosen option.
    void update();
    void callBack(const QString &bhidanJson) override;
    void revertBack() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void callGetBeamLoadListingForBhidanApi(bool showLoader);
    void apply(const GetBeamLoadListingForBhidanResponseModel &reply);
    void showDetails();
    QWidget *headingPanel();
    QWidget *optionsPanel();
    static QWidget *tableLine(const QStringList &cells, const QString &namePrefix, core::ui::CellKind kind);

    QString m_machine;
    QString m_itemName;
    QString m_beamLoadId;
    QString m_beamId;
    QString m_itemId;
    QString m_machineId;
    int m_selected = 2;

    QList<GetBeamLoadListingForBhidanArrData> m_rows;
    ArrBeamLoadHeadingData m_heading;
    QString m_bhidanLabel;
    QString m_revertLabel;
    QString m_bhidanMessage;
    QString m_revertMessage;
    QString m_noDataMessage;
    core::Permissions m_rights;
    bool m_loaded = false;

    core::ui::PagedListView *m_details;
    // The options while their panel is built.
    QPointer<QRadioButton> m_bhidanOption;
    QPointer<QRadioButton> m_revertOption;
    QLabel *m_noData;
    QLabel *m_permission;
    QPointer<QWidget> m_confirm;
    core::SaveGate m_gate;
};

} // namespace beamStock

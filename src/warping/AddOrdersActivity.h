#pragma once

#include "core/api/SaveGate.h"
#include "warping/WarpingModels.h"
#include "core/ui/fields/ChoiceField.h"
#include "core/ui/fields/DateRow.h"

#include <QList>
#include <QString>
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace core::ui::parts {
class InputCell;
}
namespace core::ui {
class ChoiceField;
class DateRow;
} // namespace core::ui

namespace warping {

// "Add Orders" / "Edit Orders": a warping order's date, number, party, quality item, tar, panna
// width, meter, pipe quantity, pipe meter production, centre tar and rate. A new order takes the
// next number of the warping orders' series (getLatestSeriesCode); until it has come ADD stays
// inactive, and an offline or failed fetch is asked again by its retry. A save checks all eight
// fields, passes one gate with the loader up until its reply, and closes with true once saved.
//
// Object names: "orderNumber", "party...", "item..." (see ChoiceField), "ends", "panna_width",
// "meter_production", "pipe_qty", "pipe_meter_production", "rates", "centerTarYes",
// "centerTarNo", "dateRow", "send".
class AddOrdersActivity : public QWidget
{
    Q_OBJECT
public:
    AddOrdersActivity(const QString &mode, const QList<GetWarpingOrdersListingArrData> &ordersList, int index,
                      const QString &orderId, QWidget *parent = nullptr);

    bool isEdit() const { return m_edit; }
    const QString &orderNumber() const { return m_orderNumber; }
    const QString &centerTarRequired() const { return m_centerTar; }
    Q_INVOKABLE void refresh();

    void callGetLatestCodeApi();
    void save();
    void backToSetPartyName(const QString &name, const QString &partyId);
    void addItemsList(const QString &itemName, const QString &itemId);

private:
    core::ui::parts::InputCell *input(const char *key, const char *label);
    QString text(const char *key) const;
    void setCenterTar(const QString &value);

    const bool m_edit;
    const QString m_orderId;
    QString m_orderNumber;
    QString m_centerTar = QStringLiteral("1");
    const QDate m_opened;
    core::SaveGate m_gate;
    QList<core::ui::parts::InputCell *> m_inputs;
    core::ui::ChoiceField *m_party;
    core::ui::ChoiceField *m_item;
    core::ui::DateRow *m_date;
    QLineEdit *m_number;
    QPushButton *m_yes;
    QPushButton *m_no;
    QPushButton *m_send;
};

} // namespace warping

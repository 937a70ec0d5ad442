#pragma once

#include "labour/LabourRegister.h"

#include <QWidget>

namespace core::ui {
class PickerScreen;
} // namespace core::ui

namespace labour {

// "Labours": the unit's labours to choose one from, searched by name (letters, digits and
// blanks). A tapped labour goes to the listener and the picker closes with the map
// {labourId, fullName, salary}; the back arrow closes it with no choice.
//
// The search, the clear icon and the pull to refresh ask for the register again with the text
// the field shows; a reply to an older query is dropped.
class LaboursListingForPaymentTrack : public QWidget
{
    Q_OBJECT
public:
    explicit LaboursListingForPaymentTrack(LaboursListingForPaymentInterface listener = {}, QWidget *parent = nullptr);

    const QList<GetAllLaboursDataArrData> &rows() const { return m_list.rows(); }
    core::ui::PickerScreen *frame() const { return m_frame; }

private:
    void pick(int index);

    LaboursListingForPaymentInterface m_listener;
    core::ui::PickerScreen *m_frame;
    LabourList m_list;
};

} // namespace labour

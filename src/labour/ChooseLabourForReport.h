#pragma once

#include "core/nav/TicksSource.h"
#include "labour/LabourRegister.h"

#include <QStringList>
#include <QWidget>
#include <functional>

class QToolButton;

namespace core::ui {
class PickerScreen;
} // namespace core::ui

namespace labour {

// How the chooser hands back its choice: the labours as JSON ([{"id":"31"},...]) and their ids.
using ChooseLabourForReportInterface = std::function<void(const QString &json, const QStringList &ids)>;

// "Labours" of a payments report: the unit's labours (searched, at most 50 characters), any
// number of them ticked. The opener's ids come ticked; every tick is handed to `onChosenChanged`
// at once, so the opener keeps them also when the chooser is left by its back arrow. "Next (n)"
// (only with a labour ticked) hands the JSON and the ids to the listener, stores the JSON under
// the preference "labour" and closes the chooser with the map {json, ids}.
//
// The whole register matching the search is shown and replaced by each reply; a reply to an
// older request is dropped; the end of the list asks for nothing more. Object names: those of
// core::ui::PickerScreen, "tick_<i>", "next".
class ChooseLabourForReport : public QWidget, public core::TicksSource
{
    Q_OBJECT
public:
    ChooseLabourForReport(QStringList chosenLabourIds, ChooseLabourForReportInterface listener = {},
                          std::function<void(const QStringList &)> onChosenChanged = {}, QWidget *parent = nullptr);

    // The opener that built the chooser by name is told every tick here.
    void setTicksListener(std::function<void(const QStringList &ids)> listener) override
    {
        m_onChosenChanged = std::move(listener);
    }

    const QList<GetAllLaboursDataArrData> &rows() const { return m_list.rows(); }
    const QStringList &chosenLabourIds() const { return m_chosen; }
    core::ui::PickerScreen *frame() const { return m_frame; }

    // Ticks or unticks the labour of row `index`.
    void toggle(int index);
    // The Next button.
    void createJson();
    // The chosen labours among `rows` in the list's order, each once, then the chosen ids not
    // among them in the order chosen, as [{"id":"<labour_id>"},...].
    static QString labourJson(const QList<GetAllLaboursDataArrData> &rows, const QStringList &chosen);

private:
    QWidget *rowContent(int index, QWidget *parent);
    void updateNext();

    QStringList m_chosen;
    ChooseLabourForReportInterface m_listener;
    std::function<void(const QStringList &)> m_onChosenChanged;
    core::ui::PickerScreen *m_frame;
    QToolButton *m_next;
    LabourList m_list;
};

} // namespace labour

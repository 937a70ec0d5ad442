#pragma once

#include "filters/FilterModels.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace core {
class FormMap;
} // namespace core

namespace reports {

// One filter choice the service lists: the id a dialog ticks and the name it shows.
using ChoiceRow = filters::FilterRow;

// The filter sources whose rows the report screen loads and its dialogs tick.
enum class Source {
    Parties,
    Categories,
    PaymentModes,
    Lots,
    Serials,
    Qtys,
    Items,
    Warps,
    ItemNames,
    Machines,
    BeamLoadItems,
    BeamLoadMachines
};

// The filter sources of the report screen: the rows each lists, the ids ticked in its dialog and
// the loaders that fetch them. The selection a dialog stored last ticks the rows it names when
// they first arrive; a reply that comes after a newer request of its source is dropped.
class ReportSources
{
public:
    // `screen` sends the requests; `beamLoadRowsCame` runs when beam-load rows have arrived.
    ReportSources(QWidget *screen, QString bookMasterId, std::function<void()> beamLoadRowsCame);

    // The parties' "isFlag" (the stock report's "1").
    void setPartyFlag(const QString &flag) { m_partyFlag = flag; }

    QList<ChoiceRow> &rows(Source source) { return m_rows[int(source)]; }
    QStringList &ticked(Source source);
    // The user ticked or unticked rows of `source` (its ticks were `before`; `shown` the dialog's
    // rows): a stored value of a row that changed ticks it no more.
    void userTicked(Source source, const QStringList &before, const QList<ChoiceRow> &shown);
    void clearTicks();

    // Reads the stored selections again (those of the beam-load choices are read at opening only).
    void readStored();
    // At opening: the category's is not read, the beam-load items take the item names'.
    void readStoredAtOpening();

    // Loads the rows of `source`; the parties, categories and payment modes are searched by `text`.
    void load(Source source, const QString &text = {});
    // The beam-load machines of the chosen duration, items and machines (`filterJson`).
    void loadBeamLoadMachines(const QString &filterJson);

private:
    void loadParties(const QString &text);
    void loadCategories(const QString &text);
    void loadPaymentModes(const QString &text);
    void loadLots();
    void loadBeamValues();
    void loadEfficiency();
    void loadBeamLoadItems();
    void setRows(Source source, const QList<ChoiceRow> &rows);
    // Sends `form` for the rows of `source`, read from the rows of reply M by their `id` and `name`.
    template <class M, class Row>
    void fetch(Source source, const core::FormMap &form, QString Row::*id, QString Row::*name);

    QWidget *m_screen;
    QString m_bookMasterId;
    QString m_partyFlag;
    std::function<void()> m_beamLoadRowsCame;
    QList<ChoiceRow> m_rows[12];
    QStringList m_ticks[11];         // the ticked ids; the two quality sources share one list
    QStringList m_storedApplied[11]; // per tick list: the stored values that have ticked their rows
    QString m_stored[12];            // per source: the stored selection that ticks its arriving rows
    QHash<int, quint64> m_serials;
};

} // namespace reports

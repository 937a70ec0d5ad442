#pragma once

#include "core/prefs/ListingData.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QWidget>

class QRadioButton;
class QRadioButton;

namespace filters {

class FilterActivity;

// The date pane: "All Time", "Today", "Yesterday", "This Month", "Last Month", one day
// ("Single Day", its day as "dd-MM-yyyy") or a range ("Date Range", its days as "yyyy-MM-dd").
// Every choice goes to the screen at once, with the dates it carries; "Single Day" only once the
// calendar's Done gives its day.
class FilterDateActivity : public QWidget
{
    Q_OBJECT
public:
    explicit FilterDateActivity(FilterActivity *hub, QWidget *parent = nullptr);

    // A tap on the row of choice `id` ("1" to "7").
    void choose(const QString &id);
    QString label(const QString &id) const;
    void refresh();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void report(const QString &id, const QString &start, const QString &end);
    void pickDay();
    void pickRange();

    FilterActivity *m_hub;
    QDate m_today;
    QDate m_day;        // the day picked in this pane
    QDate m_rangeStart; // the range applied in this pane
    QDate m_rangeEnd;
    QString m_pending; // the dated choice whose dialog is open
    QList<QRadioButton *> m_radios;
};

// The two panes of one choice out of three: the entry type ("All", "Cash In"/"Stock In",
// "Cash Out"/"Stock Out") and the shift ("Both", "Day", "Night").
class FilterTypeChoicePane : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { EntryType, ShiftType };
    FilterTypeChoicePane(FilterActivity *hub, Kind kind, QWidget *parent = nullptr);

    void choose(const QString &id);
    void refresh();

private:
    FilterActivity *m_hub;
    Kind m_kind;
    QList<core::ListingData> m_choices;
    QList<QRadioButton *> m_radios;
};

// The stock type of the beam stock filter: one of "Stock", "BP", "BR", "BL", "Other", stored
// under "stock" as [{"id", "stock"}] at the tap.
class FilterChooseActivity : public QWidget
{
    Q_OBJECT
public:
    explicit FilterChooseActivity(FilterActivity *hub, QWidget *parent = nullptr);

    void choose(int index);
    // The tile marked (-1 for none).
    int chosen() const { return m_chosen; }

private:
    void refresh();

    FilterActivity *m_hub;
    int m_chosen = -1;
    QList<QRadioButton *> m_tiles;
};

} // namespace filters

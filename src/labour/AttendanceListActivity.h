#pragma once

#include "core/api/SaveGate.h"
#include "labour/AttendanceModels.h"

#include <QDateTime>
#include <QWidget>

class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

namespace core::ui {
class ElidedLabel;
class PagedListView;
} // namespace core::ui

namespace labour {

// "Attendance": the labours the service lists for one day, each with a value from 0 to 3 in
// half days, and Save (with the add or edit right; Ctrl+S and Enter alike) sending the whole day
// in one markAttendance. The day moves back and forward a day at a time (never past today) or
// is picked in the calendar, which refuses a future day and stays open.
//
// Save passes one gate until its reply; "Labour attendance has been marked successfully." shows
// only when the service accepted the day, and a failed save is shown. A reply for a day that is
// no longer the one shown is dropped, so the rows shown and saved always belong to the day shown.
class AttendanceListActivity : public QWidget
{
    Q_OBJECT
public:
    explicit AttendanceListActivity(QWidget *parent = nullptr);

    const QList<GetAllLaboursArrData> &rows() const { return m_rows; }
    // Save, Ctrl+S and Enter: with the add or edit right, once the rows of the day shown came.
    bool canSave() const;

    void callGetAllLaboursApi(bool showLoader);
    void previousDay();
    void nextDay();
    void openCalendar();
    void incrementValue(int index);
    void decrementValue(int index);
    void saveAttendance();
    void sendDataToServer();

private:
    void setDay(const QDateTime &day);
    void rebuildRows();
    QWidget *rowWidget(int index);
    void showValue(int index);
    void updateView();
    static void showInvalidSelection(QWidget *context);
    // The add or edit right: Save shows.
    bool mayMark() const;

    QList<GetAllLaboursArrData> m_rows;
    QDateTime m_selectedDate;
    QDateTime m_openedAt;
    core::Permissions m_rights;
    bool m_loaded = false;
    bool m_dayLoaded = false; // the rows of the day shown came
    QString m_replyMessage;
    QString m_permissionMessage;
    int m_dayRequest = 0;
    core::SaveGate m_gate;

    QWidget *m_dateRow;
    QLabel *m_dateText;
    QToolButton *m_forward;
    core::ui::PagedListView *m_view;
    core::ui::ElidedLabel *m_noData;
    QLabel *m_permission;
    QPushButton *m_save = nullptr;
};

} // namespace labour

#pragma once

#include <QDateTime>
#include <QString>
#include <QWidget>

class QVBoxLayout;

namespace core::ui {
class ErrorField;
} // namespace core::ui

// What the job work forms share: the moment an entry is sent with, their one-line fields and the
// band of the receipt and re-finished screens.
namespace jobWork::ui {

// A one-line field of a form ("<name>"), holding `text`, added to `column`; it takes at most
// `maxLength` characters when that is positive.
core::ui::ErrorField *textField(QVBoxLayout *column, QWidget *parent, const QString &name, const QString &label,
                                const QString &hint, const QString &error, const QString &text, int maxLength = -1);

// The top bar of `screen` (core::ui::page or core::ui::listPage) as the receipt and re-finished
// screens have it: the dark band, 12 % of the window's height, with curved lower corners.
void receiptBand(QWidget *screen);

// The date and time an entry is sent with: a stored date-time whose date the user kept goes
// back unchanged ("yyyy-MM-dd HH:mm:ss"); a date the user chose gets the time of `now`; no date
// at all is the moment the form opened.
QString dateTimeToSend(const QString &chosenDate, const QString &storedDateTime, const QDateTime &opened,
                       const QDateTime &now);

} // namespace jobWork::ui

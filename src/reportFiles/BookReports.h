#pragma once

#include "reportFiles/ReportFile.h"

// The rules of the book report files.
namespace reportFiles {

// The book's name as a file name: path separators, the characters Windows refuses in names
// (< > : " / \ | ? *) and control characters dropped, blanks and dots at the end trimmed (blanks
// at the start too), a name Windows keeps for a device (core::platform::isDeviceName)
// dropped; "Books" when nothing is left.
QString bookFileName(const QString &title);

// The lines `text` takes when laid out in the toolkit's default font at 16 pixels and `width`.
int getNumberOfLines(const QString &text, double width);

// The height (× H) of a book entry's row: 0.03 when the party name, category, payment mode and
// remark are each shorter than 7 characters; else by the lines the party name takes at half the
// window's width: one 0.03, two to five 0.05, more 0.08.
double bookEntryRowHeight(const ReportRow &row, QSizeF window);

} // namespace reportFiles

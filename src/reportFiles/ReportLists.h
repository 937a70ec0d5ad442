#pragma once

// The report files of each kind, one function per file, each adding its rows with addReport();
// installReportFiles() (ReportFiles.cpp) calls them all once.
namespace reportFiles {

void addYarnStockReports(); // YarnStockReports.cpp
void addBookReports();      // BookReports.cpp
void addPaymentReports();   // PaymentReports.cpp
void addBeamStockReports(); // BeamStockReports.cpp
void addEfficiencyReport(); // EfficiencyReport.cpp
void addBeamLoadReport();   // BeamLoadReport.cpp

} // namespace reportFiles

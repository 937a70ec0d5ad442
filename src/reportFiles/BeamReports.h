#pragma once

#include "reportFiles/ReportFile.h"

// The beam stock reports (the entries, and the groups by serial number, quality and warp/other)
// and the beam load report: their reply models and the tables of their local PDFs.
namespace reportFiles {

inline constexpr char kGetSerialNumberWise[] = "GetSerialNumberWiseResponseModel";
inline constexpr char kGetBeamStockQualityWise[] = "GetBeamStockQualityWiseResponseModel";
inline constexpr char kGetBeamStockWarpOtherWise[] = "GetBeamStockWarpOtherWiseResponseModel";
inline constexpr char kGetBeamLoadDataForPDF[] = "GetBeamLoadDataForPDFResponseModel";
using GetSerialNumberWiseResponseModel = NamedReportReply<kGetSerialNumberWise>;
using GetBeamStockQualityWiseResponseModel = NamedReportReply<kGetBeamStockQualityWise>;
using GetBeamStockWarpOtherWiseResponseModel = NamedReportReply<kGetBeamStockWarpOtherWise>;
using GetBeamLoadDataForPDFResponseModel = NamedReportReply<kGetBeamLoadDataForPDF>;

enum class BeamGroup { SerialNumber, Quality, WarpOther };

// "Beam Stock.pdf" of the entries (getAllBeamStock).
PdfTable beamStockPdfTable();
// "Beam Stock.pdf" of a group: the same file as the entries'.
PdfTable beamStockGroupPdfTable(BeamGroup group);
// "Beam Load.pdf": the same five columns for both beam load types.
PdfTable beamLoadPdfTable();

} // namespace reportFiles

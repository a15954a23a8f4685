#pragma once
#include "ByteWriter.h"

namespace quillora::templates {

// The Workbook stream of an Excel 97-2003 file (BIFF8): the workbook globals (code page, window,
// fonts, cell formats, the Normal style, one sheet) and one empty worksheet "Sheet1".
// Padded with zeros to the compound file's mini-stream cutoff, after the last end-of-file record.
Bytes makeWorkbookStream();

// The whole .xls file: the Workbook stream in a compound file.
Bytes makeBlankWorkbook();

} // namespace quillora::templates

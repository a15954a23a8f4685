#pragma once
#include "ByteWriter.h"

namespace quillora::templates {

// The word-processor template: an empty A4 page in Rich Text Format. Word and LibreOffice recognise
// the format by the file's content, not by its name, and open it as a word-processor document under
// the name Doc1.doc.
Bytes makeBlankDocument();

} // namespace quillora::templates

#pragma once
#include "ByteWriter.h"

#include <string>
#include <utility>

namespace quillora::templates {

// A compound file (structured storage, version 3, 512-byte sectors) holding streams directly in its
// root storage: the container of Excel's and Word's binary formats.
//
// Streams of at least 4096 bytes live in ordinary sectors. Smaller streams belong in the mini stream,
// which this writer does not make: callers pad their stream to 4096 bytes (as the workbook does; its
// reader stops at the last end-of-file record).
struct CompoundStream
{
    std::u16string name;
    Bytes data;
};

inline constexpr std::size_t MiniStreamCutoff = 4096;

// Fails (returns an empty buffer) for a stream below the cutoff or a name longer than 31 characters.
Bytes makeCompoundFile(std::vector<CompoundStream> streams);

} // namespace quillora::templates

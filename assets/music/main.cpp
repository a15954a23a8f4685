// Writes the background pieces as <out>/1.mid .. <out>/16.mid and reads each back to be sure
// a player will take it.
#include "Pieces.h"
#include "Smf.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

using namespace quillora;

int main(int argc, char** argv)
{
    // The exit code is 2 for wrong usage, 1 for any failure and 0 when every piece was written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    try {
        std::filesystem::create_directories(folder);
        for (const music::Piece& piece : music::backgroundPieces()) {
            const std::vector<unsigned char> bytes = music::render(piece);
            // Each piece is read back before its file is written, so a piece the strict reader
            // refuses stops the run before its file exists, while files of earlier pieces stay.
            const smf::ReadResult check = smf::read(bytes);
            if (!check.ok)
                throw std::runtime_error("piece " + std::to_string(piece.number) +
                                         " does not read back: " + check.error);
            const std::filesystem::path path = folder / (std::to_string(piece.number) + ".mid");
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
            out.close();
            // Checking the stream after close() also catches a failed flush, not only a failed
            // write.
            if (!out)
                throw std::runtime_error("cannot write " + path.string());
            std::printf("%2d.mid %-36s %5.1f s %5zu notes\n", piece.number, piece.title.c_str(),
                        check.info.lengthSeconds(), check.info.notes.size());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quillora-midigen: %s\n", e.what());
        return 1;
    }
    return 0;
}

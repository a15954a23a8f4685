// quillora-templates OUTDIR: writes the three template files a new embedded object is made from:
// 1.bmp (a blank picture), Doc1.doc (an empty document) and 1.xls (an empty workbook).
#include "Bitmap.h"
#include "Document.h"
#include "Workbook.h"

#include <cstdio>
#include <fstream>
#include <string>

using namespace quillora::templates;

static bool writeFile(const std::string& path, const Bytes& bytes)
{
    if (bytes.empty()) {
        std::fprintf(stderr, "quillora-templates: nothing to write for %s\n", path.c_str());
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "quillora-templates: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: quillora-templates OUTDIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    bool ok = writeFile(dir + "/1.bmp", makeBlankBitmap(320, 240));
    ok = writeFile(dir + "/Doc1.doc", makeBlankDocument()) && ok;
    ok = writeFile(dir + "/1.xls", makeBlankWorkbook()) && ok;
    return ok ? 0 : 1;
}

#include "Document.h"

namespace quillora::templates {

Bytes makeBlankDocument()
{
    ByteWriter w;
    // Chinese code page and language; the body font is SimSun (宋体, in GBK: CB CE CC E5) at 10.5 pt;
    // A4 paper with Word's usual margins; one empty paragraph.
    w.ascii("{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang1033\\deflangfe2052"
            "{\\fonttbl{\\f0\\froman\\fprq2\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}\r\n"
            "{\\colortbl;\\red0\\green0\\blue0;}\r\n"
            "{\\*\\generator Quillora;}\r\n"
            "\\paperw11906\\paperh16838\\margl1800\\margr1800\\margt1440\\margb1440\\viewkind1\\uc1\r\n"
            "\\pard\\plain\\qj\\f0\\fs21\\lang1033\\langfe2052\\par\r\n"
            "}\r\n");
    return w.bytes;
}

} // namespace quillora::templates

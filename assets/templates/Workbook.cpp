#include "Workbook.h"
#include "CompoundFile.h"

namespace quillora::templates {

namespace {

enum Record : std::uint16_t {
    Bof = 0x0809,
    Eof = 0x000A,
    InterfaceHdr = 0x00E1,
    InterfaceEnd = 0x00E2,
    Mms = 0x00C1,
    CodePage = 0x0042,
    TabId = 0x013D,
    WindowProtect = 0x0019,
    Protect = 0x0012,
    Password = 0x0013,
    Window1 = 0x003D,
    DateMode = 0x0022,
    Precision = 0x000E,
    Font = 0x0031,
    Xf = 0x00E0,
    Style = 0x0293,
    BoundSheet = 0x0085,
    Country = 0x008C,
    Sst = 0x00FC,
    ExtSst = 0x00FF,
    CalcMode = 0x000D,
    CalcCount = 0x000C,
    RefMode = 0x000F,
    Iteration = 0x0011,
    SaveRecalc = 0x005F,
    DefaultRowHeight = 0x0225,
    DefColWidth = 0x0055,
    Dimensions = 0x0200,
    Window2 = 0x023E,
};

void record(ByteWriter& w, std::uint16_t type, const Bytes& body)
{
    w.u16(type);
    w.u16(std::uint32_t(body.size()));
    w.append(body);
}

Bytes body(std::initializer_list<std::uint16_t> words)
{
    ByteWriter b;
    for (std::uint16_t v : words)
        b.u16(v);
    return b.bytes;
}

Bytes bof(std::uint16_t substream)
{
    ByteWriter b;
    b.u16(0x0600); // BIFF8
    b.u16(substream);
    b.u16(0x0DBB);     // build
    b.u16(0x07CC);     // year
    b.u32(0x00000000); // file history
    b.u32(0x00000006); // lowest version that may read the file: BIFF8
    return b.bytes;
}

Bytes font()
{
    // 10.5 pt SimSun, regular, automatic colour, GB2312 character set.
    ByteWriter b;
    b.u16(210);    // height in twentieths of a point
    b.u16(0);      // no italic, strike-out, outline or shadow
    b.u16(0x7FFF); // automatic colour
    b.u16(400);    // normal weight
    b.u16(0);      // no super- or subscript
    b.u8(0);       // no underline
    b.u8(2);       // family: roman
    b.u8(134);     // character set GB2312
    b.u8(0);
    const std::u16string name = u"宋体";
    b.u8(std::uint32_t(name.size()));
    b.u8(1); // the name is stored in 16-bit characters
    b.utf16(name);
    return b.bytes;
}

Bytes xf(bool style, std::uint16_t usedAttributes)
{
    ByteWriter b;
    b.u16(0); // font 0
    b.u16(0); // number format "General"
    // locked; a style record has its own bit and no parent (0xFFF), a cell record has style 0 as parent
    b.u16(style ? 0xFFF5 : 0x0001);
    b.u8(0x20);           // horizontal general, vertical bottom
    b.u8(0);              // no rotation
    b.u8(0);              // no indent
    b.u8(usedAttributes); // which attribute groups this record sets itself
    b.u32(0);             // no borders
    b.u32(0);
    b.u16(0x20C0); // pattern colours: system foreground and background
    return b.bytes;
}

Bytes boundSheet(std::uint32_t sheetOffset, const std::u16string& name)
{
    ByteWriter b;
    b.u32(sheetOffset);
    b.u8(0); // visible
    b.u8(0); // worksheet
    b.u8(std::uint32_t(name.size()));
    b.u8(0); // 8-bit characters (the name is plain ASCII)
    for (char16_t c : name)
        b.u8(std::uint8_t(c));
    return b.bytes;
}

} // namespace

Bytes makeWorkbookStream()
{
    ByteWriter w;
    record(w, Bof, bof(0x0005));
    record(w, InterfaceHdr, body({1200}));
    record(w, Mms, body({0}));
    record(w, InterfaceEnd, {});
    record(w, CodePage, body({1200})); // strings are UTF-16
    record(w, TabId, body({1}));
    record(w, WindowProtect, body({0}));
    record(w, Protect, body({0}));
    record(w, Password, body({0}));
    // window at 0,0 of 16384 x 8192 twips; tabs shown; first sheet active and selected
    record(w, Window1, body({0, 0, 0x4000, 0x2000, 0x0038, 0, 0, 1, 0x0258}));
    record(w, DateMode, body({0}));
    record(w, Precision, body({1}));
    for (int i = 0; i < 5; ++i) // font 4 is never referenced; readers expect 0..3 and 5 on
        record(w, Font, font());
    record(w, Xf, xf(true, 0x00)); // style 0, Normal
    for (int i = 1; i < 15; ++i)   // the built-in outline and other styles
        record(w, Xf, xf(true, 0xF4));
    record(w, Xf, xf(false, 0x00)); // 15: the default cell format
    {
        ByteWriter s;
        s.u16(0x8000); // built-in style on XF 0
        s.u8(0);       // Normal
        s.u8(0xFF);
        record(w, Style, s.bytes);
    }
    const std::size_t sheetOffsetAt = w.size() + 4;
    record(w, BoundSheet, boundSheet(0, u"Sheet1"));
    record(w, Country, body({86, 86}));
    record(w, Sst, body({0, 0, 0, 0}));
    record(w, ExtSst, body({8}));
    record(w, Eof, {});

    w.patch32(sheetOffsetAt, std::uint32_t(w.size()));
    record(w, Bof, bof(0x0010));
    record(w, CalcMode, body({1}));
    record(w, CalcCount, body({100}));
    record(w, RefMode, body({1}));
    record(w, Iteration, body({0}));
    record(w, SaveRecalc, body({1}));
    record(w, DefaultRowHeight, body({0, 270}));
    record(w, DefColWidth, body({8}));
    record(w, Dimensions, body({0, 0, 0, 0, 0, 0, 0})); // no cells
    // gridlines, headings, zeros, outline symbols shown; the sheet selected and active
    record(w, Window2, body({0x06B6, 0, 0, 0x40, 0, 0, 0, 0, 0}));
    record(w, Eof, {});

    if (w.size() < MiniStreamCutoff)
        w.zeros(MiniStreamCutoff - w.size());
    return w.bytes;
}

Bytes makeBlankWorkbook()
{
    return makeCompoundFile({{u"Workbook", makeWorkbookStream()}});
}

} // namespace quillora::templates

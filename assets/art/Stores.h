#pragma once
#include "art/Catalog.h"

// The painters of the picture stores, one function per store (see Catalog.h for the naming).
namespace quillora::art {

QImage paintForm2(const PictureName& name);
QImage paintForm3(const PictureName& name);
QImage paintButton1frm(const PictureName& name);
QImage paintButton2FRM(const PictureName& name);
QImage paintBUTTON3FRm(const PictureName& name);
QImage paintBYpicform(const PictureName& name);

} // namespace quillora::art

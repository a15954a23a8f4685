#pragma once
#include "art/Catalog.h"

// The painters of the picture stores, one function per store (see Catalog.h for the naming).
namespace quillora::art {

QImage paintForm2(const PictureName& name);
QImage paintHFAN(const PictureName& name);
QImage paintQDJM(const PictureName& name);
QImage paintBUTTON3FRm(const PictureName& name);
QImage paintksszPIC(const PictureName& name);
QImage paintjmPIC(const PictureName& name);
QImage paintmmhfPIC(const PictureName& name);
QImage paintTuPM(const PictureName& name);    // picture window: gallery, background, buttons
QImage paintQxpic(const PictureName& name);   // weather panel: icons, background, mode buttons
QImage paintRiqiPIC(const PictureName& name); // date panel background
QImage paintZychPIC(const PictureName& name); // vocabulary panel: background, buttons
QImage paintForm3(const PictureName& name);
QImage paintButton1frm(const PictureName& name);
QImage paintButton2FRM(const PictureName& name);
QImage paintDiaryPanels(const PictureName& name); // lbPIC and rjlbPIC
QImage paintBYpicform(const PictureName& name);
QImage paintVIEWa(const PictureName& name);      // the browse window's buttons
QImage paintVIEWb(const PictureName& name);      // the browse window's face, panels and marker
QImage paintZYWpicFORM(const PictureName& name); // the glossary panel
QImage paintZipic(const PictureName& name);      // colour and font panel: background, font button
QImage paintHfPIC(const PictureName& name);      // interface panel: skins, schemes, save
QImage paintYyPIC(const PictureName& name);      // music panel: background, pieces, play and stop
QImage paintClockFrm(const PictureName& name);   // clock: face, its buttons, the reminder strip
QImage paintTimeFHOW(const PictureName& name);   // the time-up picture
QImage paintZMRpic(const PictureName& name);     // web search panel: background, engines, search
QImage paintTeAfrm1(const PictureName& name);    // font-bar editor: top-bar buttons, corner grip
QImage paintFormNEW1(const PictureName& name);   // transparent editor: face and buttons
QImage paintVryifua(const PictureName& name);    // character frames and still pictures, the frame window
QImage paintPicture73(const PictureName& name);  // the character chooser
QImage paintCQpic(const PictureName& name);      // the transfer settings panel
QImage paintNimyFRM(const PictureName& name);    // anonymous category chooser
QImage paintNimyFRM1(const PictureName& name);   // default-style anonymous editor: face, panels, lines
QImage paintNimyPIC(const PictureName& name);    // anonymous windows' markers and picture buttons
QImage paintNimy1frm(const PictureName& name);   // the antique-style anonymous editor
QImage paintNimyPICSideWindows(const PictureName& name); // nimyPIC: the anonymous side windows, markers
QImage paintSSfrm(const PictureName& name);              // the diary search window
QImage paintRLfrm(const PictureName& name);              // the diary calendar

} // namespace quillora::art

/*
 * Turns a picture name of the form "store/item@state" into an image. stores() holds a static table
 * from store name to painter function. paintPicture splits the name with splitPictureName, finds
 * the store's painter and calls it while a PaintScale built for that call is in scope. storeNames
 * lists the table's keys in the map's sorted order.
 */
#include "art/Catalog.h"
#include "art/Painters.h"
#include "art/Stores.h"

#include <map>

namespace quillora::art {

using StorePainter = QImage (*)(const PictureName&);

// One line per picture store; the painters live in the store's own file.
static const std::map<QString, StorePainter>& stores()
{
    // Keys are case-sensitive, so each must match the store part of a name exactly; lbPIC and
    // rjlbPIC share one painter.
    static const std::map<QString, StorePainter> table{
        {QStringLiteral("Form2"), &paintForm2},
        {QStringLiteral("HFAN"), &paintHFAN},
        {QStringLiteral("QDJM"), &paintQDJM},
        {QStringLiteral("BUTTON3FRm"), &paintBUTTON3FRm},
        {QStringLiteral("ksszPIC"), &paintksszPIC},
        {QStringLiteral("jmPIC"), &paintjmPIC},
        {QStringLiteral("mmhfPIC"), &paintmmhfPIC},
        {QStringLiteral("tuPM"), &paintTuPM},
        {QStringLiteral("qxpic"), &paintQxpic},
        {QStringLiteral("riqiPIC"), &paintRiqiPIC},
        {QStringLiteral("zychPIC"), &paintZychPIC},
        {QStringLiteral("Form3"), &paintForm3},
        {QStringLiteral("button1frm"), &paintButton1frm},
        {QStringLiteral("button2FRM"), &paintButton2FRM},
        {QStringLiteral("lbPIC"), &paintDiaryPanels},
        {QStringLiteral("rjlbPIC"), &paintDiaryPanels},
        {QStringLiteral("BYpicform"), &paintBYpicform},
        {QStringLiteral("VIEWa"), &paintVIEWa},
        {QStringLiteral("VIEWb"), &paintVIEWb},
        {QStringLiteral("ZYWpicFORM"), &paintZYWpicFORM},
        {QStringLiteral("zipic"), &paintZipic},
        {QStringLiteral("hfPIC"), &paintHfPIC},
        {QStringLiteral("yyPIC"), &paintYyPIC},
        {QStringLiteral("ClockFrm"), &paintClockFrm},
        {QStringLiteral("timeFHOW"), &paintTimeFHOW},
        {QStringLiteral("ZMRpic"), &paintZMRpic},
        {QStringLiteral("teAfrm1"), &paintTeAfrm1},
        {QStringLiteral("FormNEW1"), &paintFormNEW1},
        {QStringLiteral("vryifua"), &paintVryifua},
        {QStringLiteral("Picture73"), &paintPicture73},
        {QStringLiteral("CQpic"), &paintCQpic},
        {QStringLiteral("nimyFRM"), &paintNimyFRM},
        {QStringLiteral("nimyFRM1"), &paintNimyFRM1},
        {QStringLiteral("nimyPIC"), &paintNimyPIC},
        {QStringLiteral("nimy1frm"), &paintNimy1frm},
        {QStringLiteral("SSfrm"), &paintSSfrm},
        {QStringLiteral("RLfrm"), &paintRLfrm},
    };
    return table;
}

PictureName splitPictureName(const QString& name)
{
    PictureName n;
    const qsizetype slash = name.indexOf(QLatin1Char('/'));
    // A name with no slash gives an all-empty PictureName, which paintPicture rejects because no
    // store matches it.
    if (slash < 0)
        return n;
    n.store = name.left(slash);
    QString rest = name.mid(slash + 1);
    // Only the first slash and the first '@' after it split the name, so "VIEWa/Picture5@down"
    // gives store VIEWa, item Picture5 and state down, while "a/b@c@d" gives state "c@d".
    const qsizetype at = rest.indexOf(QLatin1Char('@'));
    if (at >= 0) {
        n.state = rest.mid(at + 1);
        rest.truncate(at);
    }
    n.item = rest;
    return n;
}

QImage paintPicture(const QString& name, qreal scale)
{
    const PictureName n = splitPictureName(name);
    const auto it = stores().find(n.store);
    // An empty item is refused before any painter runs, so a name like "VIEWb/@down" yields a null
    // image.
    if (it == stores().end() || n.item.isEmpty())
        return {};
    // A scale of zero or below falls back to paintScale(); atScale stays alive until the painter
    // has returned.
    const PaintScale atScale(scale > 0 ? scale : paintScale());
    return it->second(n);
}

QStringList storeNames()
{
    QStringList names;
    for (const auto& [store, painter] : stores())
        names << store;
    return names;
}

} // namespace quillora::art

// quillora-icons OUTDIR: writes the application icon into OUTDIR in the hicolor theme's layout, at the
// usual sizes (OUTDIR/16x16/apps/quillora.png ... 512x512) and as a scalable picture
// (OUTDIR/scalable/apps/quillora.svg), painted by the art library.
#include "art/AppIcon.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: quillora-icons OUTDIR\n", stderr);
        return 2;
    }
    const QString out = QFile::decodeName(argv[1]);
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(out).arg(size);
        if (!QDir().mkpath(folder) ||
            !quillora::art::applicationIcon(size).save(folder + QStringLiteral("/quillora.png"), "PNG")) {
            std::fprintf(stderr, "quillora-icons: cannot write into %s\n", qUtf8Printable(folder));
            return 1;
        }
    }
    const QString scalable = out + QStringLiteral("/scalable/apps");
    QFile svg(scalable + QStringLiteral("/quillora.svg"));
    if (!QDir().mkpath(scalable) || !svg.open(QIODevice::WriteOnly) ||
        svg.write(quillora::art::applicationIconSvg()) < 0 || !svg.flush()) {
        std::fprintf(stderr, "quillora-icons: cannot write %s\n", qUtf8Printable(svg.fileName()));
        return 1;
    }
    return 0;
}

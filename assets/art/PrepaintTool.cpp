// quillora-prepaint OUTDIR NAME...: paints each named picture with the art library and writes it to
// OUTDIR/NAME in the raw form of art/Prepainted.h, for the build to put into the program.
#include "art/Catalog.h"
#include "art/Prepainted.h"
#include "art/Style.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    quillora::art::useUiFontForApplication();
    if (argc < 3) {
        std::fputs("usage: quillora-prepaint OUTDIR NAME...\n", stderr);
        return 2;
    }
    const QString out = QFile::decodeName(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const QString name = QString::fromUtf8(argv[i]);
        const QImage image = quillora::art::paintPicture(name);
        if (image.isNull()) {
            std::fprintf(stderr, "quillora-prepaint: no picture is named \"%s\"\n", argv[i]);
            return 1;
        }
        const QString path = out + QLatin1Char('/') + name;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(quillora::art::rawPicture(image)) < 0) {
            std::fprintf(stderr, "quillora-prepaint: cannot write %s\n", qUtf8Printable(path));
            return 1;
        }
    }
    return 0;
}

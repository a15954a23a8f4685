// quillora-snap [--scale S] OUTDIR [PREFIX]: renders every window of the program to
// OUTDIR/<designer name>.png, headless, on a temporary program folder with fake services, so the look
// can be reviewed. With a prefix, only the pictures whose names start with it ("Form1-skin"). With a
// scale (1.25, 1.5, 2), the windows are rendered as on a screen of that scale: every picture painted
// at it, each PNG S times as wide and high.
#include "Snapshots.h"
#include "app/Startup.h"
#include "art/Style.h"
#include "context/AppContext.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QRegion>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <cstring>

using namespace quillora;

// The program says a fault of its own (a window or a picture asked for by a name that does not exist)
// with a critical message; a snapshot run that met one fails.
static int criticalMessages = 0;
static QtMessageHandler defaultHandler = nullptr;

static void countCriticals(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg)
        ++criticalMessages;
    if (defaultHandler)
        defaultHandler(type, context, message);
}

static bool save(QWidget* w, const QString& path)
{
    w->show();
    QCoreApplication::processEvents();
    QImage shot = w->grab().toImage();
    // A shaped window shows only what its outline lets through; the rest of the picture is left clear.
    // The outline is in logical pixels, the shot in device pixels.
    const QRegion outline = w->mask();
    if (!shot.isNull() && !outline.isEmpty()) {
        const qreal scale = shot.devicePixelRatio();
        shot = shot.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                if (!outline.contains(QPoint(int(x / scale), int(y / scale))))
                    shot.setPixel(x, y, 0);
            }
        }
    }
    if (shot.isNull() || !shot.save(path)) {
        std::fprintf(stderr, "quillora-snap: could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    defaultHandler = qInstallMessageHandler(countCriticals);
    // The scale is the screen's, so it is set before the application starts.
    if (argc >= 3 && std::strcmp(argv[1], "--scale") == 0) {
        bool number = false;
        const double scale = QByteArray(argv[2]).toDouble(&number);
        if (!number || scale < 1 || scale > 4) {
            std::fprintf(stderr, "quillora-snap: the scale is a number from 1 to 4\n");
            return 2;
        }
        qputenv("QT_SCALE_FACTOR", argv[2]);
    }
    QApplication app(argc, argv);
    art::useUiFontForApplication();
    QStringList args = QCoreApplication::arguments();
    if (args.size() >= 3 && args[1] == QLatin1String("--scale"))
        args.remove(1, 2);
    if (args.size() != 2 && args.size() != 3) {
        std::fprintf(stderr, "usage: quillora-snap [--scale S] OUTDIR [PREFIX]\n");
        return 2;
    }
    const QString outDir = args[1];
    const QString prefix = args.size() == 3 ? args[2] : QString();
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "quillora-snap: cannot create %s\n", qPrintable(outDir));
        return 1;
    }
    QTemporaryDir programFolder;
    if (!programFolder.isValid())
        return 1;

    bool ok = true;
    {
        AppContext ctx(programFolder.path(), Services::fakes(programFolder.path()));
        prepareProgram(ctx);
        for (const QString& name : ctx.windows().registeredNames()) {
            if (!name.startsWith(prefix))
                continue;
            QWidget* w = ctx.windows().window(name);
            ok = w && save(w, QDir(outDir).filePath(name + QStringLiteral(".png"))) && ok;
            if (w)
                w->hide();
        }
    }
    for (const Snapshot& snap : extraSnapshots()) {
        if (!snap.fileName.startsWith(prefix))
            continue;
        // Each variant gets a fresh program, so one state never leaks into the next picture.
        QTemporaryDir folder;
        AppContext ctx(folder.path(), Services::fakes(folder.path()));
        prepareProgram(ctx);
        QWidget* w = snap.prepare(ctx);
        ok = w && save(w, QDir(outDir).filePath(snap.fileName + QStringLiteral(".png"))) && ok;
    }
    if (criticalMessages > 0)
        std::fprintf(stderr, "quillora-snap: %d critical messages\n", criticalMessages);
    return ok && criticalMessages == 0 ? 0 : 1;
}

// quillora-doc: converts diary documents between RTF, HTML and plain text with the program's
// own codec, and exports a category or the whole diary into one document.
//   quillora-doc convert [--password-file F | --recovery-code-file F] IN OUT
//   quillora-doc export [--anonymous] [--password-file F | --recovery-code-file F] FOLDER OUT
// Exit 0 when OUT was written (a damaged input is taken as far as it goes, with a warning on stderr),
// 1 when nothing was written, 2 for wrong arguments and for an encrypted diary that the password or
// recovery code does not open. What it says is Chinese, as the program is.
#include "DiaryUnlock.h"
#include "platform/NativeFiles.h"
#include "store/DiaryExport.h"
#include "store/DocConverter.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// The tool's only output on failure is its one error line; Qt's own notices stay out of it.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "quillora-doc: %s\n", qUtf8Printable(message));
        std::abort();
    }
}

const char* const Usage =
    "用法：quillora-doc convert 输入文件 输出文件\n"
    "        转换一篇文档：.rtf、.html 或 .txt，按扩展名。\n"
    "      quillora-doc export [--anonymous] 文件夹 输出文件\n"
    "        把文件夹里的每篇日记写进一篇文档（.html、.odt、.pdf 或 .txt，按扩展名），\n"
    "        日期早的在前，每篇以它的名字为标题，图片一并写入。\n"
    "        文件夹可以是一个类别的文件夹（user/userb/c0301a ……）、一棵日记树（user/userb，\n"
    "        或只有匿名日记的 user/usera）、数据文件夹 user/ 或程序文件夹：后两者写出用户的全部\n"
    "        日记；加 --anonymous 时，匿名日记另成一部分，写在后面。\n"
    "        名字以日期开头的日记按这个日期排列，其他日记按文件最后写入的时间。\n";

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(quietMessages);
    // Fonts and pictures need a GUI application, but the tool never shows a window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments();
    const QString command = args.value(1);
    // The secret of an encrypted diary: from a file, or typed on the terminal when it is needed.
    QString secretFile;
    auto secretKind = quillora::DiaryUnlock::Secret::Password;
    for (const char* option : {"--password-file", "--recovery-code-file"}) {
        const qsizetype at = args.indexOf(QString::fromLatin1(option));
        if (at < 2)
            continue;
        if (!secretFile.isEmpty() || at + 1 >= args.size()) {
            std::fputs(Usage, stderr);
            return 2;
        }
        secretFile = args.at(at + 1);
        if (qstrcmp(option, "--recovery-code-file") == 0)
            secretKind = quillora::DiaryUnlock::Secret::RecoveryCode;
        args.remove(at, 2);
    }
    const bool withAnonymous =
        command == QLatin1String("export") && args.size() == 5 && args.at(2) == QLatin1String("--anonymous");
    if (withAnonymous)
        args.removeAt(2);
    if (args.size() != 4 || (command != QLatin1String("convert") && command != QLatin1String("export"))) {
        std::fputs(Usage, stderr);
        return 2;
    }
    const quillora::DiaryUnlock unlock(args.at(2), secretKind, [&](QString* error) {
        if (!secretFile.isEmpty())
            return quillora::readSecretFromFile(secretFile, error);
        return quillora::readSecretFromTerminal(QStringLiteral("日记的登录密码："), error);
    });
    QStringList sources{args.at(2)};
    if (command == QLatin1String("export")) {
        sources.clear();
        for (const quillora::ExportEntry& entry :
             quillora::diaryEntriesInDateOrder(args.at(2), nullptr, withAnonymous))
            sources << entry.path;
    }
    if (!unlock.unlockIfSealed(sources)) {
        std::fprintf(stderr, "quillora-doc: %s\n", qUtf8Printable(unlock.failure()));
        return 2;
    }
    QStringList warnings;
    QString error;
    if (command == QLatin1String("convert")) {
        QString warning;
        error = quillora::convertDocument(args.at(2), args.at(3), &warning, &unlock);
        if (!warning.isEmpty())
            warnings.append(warning);
    } else {
        error = quillora::exportDiary(args.at(2), args.at(3), &warnings, withAnonymous, &unlock);
    }

    if (!error.isEmpty()) {
        std::fprintf(stderr, "quillora-doc: %s\n", qUtf8Printable(quillora::displayFileName(error)));
        return 1;
    }
    for (const QString& warning : warnings)
        std::fprintf(stderr, "quillora-doc: 警告：%s\n", qUtf8Printable(quillora::displayFileName(warning)));
    return 0;
}

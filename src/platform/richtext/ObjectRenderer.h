#pragma once
#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QTextObjectInterface>

namespace quillora {

// How an embedded file shows in the body: a document icon with the file's name under it.
QSizeF embeddedFileDisplaySize(const QString& fileName);
void paintEmbeddedFile(QPainter* painter, const QRectF& rect, const QString& fileName);
QImage renderEmbeddedFile(const QString& fileName);

// Lays out and draws pictures and embedded files for a document's layout.
class ObjectRenderer : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    explicit ObjectRenderer(QObject* parent = nullptr);

    QSizeF intrinsicSize(QTextDocument* doc, int posInDocument, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int posInDocument,
                    const QTextFormat& format) override;

    // Registers this renderer with the document's layout for both object kinds.
    void attach(QTextDocument* doc);

private:
    QImage decoded(const QByteArray& bytes);

    struct CacheEntry
    {
        QByteArray bytes; // keeps the key's data alive
        QImage image;
    };
    QHash<const char*, CacheEntry> m_cache;
};

} // namespace quillora

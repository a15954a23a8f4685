#include "ui/diary/DiarySearchWindow.h"
#include "art/Style.h"
#include "context/AppContext.h"
#include "platform/NativeFiles.h"
#include "platform/richtext/RichTextControl.h"
#include "store/Categories.h"
#include "store/DiaryIndex.h"
#include "store/DiaryTree.h"
#include "store/SettingsKeys.h"
#include "store/TextScramble.h"
#include "ui/window/ControlKit.h"
#include "ui/window/PictureButton.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextLayout>

namespace quillora {

namespace {

enum Role { CategoryRole = Qt::UserRole, NameRole, MarksRole, LineRole };

// Characters of a result line: more than a row shows even of narrow Latin letters; the row is filled
// and the rest elided as it is painted. A line starts a few characters before its first hit.
constexpr int LineChars = 160;
constexpr int LeadChars = 10;

const QColor Ink(28, 48, 56);
const QColor NameInk(24, 70, 86);
const QColor MarkGround(255, 212, 112);
const QColor TagGround(44, 104, 118);
const QColor SelectedGround(206, 230, 236);

// A result line in two rows: the category as a small tag and the entry's name, then the stretch of
// text with the hits marked.
class FoundLineDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return {option.rect.width(), 46};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const QRect r = option.rect.adjusted(2, 1, -2, -1);
        if (option.state & QStyle::State_Selected) {
            p->setPen(QPen(TagGround.lighter(130), 1));
            p->setBrush(SelectedGround);
            p->drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        } else if (option.state & QStyle::State_MouseOver) {
            p->setPen(Qt::NoPen);
            p->setBrush(QColor(44, 104, 118, 22));
            p->drawRoundedRect(r, 4, 4);
        }
        p->setClipRect(r);

        // the category tag and the entry's name
        const QFont small = art::uiFont(9);
        const QFontMetrics sm(small);
        const QString category = index.data(CategoryRole).toString();
        const QRect tag(r.left() + 6, r.top() + 4, sm.horizontalAdvance(category) + 12, 17);
        p->setPen(Qt::NoPen);
        p->setBrush(TagGround);
        p->drawRoundedRect(tag, 4, 4);
        p->setFont(small);
        p->setPen(Qt::white);
        p->drawText(tag, Qt::AlignCenter, category);
        QFont bold = art::uiFont(9, true);
        p->setFont(bold);
        p->setPen(NameInk);
        const QRect nameRect(tag.right() + 8, tag.top(), r.right() - tag.right() - 14, tag.height());
        p->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetrics(bold).elidedText(displayFileName(index.data(NameRole).toString()),
                                                  Qt::ElideMiddle, nameRect.width()));

        // the stretch of text as far as the row goes, the hits on a warm ground
        const qreal width = r.width() - 16;
        QString text = index.data(Qt::DisplayRole).toString();
        const QFont font = art::uiFont(10);
        const QVariantList markList = index.data(MarksRole).toList();
        // The first hit must be seen: when the row ends before it (and a little after it), the text
        // before it is cut down to a few characters.
        int dropped = 0;
        if (!markList.isEmpty()) {
            const QPoint first = markList.first().toPoint();
            const int needed = std::min(int(text.size()), first.x() + first.y() + 4);
            if (fittingLength(text.left(needed), font, width) < needed && first.x() > LeadChars) {
                int from = first.x() - LeadChars;
                if (text.at(from).isLowSurrogate())
                    --from;
                text = QStringLiteral("…") + text.mid(from);
                dropped = from - 1;
            }
        }
        const int shown = fittingLength(text, font, width);
        if (shown < text.size())
            text = text.left(shown) + QStringLiteral("…");
        QTextLayout layout(text, font);
        QList<QTextLayout::FormatRange> marks;
        for (const QVariant& v : markList) {
            QPoint m = v.toPoint();
            m.rx() -= dropped;
            if (m.x() < 1 && dropped > 0)
                continue; // cut off with the text before the first hit
            QTextCharFormat f;
            f.setBackground(MarkGround);
            f.setForeground(QColor(70, 36, 0));
            if (m.x() < shown)
                marks.append({m.x(), std::min(m.y(), shown - m.x()), f});
        }
        layout.setFormats(marks);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(1e6);
        layout.endLayout();
        p->setPen(Ink);
        layout.draw(p, QPointF(r.left() + 8, r.top() + 24));
        p->restore();
    }

    // How many characters of text fit into width with room for an ellipsis after them (all when the
    // whole text fits).
    static int fittingLength(const QString& text, const QFont& font, qreal width)
    {
        QTextLayout whole(text, font);
        whole.beginLayout();
        QTextLine line = whole.createLine();
        line.setLineWidth(1e6);
        whole.endLayout();
        if (line.naturalTextWidth() <= width)
            return int(text.size());
        const qreal room = width - QFontMetricsF(font).horizontalAdvance(QStringLiteral("…"));
        int at = line.xToCursor(std::max<qreal>(0, room), QTextLine::CursorBetweenCharacters);
        while (at > 0 && line.cursorToX(at) > room)
            --at;
        if (at > 0 && at < text.size() && text.at(at).isLowSurrogate())
            --at;
        return at;
    }
};

} // namespace

DiarySearchWindow::DiarySearchWindow(AppContext& ctx)
    : SkinnedWindow(QString::fromLatin1(DesignerName), QStringLiteral("日记搜索"), ctx.pictures(),
                    ctx.dialogs()),
      m_ctx(ctx)
{
    setSizeTw(8400, 7440);
    setFace(QStringLiteral("SSfrm/Face"));
    setWindowTitle(QStringLiteral("搜索日记"));

    const ControlKit kit(this, pictures());
    Text1 = kit.flatBox(QStringLiteral("Text1"), {810, 495, 6240, 330},
                        {.ground = QColor(250, 252, 252), .text = Ink, .disabledText = Ink},
                        QStringLiteral("输入要找的字词，几个词之间用空格隔开"));
    Text1->setFont(art::uiFont(10.5));
    Text1->setPlaceholderText(QStringLiteral("输入要找的字词，几个词用空格隔开"));
    Text1->setClearButtonEnabled(false);
    Picture1 = kit.pictureButton({QStringLiteral("Picture1"),
                                  QStringLiteral("SSfrm/Clear"),
                                  {7170, 480},
                                  QStringLiteral("清空查找的字词"),
                                  [this] {
                                      Text1->clear();
                                      Text1->setFocus();
                                  }});
    Picture2 = kit.pictureButton({QStringLiteral("Picture2"),
                                  QStringLiteral("SSfrm/Close"),
                                  {8040, 60},
                                  QStringLiteral("关闭"),
                                  [this] { hide(); }});
    Label1 = kit.label(QStringLiteral("Label1"), {165, 900, 8070, 300}, {Qt::white});
    List1 = kit.listWell(QStringLiteral("List1"), {165, 1275, 8070, 5670},
                         {.ground = QColor(250, 252, 252),
                          .text = Ink,
                          .selectedGround = SelectedGround,
                          .selectedText = Ink});
    List1->setItemDelegate(new FoundLineDelegate(List1));
    List1->setMouseTracking(true);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List1->setUniformItemSizes(true);

    connect(Text1, &QLineEdit::textChanged, this, &DiarySearchWindow::search);
    connect(List1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { openRow(List1->row(item)); });
    Text1->installEventFilter(this);
    List1->installEventFilter(this);
    m_follow.setInterval(150);
    connect(&m_follow, &QTimer::timeout, this, &DiarySearchWindow::followRefresh);
    centreOn(ctx.screen());
}

DiarySearchWindow::~DiarySearchWindow()
{
    if (m_searcher.joinable())
        m_searcher.join();
    stopRefresh();
}

void DiarySearchWindow::setBackgroundSearchFrom(int entries)
{
    m_backgroundFrom = entries;
}

void DiarySearchWindow::setEntryReader(DiaryIndex::EntryReader reader)
{
    m_reader = std::move(reader);
}

DiaryIndex& DiarySearchWindow::index()
{
    // The main window lists the tree of the sign-in; a new sign-in may name another.
    const QString folder = diaryTreeFolder(m_ctx.layout(), UserTree);
    if (!m_index || m_index->treeFolder() != folder) {
        stopRefresh();
        m_index = std::make_shared<DiaryIndex>(folder, diaryIndexFile(m_ctx.layout(), UserTree));
        m_index->setCodec(m_ctx.atRestOf(UserTree));
        if (m_reader)
            m_index->setEntryReader(m_reader);
        m_shownEntries = -1;
    }
    return *m_index;
}

void DiarySearchWindow::stopRefresh()
{
    if (m_searcher.joinable())
        m_searcher.join();
    if (!m_worker.joinable())
        return;
    m_index->requestStop();
    m_worker.join();
    m_follow.stop();
}

void DiarySearchWindow::refresh()
{
    DiaryIndex& idx = index();
    if (m_worker.joinable())
        return; // under way: it will see what changed since it looked, or the next refresh will
    m_categoryNames = categoryDisplayNames(m_ctx.layout());
    idx.setScrambleKey(scrambleKeyFromSetting(
        m_ctx.settings().read(settings::Application, settings::Section, settings::ScrambleKey)));
    m_workerDone = false;
    m_worker = std::thread([this, keep = m_index] {
        m_lastRefresh = keep->refresh();
        m_workerDone = true;
    });
    m_sinceRefresh.start();
    m_follow.start();
    search();
}

void DiarySearchWindow::followRefresh()
{
    if (m_workerDone) {
        m_worker.join();
        m_follow.stop();
        m_indexNote = m_lastRefresh.saved
                          ? QString()
                          : QStringLiteral("（索引文件未能保存：%1）").arg(m_lastRefresh.error);
        m_sinceRefresh.start();
        search();
        return;
    }
    // New segments finished: the list grows with them (a list the user is in stays as it is until the
    // words change, unless it was empty).
    if (m_index->entryCount() != m_shownEntries && (List1->count() == 0 || !List1->hasFocus()))
        search();
    else
        Label1->setText(progressNote());
}

QString DiarySearchWindow::progressNote() const
{
    const int toRead = m_index ? m_index->toRead() : 0;
    if (!refreshing())
        return {};
    if (toRead == 0)
        return m_index->entryCount() == 0 ? QStringLiteral("正在载入日记索引……") : QString();
    return QStringLiteral("正在建立日记索引：已读 %1 / %2 篇").arg(m_index->readSoFar()).arg(toRead);
}

void DiarySearchWindow::search()
{
    if (!m_index) {
        List1->clear();
        Label1->clear();
        return;
    }
    if (m_searcher.joinable()) {
        m_searchAgain = true; // the words changed while a search ran: searched again when it is done
        return;
    }
    const int entries = m_index->entryCount();
    const QString query = Text1->text();
    if (entries < m_backgroundFrom) {
        showFound(m_index->search(query, MaxLines, LineChars, LeadChars), entries);
        return;
    }
    // A long word in a large diary is looked for in many texts: beside the window, which keeps taking
    // the typing.
    m_searchAgain = false;
    m_searcher = std::thread([this, index = m_index, query, entries] {
        m_backgroundFound = index->search(query, MaxLines, LineChars, LeadChars);
        QMetaObject::invokeMethod(
            this,
            [this, entries] {
                if (!m_searcher.joinable())
                    return; // taken in already (the index was replaced meanwhile)
                m_searcher.join();
                if (m_searchAgain) {
                    search();
                    return;
                }
                showFound(std::move(m_backgroundFound), entries);
            },
            Qt::QueuedConnection);
    });
}

void DiarySearchWindow::showFound(const SearchOutcome& found, int entries)
{
    List1->clear();
    m_shownEntries = entries;
    for (qsizetype i = 0; i < found.lines.size(); ++i) {
        const FoundLine& f = found.lines[i];
        auto* item = new QListWidgetItem(f.line.text, List1);
        item->setData(CategoryRole, m_categoryNames.value(f.category));
        item->setData(NameRole, f.name);
        QVariantList marks;
        for (const TextRange& m : f.line.marks)
            marks << QPoint(m.position, m.length);
        item->setData(MarksRole, marks);
        item->setData(LineRole, QVariantList{f.category, f.name, f.line.position, f.line.length});
        item->setToolTip(
            QStringLiteral("%1 · %2").arg(m_categoryNames.value(f.category), displayFileName(f.name)));
    }
    QString say;
    const QString progress = progressNote();
    if (!progress.isEmpty() && (found.terms.isEmpty() || m_shownEntries == 0))
        say = progress + QStringLiteral("。") +
              (m_shownEntries > 0 ? QStringLiteral("输入字词即可查找已读的日记。") : QString());
    else if (found.terms.isEmpty())
        say = QStringLiteral("日记共 %1 篇。输入字词即可查找。").arg(m_index->entryCount());
    else if (found.entries == 0)
        say = QStringLiteral("没有找到含有“%1”的日记。").arg(found.terms.join(QStringLiteral("”和“")));
    else
        say = QStringLiteral("找到 %1 篇日记，共 %2 处").arg(found.entries).arg(found.hits) +
              (found.cut ? QStringLiteral("，只列出前 %1 行。").arg(MaxLines) : QStringLiteral("。"));
    if (found.partial && !found.terms.isEmpty() && m_shownEntries > 0)
        say = QStringLiteral("（索引未建完，已读 %1 / %2 篇，这是目前的结果）")
                  .arg(m_index->readSoFar())
                  .arg(m_index->toRead()) +
              say;
    // Their words cannot be found: the user is told that they were not looked at.
    if (const int scrambled = m_index->scrambledCount(); scrambled > 0)
        say += (found.terms.isEmpty() ? QStringLiteral("其中 %1 篇是乱码，不能查找。")
                                      : QStringLiteral("另有 %1 篇乱码日记未查找。"))
                   .arg(scrambled);
    Label1->setText(say + m_indexNote);
}

bool DiarySearchWindow::openRow(int row)
{
    QListWidgetItem* item = List1->item(row);
    if (!item)
        return false;
    const QVariantList where = item->data(LineRole).toList();
    const int category = where.value(0).toInt();
    const QString name = where.value(1).toString();
    const int position = where.value(2).toInt();
    const int length = where.value(3).toInt();
    MainWindow* form = m_ctx.mainWindow();
    if (!form || !form->widget()->isVisible()) {
        // An editor that has the main window's text would give it back over the entry opened now.
        Label1->setText(QStringLiteral("主窗口现在没有显示：回到主窗口后再打开这篇日记。"));
        return false;
    }
    // The word as the hit shows it, to find it again when the entry changed since the index read it.
    const QPoint firstMark = item->data(MarksRole).toList().value(0).toPoint();
    const QString word = foldForSearch(item->text().mid(firstMark.x(), firstMark.y()));
    if (!form->openEntry(category, name)) {
        Label1->setText(QStringLiteral("“%1”没有打开：%2").arg(name, form->statusText()));
        return false;
    }
    const QString text = foldForSearch(form->body()->Text());
    int at = position;
    int selected = length;
    if (text.mid(position, length) != word) {
        // The nearest place where the word stands now; the start of the entry when it is gone.
        const qsizetype before = text.lastIndexOf(word, std::min<qsizetype>(position, text.size()));
        const qsizetype after = text.indexOf(word, position);
        if (before < 0 && after < 0) {
            at = 0;
            selected = 0;
        } else if (before < 0 || (after >= 0 && after - position < position - before)) {
            at = int(after);
        } else {
            at = int(before);
        }
    }
    RichTextControl* body = form->body();
    body->setSelStart(at);
    body->setSelLength(selected);
    body->ensureCursorVisible();
    form->widget()->raise();
    form->widget()->activateWindow();
    body->setFocus();
    return true;
}

void DiarySearchWindow::showEvent(QShowEvent* event)
{
    SkinnedWindow::showEvent(event);
    Text1->setFocus();
    Text1->selectAll();
    refresh();
}

void DiarySearchWindow::changeEvent(QEvent* event)
{
    SkinnedWindow::changeEvent(event);
    // Back from the main window: entries may have been saved or deleted meanwhile.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible() &&
        m_sinceRefresh.isValid() && m_sinceRefresh.elapsed() > 1000)
        refresh();
}

void DiarySearchWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    SkinnedWindow::keyPressEvent(event);
}

bool DiarySearchWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return SkinnedWindow::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (watched == Text1 && (key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter) &&
        List1->count() > 0) {
        // From the words into the list; Enter opens the first line at once.
        List1->setFocus();
        List1->setCurrentRow(0);
        if (key != Qt::Key_Down)
            openRow(0);
        return true;
    }
    if (watched == List1 && (key == Qt::Key_Return || key == Qt::Key_Enter) && List1->currentRow() >= 0) {
        openRow(List1->currentRow());
        return true;
    }
    return SkinnedWindow::eventFilter(watched, event);
}

} // namespace quillora

// The main window's writing panels, driven as a person does: the toolbar opens them, the date list is
// clicked, weather icons and words and the vocabulary buttons are pressed and released (through the
// window, as the platform delivers it, so the press-and-drop grab is real), and the picture window's
// buttons are clicked. Checked on the body, the clipboard, the window and tool.txt.
#include "Drive.h"
#include "MainWindowFixture.h"
#include "TestContext.h"
#include "art/NumberedSets.h"
#include "platform/richtext/PictureData.h"
#include "platform/richtext/RichTextControl.h"
#include "platform/richtext/RichTextFormats.h"
#include "ui/main/DatePanel.h"
#include "ui/main/Form1.h"
#include "ui/main/PicturePanel.h"
#include "ui/main/VocabularyPanel.h"
#include "ui/main/WeatherPanel.h"
#include "ui/window/Lamp.h"
#include "ui/window/PictureButton.h"
#include "ui/window/PressDropButton.h"
#include "ui/window/Stacking.h"
#include "ui/window/StatusLine.h"
#include "ui/window/Twips.h"

#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QWindow>

using namespace quillora;
using namespace quillora::test;

namespace {

// The character a text document holds in place of each inline object, so text containing pictures
// is compared with one of these per picture.
const QChar Object = QChar::ObjectReplacementCharacter;
const QString ToolFile = QStringLiteral("user/tool.txt");

// Walks every fragment of every block and adds the fragment's length when its format marks a
// picture; adjacent pictures with equal formats can share one fragment, so summing lengths rather
// than fragments gives the number of pictures.
int picturesIn(const QTextDocument* doc)
{
    int count = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            if (isPicture(it.fragment().charFormat()))
                count += int(it.fragment().length());
        }
    }
    return count;
}

} // namespace

// Each slot runs against a program started fresh in init and ended in cleanup, so files, the clock
// and settings are prepared inside the test that needs them.
class ToolPanelsTest : public QObject, public test::MainWindowFixture
{
    Q_OBJECT

private:
    // The clock is set before the window loads because the date panel's weekday comes from the
    // load time; the default moment, 7 May 2024 09:03:02, is a Tuesday.
    void load(const QDateTime& moment = QDateTime(QDate(2024, 5, 7), QTime(9, 3, 2)))
    {
        env->clock().set(moment);
        loadAtCorner();
    }
    // A press and release on one control, going through the same press-and-drop grab as a drag
    // onto another control.
    void pressAndRelease(QWidget* control) { pressAndDrop(control, control); }
    // The text is set before the selection so the start and length apply to the new text; text 今天是
    // 晴 with start 4 and length 1 selects 晴.
    void setBody(const QString& text, int selStart, int selLength)
    {
        child<RichTextControl>(w, "Rich1")->setText(text);
        child<RichTextControl>(w, "Rich1")->setSelStart(selStart);
        child<RichTextControl>(w, "Rich1")->setSelLength(selLength);
    }

private slots:
    void init() { startProgram(); }
    void cleanup() { endProgram(); }

    void toolbarOpensEachPanelInTheSlot()
    {
        load();
        // All four panels are expected in one slot, at the same twip position and size.
        const std::pair<PictureButton*, QWidget*> openers[] = {
            {child<PictureButton>(w, "Image3"), child<WeatherPanel>(w, "qxpic")},
            {child<PictureButton>(w, "Image4"), child<DatePanel>(w, "riqiPIC")},
            {child<PictureButton>(w, "Image5"), child<VocabularyPanel>(w, "zychPIC")},
            {child<PictureButton>(w, "Picture5"), child<PicturePanel>(w, "tuPM")}};
        for (const auto& [button, panel] : openers) {
            click(button);
            QVERIFY2(panel->isVisible(), qPrintable(panel->objectName()));
            QCOMPARE(panel->pos(), pointTw(3860, 5640));
            QCOMPARE(panel->size(), sizeTw(4935, 1470));
            // Only the panel just opened may be visible; opening one hides the other three.
            for (const auto& other : openers)
                QCOMPARE(other.second->isVisible(), other.second == panel);
        }
    }

    void dateListInsertsFromTheDateLine_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("inserted");
        QTest::newRow("weekday") << 0 << QStringLiteral("星期二");
        QTest::newRow("year") << 1 << QStringLiteral("2024年");
        QTest::newRow("month in May") << 2 << QStringLiteral("05月");
        QTest::newRow("day") << 3 << QStringLiteral("07日");
        // Row 4 writes every field with two digits, so 9:03:02 becomes 09时03分02秒.
        QTest::newRow("date and time") << 4 << QStringLiteral("2024年05月07日09时03分02秒");
    }
    void dateListInsertsFromTheDateLine()
    {
        QFETCH(int, row);
        QFETCH(QString, inserted);
        load();
        click(child<PictureButton>(w, "Image4"));
        QCOMPARE(child<DatePanel>(w, "riqiPIC")->List3->count(), 5);
        QCOMPARE(child<DatePanel>(w, "riqiPIC")->List3->item(4)->text(),
                 QStringLiteral("插入当前具体日期:XXXX年XX月XX日XX时XX分XX秒"));
        setBody(QStringLiteral("今天是 晴"), 4, 1); // "晴" selected stays, the date follows it
        clickEntry(child<DatePanel>(w, "riqiPIC")->List3, row);
        QCOMPARE(child<RichTextControl>(w, "Rich1")->Text(), QStringLiteral("今天是 晴") + inserted);
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelLength(), 0);
        // The date goes after the selection, which is then collapsed: the body is five characters
        // long, so the three-character weekday row leaves the caret at 8.
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelStart(), 5 + inserted.size());
    }

    void weekdayStaysThatOfTheLoad()
    {
        // 11 May 2024 is the load moment, one second before midnight.
        load(QDateTime(QDate(2024, 5, 11), QTime(23, 59, 59))); // a Saturday
        // The clock then passes midnight, and the timer tick runs directly so the window sees the
        // new time.
        env->clock().set(QDateTime(QDate(2024, 5, 12), QTime(0, 0, 1)));
        w->Timer1Tick();
        click(child<PictureButton>(w, "Image4"));
        setBody(QString(), 0, 0);
        clickEntry(child<DatePanel>(w, "riqiPIC")->List3, 0);
        clickEntry(child<DatePanel>(w, "riqiPIC")->List3, 4);
        // Row 0 still gives the load's Saturday while row 4 reads the current time, one second
        // past midnight on the 12th.
        QCOMPARE(child<RichTextControl>(w, "Rich1")->Text(),
                 QStringLiteral("星期六2024年05月12日00时00分01秒"));
    }

    void weatherWordsGoInByTheWordUnderTheRelease()
    {
        load();
        click(child<PictureButton>(w, "Image3"));
        WeatherPanel* panel = child<WeatherPanel>(w, "qxpic");
        // The panel opens in icon mode, with the icons and hint line shown and the words hidden.
        QVERIFY(panel->icons[0]->isVisible() && panel->Label55->isVisible() &&
                !panel->Label70[0]->isVisible());
        // Picture27 switches to word mode, showing all WordCount words and hiding every icon and
        // the hint line.
        click(panel->Picture27);
        for (int i = 0; i < WeatherPanel::WordCount; ++i)
            QVERIFY(panel->Label70[size_t(i)]->isVisible());
        for (PressDropButton* icon : panel->icons)
            QVERIFY(!icon->isVisible());
        QVERIFY(!panel->Label55->isVisible());

        setBody(QStringLiteral("下午 晴"), 3, 1);
        pressAndRelease(panel->Label70[8]); // 雨
        QCOMPARE(child<RichTextControl>(w, "Rich1")->Text(), QStringLiteral("下午 晴雨"));
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelLength(), 0);
        // The body 下午 晴 has four characters; 雨 goes after the selected 晴, making five, and the
        // caret sits at the end, 5.
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelStart(), 5);

        pressAndRelease(panel->Label70[31]);                 // 天气
        pressAndDrop(panel->Label70[0], panel->Label70[16]); // 晴 carried onto 温度
        pressAndDrop(panel->Label70[2], panel->Picture27);   // dropped on nothing that acts
        // Only the word under the release counts: the drop on 温度 inserts 温度, not 晴, and the drop
        // on Picture27 inserts nothing.
        QCOMPARE(child<RichTextControl>(w, "Rich1")->Text(), QStringLiteral("下午 晴雨天气温度"));

        // the mode stays while the panel is hidden and shown again
        click(child<PictureButton>(w, "Image4"));
        click(child<PictureButton>(w, "Image3"));
        // Word mode survives hiding the panel behind the date panel and opening it again.
        QVERIFY(panel->Label70[0]->isVisible());
        // Picture28 returns the panel to icon mode.
        click(panel->Picture28);
        QVERIFY(panel->icons[21]->isVisible() && panel->Label55->isVisible() &&
                !panel->Label70[0]->isVisible());
    }

    void weatherIconsGoInAsPicturesAndNameThemselves()
    {
        load();
        click(child<PictureButton>(w, "Image3"));
        WeatherPanel* panel = child<WeatherPanel>(w, "qxpic");
        // The icons are named in sequence, index 0 as Picture29 through index 21 as Picture50.
        QCOMPARE(panel->icons[0]->objectName(), QStringLiteral("Picture29"));
        QCOMPARE(panel->icons[21]->objectName(), QStringLiteral("Picture50"));
        QCOMPARE(panel->icons[12]->toolTip(), QStringLiteral("大风"));

        setBody(QStringLiteral("风很大"), 1, 2); // the selection is replaced
        pressAndRelease(panel->icons[12]);
        // The selected 很大 is replaced by one picture after 风.
        QCOMPARE(child<RichTextControl>(w, "Rich1")->Text(), QString(QStringLiteral("风") + Object));
        QCOMPARE(picturesIn(child<RichTextControl>(w, "Rich1")->document()), 1);
        // Rich3 is expected to be left empty and hidden once the insertion is done.
        QVERIFY(child<RichTextControl>(w, "Rich3")->Text().isEmpty() &&
                !child<RichTextControl>(w, "Rich3")->isVisible());
        // the clipboard keeps the picture as RTF text
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("{\\rtf")));
        QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("\\pict")));

        // A second picture goes in when the press starts on one icon and ends over another.
        pressAndDrop(panel->icons[0], panel->icons[21]); // released over 冰雹
        QCOMPARE(picturesIn(child<RichTextControl>(w, "Rich1")->document()), 2);

        // the hint line names the icon last pointed at and keeps it
        QWindow* win = w->windowHandle();
        // Moves go through the window handle so the window routes hover to the control under the
        // pointer.
        QTest::mouseMove(win, panel->icons[21]->mapTo(w, panel->icons[21]->rect().center()));
        QCOMPARE(panel->Label55->text(), QStringLiteral("冰雹"));
        // Moving onto the hint line itself leaves the last icon's name in place.
        QTest::mouseMove(win, panel->Label55->mapTo(w, panel->Label55->rect().center()));
        QCOMPARE(panel->Label55->text(), QStringLiteral("冰雹"));
    }

    void vocabularyFileIsReadAsItAlwaysWas_data()
    {
        // The columns are the bytes written as tool.txt, the entries the panel should list and the
        // text of the count label.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("count");
        QTest::newRow("written by the program")
            << QByteArray("e1\r\ne2\r\ne3\r\n\r\n") << QStringList{"e1", "e2", "e3"} << "3";
        QTest::newRow("one closing line break") << QByteArray("e1\r\ne2\r\n") << QStringList{"e1"} << "1";
        QTest::newRow("no closing line break") << QByteArray("e1\r\ne2\r\ne3") << QStringList{"e1"} << "1";
        // The count covers the empty line inside while the list leaves it out, giving 3 with only
        // e1 and e3 listed.
        QTest::newRow("empty line inside")
            << QByteArray("e1\r\n\r\ne3\r\n\r\n") << QStringList{"e1", "e3"} << "3";
        QTest::newRow("GBK text") << QByteArray("\xc7\xe7\xc0\xca\r\n\r\n")
                                  << QStringList{QStringLiteral("晴朗")} << "1";
        QTest::newRow("empty file") << QByteArray() << QStringList{} << "0";
    }
    void vocabularyFileIsReadAsItAlwaysWas()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, entries);
        QFETCH(QString, count);
        // The file is written before load because the panel reads it when the window loads.
        test::writeBytes(env->path(ToolFile), file);
        load();
        QCOMPARE(child<VocabularyPanel>(w, "zychPIC")->entries(), entries);
        QCOMPARE(child<VocabularyPanel>(w, "zychPIC")->Label89->text(), count);
    }

    void vocabularyAddDeleteSaveAndUse()
    {
        test::writeBytes(env->path(ToolFile), "e1\r\ne2\r\ne3\r\n\r\n");
        load();
        click(child<PictureButton>(w, "Image5"));
        VocabularyPanel* panel = child<VocabularyPanel>(w, "zychPIC");

        // an empty box adds an empty entry; a long one stays one entry
        const QString longEntry = QString(60, QChar(0x96e8)); // sixty 雨
        // The first add uses an empty box, which puts an empty entry at index 3.
        pressAndRelease(panel->Label90);
        panel->Text1->setText(longEntry);
        pressAndRelease(panel->Label90);
        QCOMPARE(panel->entries(), (QStringList{"e1", "e2", "e3", "", longEntry}));
        // The entry just added becomes current, and its text stays in the box.
        QCOMPARE(panel->List2->currentRow(), 4);
        QCOMPARE(panel->Text1->text(), longEntry);

        // delete e2; an empty entry cannot be deleted; the count shown stays the one read
        clickEntry(panel->List2, 1);
        // Deleting row 1 removes e2; row 2 is then the empty entry, so the second delete changes
        // nothing.
        pressAndRelease(panel->Label67);
        clickEntry(panel->List2, 2);
        pressAndRelease(panel->Label67);
        QCOMPARE(panel->entries(), (QStringList{"e1", "e3", "", longEntry}));
        // The count label keeps the 3 read at load, and tool.txt is untouched until save.
        QCOMPARE(panel->Label89->text(), QStringLiteral("3"));
        QCOMPARE(test::fileBytes(env->path(ToolFile)), QByteArray("e1\r\ne2\r\ne3\r\n\r\n"));

        // Save writes each non-empty entry in GBK followed by CRLF, then one more CRLF.
        pressAndRelease(panel->Label91);
        // the empty entry is left out; 雨 is D3 EA in GBK
        QCOMPARE(test::fileBytes(env->path(ToolFile)),
                 QByteArray("e1\r\ne3\r\n") + QByteArray("\xd3\xea").repeated(60) + QByteArray("\r\n\r\n"));
        QCOMPARE(panel->List2->currentRow(), 3);
    }

    void vocabularyEntryGoesAfterTheSelection()
    {
        test::writeBytes(env->path(ToolFile),
                         "e1\r\n\xd0\xc4\xc7\xe9\xb2\xbb\xb4\xed\r\n\r\n"); // 心情不错 in GBK
        load();
        click(child<PictureButton>(w, "Image5"));
        QListWidget* list = child<VocabularyPanel>(w, "zychPIC")->List2;
        setBody(QStringLiteral("今天"), 0, 2);
        doubleClickEntry(list, 1);
        // The double-clicked entry goes after the whole selection 今天 instead of replacing it, and
        // the selection collapses.
        QCOMPARE(child<RichTextControl>(w, "Rich1")->Text(), QStringLiteral("今天心情不错"));
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelLength(), 0);

        // with the diary list over the body the entry still goes into the body
        click(child<PictureButton>(w, "Picture4"));
        // Picture4 puts the diary list over the body, hiding Rich1.
        QVERIFY(!child<RichTextControl>(w, "Rich1")->isVisible());
        doubleClickEntry(list, 0);
        QCOMPARE(child<RichTextControl>(w, "Rich1")->Text(), QStringLiteral("今天心情不错e1"));
    }

    void missingVocabularyFileIsCreatedOnSave()
    {
        // QVERIFY checks that the file existed and was removed, so the load finds no file.
        QVERIFY(QFile::remove(env->path(ToolFile)));
        load();
        click(child<PictureButton>(w, "Image5"));
        QCOMPARE(child<VocabularyPanel>(w, "zychPIC")->List2->count(), 0);
        QCOMPARE(child<VocabularyPanel>(w, "zychPIC")->Label89->text(), QStringLiteral("0"));
        child<VocabularyPanel>(w, "zychPIC")->Text1->setText(QStringLiteral("晴"));
        pressAndRelease(child<VocabularyPanel>(w, "zychPIC")->Label90);
        pressAndRelease(child<VocabularyPanel>(w, "zychPIC")->Label91);
        // Saving creates the file holding the single entry in GBK and the closing blank line.
        QCOMPARE(test::fileBytes(env->path(ToolFile)), QByteArray("\xc7\xe7\r\n\r\n"));
    }

    void unreadableVocabularyFileIsReplacedOnlyAfterAWarning()
    {
        // Bytes that the status message reports as not readable Chinese text.
        const QByteArray unreadable("e1\r\n\x81\x20\r\n\r\n");
        test::writeBytes(env->path(ToolFile), unreadable);
        load();
        // Each message stands whole on the status line, not cut at either end.
        auto* statusLine = qobject_cast<StatusLine*>(child<QLabel>(w, "Label2"));
        QVERIFY(statusLine);
        QCOMPARE(child<QLabel>(w, "Label2")->text(),
                 QStringLiteral("词汇箱文件 tool.txt 无法读取：不是能读的中文文本文件"));
        // The shown text must equal the whole label text, so nothing is elided at either end.
        QCOMPARE(statusLine->shownText(), child<QLabel>(w, "Label2")->text());
        click(child<PictureButton>(w, "Image5"));
        child<VocabularyPanel>(w, "zychPIC")->Text1->setText(QStringLiteral("new"));
        pressAndRelease(child<VocabularyPanel>(w, "zychPIC")->Label90);
        pressAndRelease(child<VocabularyPanel>(w, "zychPIC")->Label91);
        // The first save leaves the unreadable file unchanged byte for byte and reports on the
        // status line that nothing was saved.
        QCOMPARE(test::fileBytes(env->path(ToolFile)), unreadable);
        QVERIFY2(child<QLabel>(w, "Label2")->text().contains(QStringLiteral("未保存")),
                 qPrintable(child<QLabel>(w, "Label2")->text()));
        QCOMPARE(statusLine->shownText(), child<QLabel>(w, "Label2")->text());
        pressAndRelease(child<VocabularyPanel>(w, "zychPIC")->Label91);
        // A second save replaces the file with only the entry added after load; e1 from the old
        // file is not written.
        QCOMPARE(test::fileBytes(env->path(ToolFile)), QByteArray("new\r\n\r\n"));
    }

    void pictureWindowGalleryAndButtons()
    {
        // The user's clipboard survives the main window's load and the gallery's filling.
        QGuiApplication::clipboard()->setText(QStringLiteral("copied before sign-in"));
        load();
        PicturePanel* panel = child<PicturePanel>(w, "tuPM");
        QVERIFY(!panel->isGalleryFilled()); // nothing painted until the panel is seen

        // Filled once, when first shown, and locked.
        click(child<PictureButton>(w, "Picture5"));
        QVERIFY(panel->isVisible());
        // Showing the panel fills it with 103 pictures, one object character each.
        QCOMPARE(picturesIn(panel->RichtuPM->document()), 103);
        QCOMPARE(panel->RichtuPM->Text(), QString(103, Object));
        QVERIFY(panel->RichtuPM->Locked());
        // the gallery's own pictures, in their order
        int index = 0;
        // Each picture carries its own bytes property, so its format differs from its neighbours'
        // and every fragment holds one picture; index therefore counts pictures.
        for (QTextBlock b = panel->RichtuPM->document()->begin(); b.isValid(); b = b.next()) {
            for (auto it = b.begin(); !it.atEnd(); ++it, ++index) {
                const QImage shown =
                    PictureData::decode(it.fragment().charFormat().property(RichObject::Bytes).toByteArray());
                const QImage gallery =
                    env->ctx().pictures().picture(art::galleryPictureName(index)).toImage();
                // Both images are converted to ARGB32 first, so a difference in stored format
                // alone does not fail the comparison.
                QVERIFY2(shown.convertToFormat(QImage::Format_ARGB32) ==
                             gallery.convertToFormat(QImage::Format_ARGB32),
                         qPrintable(QString::number(index)));
            }
        }
        // Filling the gallery keeps the earlier clipboard text and puts no image on the clipboard.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("copied before sign-in"));
        QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasImage());
        panel->RichtuPM->setFocus();
        // A keystroke in the locked gallery changes nothing.
        QTest::keyClicks(panel->RichtuPM, QStringLiteral("x"));
        QCOMPARE(panel->RichtuPM->Text(), QString(103, Object));

        // transparency: nine steps up to 100, the tenth does nothing; down to 0 and no further
        for (int press = 1; press <= 10; ++press)
            click(panel->Picture80);
        QCOMPARE(w->transparency().level(), 100);
        // At level 100 the alpha is 155, giving an opacity of 155/255, about 0.61.
        QCOMPARE(w->transparency().alpha(), 155);
        QCOMPARE(w->windowOpacity(), 155 / 255.0);
        for (int press = 1; press <= 11; ++press)
            click(panel->Picture79);
        // Eleven presses down from 100 end at 0 with full opacity; the extra presses do nothing.
        QCOMPARE(w->transparency().level(), 0);
        QCOMPARE(w->windowOpacity(), 1.0);

        // Picture77 closes the panel.
        click(panel->Picture77);
        QVERIFY(!panel->isVisible());
    }

    void addPictureFileSendsTheWindowBack()
    {
        load();
        click(child<PictureButton>(w, "Label80")); // kept on top first
        QVERIFY(isKeptOnTop(w));
        const QString bmp = env->path(QStringLiteral("photo.bmp"));
        QImage picture(30, 20, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QVERIFY(picture.save(bmp, "BMP"));
        // The file dialog will answer with the bitmap and filter 2.
        env->dialogs().fileAnswers.push_back(FileChoice{bmp, 2});
        // The caret sits between a and b with nothing selected.
        setBody(QStringLiteral("ab"), 1, 0);
        click(child<PictureButton>(w, "Picture5"));
        click(child<PicturePanel>(w, "tuPM")->Picture76);
        // Adding the picture takes the window off the top, and the lamps show green for Shape7 and
        // red for Shape8.
        QVERIFY(!isKeptOnTop(w));
        QCOMPARE(child<Lamp>(w, "Shape7")->fillColor(), QColor(0, 255, 0)); // the back lamp lit
        QCOMPARE(child<Lamp>(w, "Shape8")->fillColor(), QColor(255, 0, 0));
        // The request is made with filter index 1, regardless of the filter in the answer.
        QCOMPARE(env->dialogs().fileRequests.last().filterIndex, 1);
        // The picture goes in at the caret between a and b.
        QCOMPARE(child<RichTextControl>(w, "Rich1")->Text(),
                 QString(QStringLiteral("a") + Object + QStringLiteral("b")));
        QCOMPARE(picturesIn(child<RichTextControl>(w, "Rich1")->document()), 1);
        // Picture70 holds the loaded picture at its own 30 by 20 size but stays hidden.
        QCOMPARE(child<QLabel>(w, "Picture70")->pixmap().size(), QSize(30, 20));
        QVERIFY(!child<QLabel>(w, "Picture70")->isVisible());
    }
};

QTEST_MAIN(ToolPanelsTest)
#include "tst_toolpanels.moc"

/*
 * Builds a deterministic diary for benchmarks. Each entry's text comes from a random generator
 * seeded by the entry's number: common two-character words mixed with single characters of the
 * first level of GB 2312, picked by a log-uniform rank, broken by punctuation and now and then a
 * CR LF. generateDiary walks the entry numbers. It names each file by a moment about 9,473 seconds
 * after the last and puts it in category number modulo CategoryCount. It writes the file as RTF
 * unless the file is already there, and sums text and RTF sizes either way.
 */
#include "DiaryGenerator.h"
#include "platform/AtomicFile.h"
#include "platform/richtext/RtfWriter.h"
#include "store/Categories.h"
#include "store/DiaryTree.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QTextDocument>

#include <cmath>
#include <vector>

namespace quillora::bench {

namespace {

// Words a diary is made of: they give the text the bigrams of real Chinese, so that a two-character
// word is found in many entries but not in all.
const char* const Words[] = {
    "今天", "昨天", "明天", "早上", "中午",   "下午", "晚上", "天气",   "下雨",   "阳光", "朋友", "妈妈",
    "爸爸", "孩子", "老师", "同学", "工作",   "学习", "吃饭", "睡觉",   "散步",   "跑步", "读书", "电影",
    "音乐", "公园", "湖边", "柳树", "图书馆", "超市", "医院", "学校",   "公司",   "会议", "电话", "周末",
    "旅行", "火车", "飞机", "心情", "高兴",   "难过", "担心", "希望",   "计划",   "回家", "做饭", "打扫",
    "衣服", "花园", "春天", "夏天", "秋天",   "冬天", "月亮", "星星",   "小猫",   "小狗", "生日", "礼物",
    "蛋糕", "咖啡", "茶叶", "医生", "身体",   "锻炼", "城市", "乡下",   "山上",   "河边", "海边", "风景",
    "照片", "日记", "故事", "小说", "电脑",   "手机", "邻居", "菜市场", "红烧肉", "面条", "饺子", "水果",
};

// The 3,755 commonest characters (the first level of GB 2312), taken by a falling weight so that
// some characters are everywhere and most are rare, as in real text.
const std::vector<QChar>& commonCharacters()
{
    // Built once, on first use. Lead bytes B0..D7 and trail bytes A1..FE give 40 rows of 94 pairs;
    // the last row stops at F9, so 3,760 - 5 = 3,755 pairs are decoded in a single pass.
    static const std::vector<QChar> chars = [] {
        std::vector<QChar> out;
        QByteArray gb;
        for (int lead = 0xB0; lead <= 0xD7; ++lead)
            for (int trail = 0xA1; trail <= 0xFE; ++trail)
                if (!(lead == 0xD7 && trail > 0xF9))
                    gb.append(char(lead)).append(char(trail));
        QStringDecoder decode("GBK");
        const QString text = decode(gb);
        for (QChar c : text)
            out.push_back(c);
        return out;
    }();
    return chars;
}

const char* const Punctuation[] = {"，", "，", "，", "。", "。", "！", "？", "、", "；"};

QChar zipfCharacter(QRandomGenerator& random)
{
    const auto& chars = commonCharacters();
    // rank ~ exp(u * ln n): a log-uniform rank, roughly Zipf's law
    const double u = random.generateDouble();
    // With 3,755 characters: u = 0 gives rank 0, u = 0.5 gives about 61 - 1 = 60, and u near 1
    // gives about 3,754. The min keeps a rounding overshoot inside the vector.
    const size_t rank = size_t(std::exp(u * std::log(double(chars.size())))) - 1;
    return chars[std::min(rank, chars.size() - 1)];
}

} // namespace

QString commonWord()
{
    return QStringLiteral("公园");
}

QString rareWord()
{
    return QStringLiteral("琥珀");
}

QString generatedEntryText(int number, int chars)
{
    // The seed depends only on the number, so an entry's text is the same whatever order entries
    // are made in.
    QRandomGenerator random(quint32(number) * 2654435761u + 12345u);
    QString text;
    text.reserve(chars + chars / 10);
    int count = 0;
    int sinceStop = 0;
    // Entries 7, 30,007, 60,007 and so on open with the rare word; its two characters count
    // towards the length.
    if (number % 30'000 == 7) {
        text += rareWord();
        count += 2;
    }
    // Only characters are counted, so the last word may overrun chars by one character.
    // Punctuation and line breaks come on top, which the reserve of a tenth allows for.
    while (count < chars) {
        if (random.bounded(100) < 55) {
            const QString word = QString::fromUtf8(Words[random.bounded(int(std::size(Words)))]);
            text += word;
            count += int(word.size());
        } else {
            text += zipfCharacter(random);
            ++count;
        }
        // A stop follows after 7 to 16 items; one stop in eight also ends the line.
        if (++sinceStop > 6 + int(random.bounded(10))) {
            text += QString::fromUtf8(Punctuation[random.bounded(int(std::size(Punctuation)))]);
            sinceStop = 0;
            if (random.bounded(8) == 0)
                text += QStringLiteral("\r\n");
        }
    }
    return text;
}

GeneratedDiaryInfo generateDiary(const QString& programFolder, int count,
                                 const std::function<void(int)>& progress)
{
    GeneratedDiaryInfo info;
    const QString tree = QDir(programFolder).filePath(QStringLiteral("user/userb/"));
    for (int category = 0; category < CategoryCount; ++category)
        QDir().mkpath(categoryFolderIn(tree, category));
    const QDateTime first(QDate(1996, 1, 1), QTime(7, 0));
    for (int i = 0; i < count; ++i) {
        // about nine entries a day for thirty years, in the category of the day's turn
        const QDateTime moment = first.addSecs(qint64(i) * 9473 + (i * 37) % 600);
        const QString name =
            moment.toString(QStringLiteral("yyyy年MM月dd日hh时mm分ss秒")) + QStringLiteral(".mmi");
        const QString path = categoryFolderIn(tree, i % CategoryCount) + name;
        // The text is made even for a kept file, so textChars covers every entry.
        const QString text = generatedEntryText(i);
        info.textChars += text.size();
        const QFileInfo there(path);
        // A kept file is only measured, so running again over the same folder rewrites nothing.
        if (there.exists()) {
            info.rtfBytes += there.size();
        } else {
            QTextDocument doc;
            doc.setPlainText(text);
            const QByteArray rtf = writeRtf(&doc);
            info.rtfBytes += rtf.size();
            writeFileAtomically(path, rtf);
        }
        ++info.entries;
        if (progress && (i + 1) % 1000 == 0)
            progress(i + 1);
    }
    return info;
}

} // namespace quillora::bench

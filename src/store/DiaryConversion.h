#pragma once
#include <QString>
#include <QStringList>

#include <functional>

namespace quillora {

class AtRestCodec;
class DataLayout;
class DiaryVault;

// Every file below user/ that holds the diary text of a tree: the files of its eighteen category
// folders, the search index beside it (its list and segments) and the crash-recovery copies of its
// categories.
QStringList filesHoldingDiaryText(const DataLayout& layout, const QString& tree);

struct AtRestRewrite
{
    int rewritten = 0;  // files written anew (sealed or opened)
    QStringList failed; // "name: reason" of the files left as they were
};

// Brings each file to the way the codec keeps files now: sealed while it seals, plain while it does not.
// A file already so is not touched; each other one is replaced whole by the atomic rewrite, so a stop at
// any moment leaves every file whole, plain or sealed. A file the codec cannot open stays as it was and
// is named in failed. progress(done, total) is called after each file.
AtRestRewrite rewriteAtRest(const QStringList& files, const AtRestCodec& codec,
                            const std::function<void(int done, int total)>& progress = {});

// Carries out what the vault's key file says is under way (its key open): while turning on, every file
// of the tree is sealed and the state becomes on; while turning off, every file is opened for good and
// the key file goes. Nothing to do when it is on or off. When a file cannot be rewritten the state stays
// as it was, so the next sign-in tries again; the rewrite names the files. error: the key file's failure.
struct ConversionEnd
{
    bool finished = false;
    AtRestRewrite rewrite;
    QString error;
};
ConversionEnd completeConversion(DiaryVault& vault, const DataLayout& layout, const QString& tree,
                                 const std::function<void(int done, int total)>& progress = {});

} // namespace quillora

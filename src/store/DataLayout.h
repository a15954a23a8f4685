#pragma once
#include <QString>
#include <QStringList>

namespace quillora {

// Paths below the program folder. The data root is <program folder>/user/.
class DataLayout
{
public:
    explicit DataLayout(QString programFolder);

    const QString& programFolder() const { return m_programFolder; }
    QString dataRoot() const; // ends with "/"
    QString startScreenFile() const { return dataRoot() + QStringLiteral("uia.txt"); }
    QString namesFile() const { return dataRoot() + QStringLiteral("uib.txt"); }
    QString vocabularyFile() const { return dataRoot() + QStringLiteral("tool.txt"); }
    // "/user/<tree>/<code>/" relative to the program folder, as the windows show it.
    static QString relativeDiaryFolder(const QString& tree, const QString& code);
    QString absolute(const QString& relative) const { return m_programFolder + relative; }

    // Creates what is missing of user/, its two trees with their eighteen category folders each, and
    // the three text files with their first contents. Never overwrites anything; removes the leftovers of
    // interrupted saves from the data root and the category folders. Returns the paths it could not create
    // (empty when all is in place).
    QStringList ensure() const;

    // Makes user/ and everything below it readable by the user alone (folders 0700, files 0600) when
    // user/ is not so yet, as in a diary an older version made. Returns how many folders and files it
    // changed (0 when user/ was private already).
    int makePrivate() const;

private:
    QString m_programFolder; // without a trailing "/"
};

} // namespace quillora

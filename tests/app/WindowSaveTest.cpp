// The window's Save writes as sktax writes its outputs: through a link to its target, keeping
// the mode of the file it replaces, and into a FIFO in place.

#include "SktaxRun.h"

#include "ReturnWindow.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Looks at the path itself and does not follow a link, which is how a link can be told from its
// target. A failure gives 0, which is neither link nor FIFO.
mode_t modeOf(const QString& path)
{
    struct stat st;
    return lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : 0;
}

TEST(WindowSave, followsALinkAndKeepsTheMode)
{
    QTemporaryDir work;
    const QString target = work.filePath(QStringLiteral("private.json"));
    const QString link = work.filePath(QStringLiteral("link.json"));
    writeFileBytes(target, "{}");
    // Set outright, so that the process's umask has no say in it.
    ASSERT_EQ(chmod(QFile::encodeName(target).constData(), 0600), 0);
    // The relative target is resolved from the link's own folder.
    ASSERT_EQ(symlink("private.json", QFile::encodeName(link).constData()), 0);
    ReturnWindow w(QStringLiteral(SK_MODULE));
    QString error;
    ASSERT_TRUE(w.openFile(examplePath(QStringLiteral("single-first-home")), &error)) << error.toStdString();
    ASSERT_TRUE(w.saveFile(link, &error)) << error.toStdString();
    EXPECT_TRUE(S_ISLNK(modeOf(link)));
    // The mask drops the file type and leaves the permission bits.
    EXPECT_EQ(modeOf(target) & 07777, 0600u);
    EXPECT_TRUE(readFileBytes(target).startsWith("{\n  \"province\": 12"));
    // Hidden entries are listed too, so a leftover temporary file would show.
    EXPECT_EQ(QDir(work.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"link.json", "private.json"}));
}

TEST(WindowSave, writesIntoAFifoInPlace)
{
    QTemporaryDir work;
    const QByteArray fifo = QFile::encodeName(work.filePath(QStringLiteral("fifo")));
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    // The read end comes first and does not block: opening a FIFO to write waits for a reader.
    // Nothing drains it during the save, so the document has to fit the pipe's buffer.
    const int reader = open(fifo.constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ReturnWindow w(QStringLiteral(SK_MODULE));
    QString error;
    ASSERT_TRUE(w.openFile(examplePath(QStringLiteral("single-first-home")), &error)) << error.toStdString();
    ASSERT_TRUE(w.saveFile(QFile::decodeName(fifo), &error)) << error.toStdString();
    QByteArray got;
    char buffer[4096];
    // Ends at 0, once the writer has closed its end.
    for (ssize_t n; (n = read(reader, buffer, sizeof buffer)) > 0;)
        got.append(buffer, static_cast<int>(n));
    close(reader);
    EXPECT_TRUE(got.startsWith("{\n  \"province\": 12")) << got.left(100).toStdString();
    EXPECT_TRUE(S_ISFIFO(modeOf(QFile::decodeName(fifo))));
}

} // namespace

/*
 * Runs DiskBinfile against real files in a temporary folder tree: one in the data folder, one in a
 * folder below it and one in its parent. The search paths are lists of backslash prefixes
 * separated by semicolons, and the tests compare the bytes, lengths, positions and warnings that
 * come back. The data root is shared state: it is set before the first test and cleared after the
 * last, so the relative names used here resolve inside the temporary tree.
 */
#include "velkortest.h"

#include "engine3d/diskbinfile.h"
#include "platform/paths.h"

#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <unistd.h>

using namespace oxel;

namespace {

// Collects what the engine writes to stderr while it lives.
class StderrCapture
{
public:
    StderrCapture()
    {
        // Text already buffered belongs to the real stderr, so it has to leave before descriptor 2
        // is redirected.
        std::fflush(stderr);
        m_file = std::tmpfile();
        m_saved = ::dup(2);
        ::dup2(fileno(m_file), 2);
    }
    ~StderrCapture() { restore(); }
    QByteArray text()
    {
        // Restoring first flushes pending output into the file and gives later test messages the
        // real stderr again.
        restore();
        std::rewind(m_file);
        QByteArray out;
        char buf[512];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, m_file)) > 0)
            out.append(buf, int(n));
        return out;
    }

private:
    void restore()
    {
        // After text() has restored the descriptor, m_saved is -1 and the destructor's second call
        // does nothing.
        if (m_saved >= 0) {
            // Both flushes must come while descriptor 2 still points at the temporary file, or the
            // last text would miss the capture.
            std::cerr.flush();
            std::fflush(stderr);
            ::dup2(m_saved, 2);
            ::close(m_saved);
            m_saved = -1;
        }
    }
    FILE *m_file = nullptr;
    int m_saved = -1;
};

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TestDiskBinfile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_tmp;
    QString m_root; // the data folder; its parent is m_tmp

private slots:
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        m_root = m_tmp.path() + "/game";
        QVERIFY(QDir().mkpath(m_root + "/sub"));
        writeFile(m_tmp.path() + "/parent.mem", "0123456789");
        writeFile(m_root + "/here.mem", "abc");
        writeFile(m_root + "/sub/deep.mem", "deep");
        Paths::setDataRoot(m_root);
    }
    void cleanupTestCase() { Paths::setDataRoot(QString()); }

    void searchPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content"); // empty: not found
        QTest::newRow("direct") << ".\\;..\\" << "here.mem" << QByteArray("abc");
        QTest::newRow("parent only") << ".\\;..\\" << "parent.mem" << QByteArray("0123456789");
        QTest::newRow("drive letter stripped") << ".\\;..\\" << "X:parent.mem"
                                               << QByteArray("0123456789");
        QTest::newRow("sub folder prefix") << "sub\\" << "deep.mem" << QByteArray("deep");
        // The first entry of this path is empty. here.mem is not in the parent folder, so "..\"
        // cannot find it and the hit has to come from the empty entry.
        QTest::newRow("empty prefix tries the base name") << ";..\\" << "X:here.mem"
                                                          << QByteArray("abc");
        QTest::newRow("nowhere") << ".\\;..\\" << "missing.mem" << QByteArray();
        // The file exists, but only in the parent, which nothing names here.
        QTest::newRow("no search path") << "" << "parent.mem" << QByteArray();
    }
    void searchPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        DiskBinfile f(path.toStdString());
        char buffer[32];
        // The filler shows how far readAll wrote: after "abc", buffer[3] must still be 'Z'.
        std::memset(buffer, 'Z', sizeof buffer);
        StderrCapture err;
        const bool ok = f.readAll(name.toUtf8().constData(), buffer, sizeof buffer);
        const QByteArray warnings = err.text();
        QCOMPARE(ok, !content.isEmpty());
        QVERIFY(!f.isOpen());
        if (ok) {
            QCOMPARE(QByteArray(buffer, content.size()), content);
            QCOMPARE(buffer[content.size()], 'Z');
            QVERIFY(warnings.isEmpty());
        } else {
            QCOMPARE(warnings, "WARNING: file not found: " + name.toUtf8() + "\n");
            QCOMPARE(buffer[0], 'Z'); // buffer untouched
        }
    }

    void longerThanBufferRefused()
    {
        DiskBinfile f(".\\;..\\");
        char buffer[8];
        std::memset(buffer, 'Z', sizeof buffer);
        StderrCapture err;
        // The file has 10 bytes and the limit is 4; it is refused whole, not cut to fit.
        QVERIFY(!f.readAll("parent.mem", buffer, 4));
        QVERIFY(err.text().contains("longer"));
        QCOMPARE(buffer[0], 'Z');
        QVERIFY(!f.isOpen());
    }

    void secondOpenFails()
    {
        DiskBinfile f(".\\;..\\");
        QVERIFY(f.openRead("parent.mem"));
        QCOMPARE(f.length, 10);
        // The refused open leaves the first file as it was: its length stays 10 and reading starts
        // at "012".
        QVERIFY(!f.openRead("here.mem"));
        QCOMPARE(f.length, 10);
        char c[4] = {};
        QCOMPARE(f.read(c, 3), 3);
        QCOMPARE(QByteArray(c, 3), QByteArray("012"));
        QCOMPARE(f.tell(), 3);
        QVERIFY(f.seek(8));
        // Reading from 8 reaches the end at 10, so moving back by 5 gives 5.
        QCOMPARE(f.read(c, 4), 2); // only two bytes left
        QVERIFY(f.seekRelative(-5));
        QCOMPARE(f.tell(), 5);

        // Both ways of copying take over the search path but not the open file. The caller owns
        // what clone() returns.
        std::unique_ptr<DiskBinfile> copy(f.clone());
        QVERIFY(!copy->isOpen());
        QCOMPARE(copy->length, 0);
        QCOMPARE(copy->searchPath, f.searchPath);
        DiskBinfile copied(f);
        QVERIFY(!copied.isOpen());
        QCOMPARE(copied.searchPath, f.searchPath);

        f.close();
        QCOMPARE(f.length, 0);
        f.close(); // closing twice is harmless
        QCOMPARE(f.read(c, 1), 0);
    }

    void writesCountLength()
    {
        DiskBinfile f(".\\;..\\");
        QVERIFY(f.openWrite("written.mem"));
        QCOMPARE(f.length, 0);
        QCOMPARE(f.write("0123456789", 10), 10);
        // While writing, length is the running total: 10 + 6 = 16.
        QCOMPARE(f.write("abcdef", 6), 6);
        QCOMPARE(f.length, 16);
        QVERIFY(!f.openWrite("other.mem"));
        // Closed before the file is read back, so that buffered bytes are on disk.
        f.close();
        QFile check(m_root + "/written.mem");
        QVERIFY(check.open(QIODevice::ReadOnly));
        QCOMPARE(check.readAll(), QByteArray("0123456789abcdef"));
    }
};

VELKOR_TEST_MAIN(TestDiskBinfile)
#include "tst_diskbinfile.moc"

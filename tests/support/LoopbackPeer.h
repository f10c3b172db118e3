#pragma once
// A peer process on 127.0.0.1 started by a test (tests/help/peers.py).
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

class LoopbackPeer {
public:
    // mode: "http", "silent" or "smtp"; false when the peer did not come up.
    bool start(const QString& mode, const QStringList& args = {})
    {
        m_process.setProgram(QStringLiteral("/usr/bin/python3"));
        m_process.setArguments(QStringList{QStringLiteral(ZMT_TEST_DATA "/../help/peers.py"), mode, dir()} + args);
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        m_process.start();
        if (!m_process.waitForStarted(5000))
            return false;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 10000 && m_process.state() == QProcess::Running) {
            QFile f(dir() + "/port");
            if (f.open(QIODevice::ReadOnly)) {
                port = f.readAll().toInt();
                return port > 0;
            }
            QThread::msleep(20);
        }
        return false;
    }
    ~LoopbackPeer()
    {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
    QString dir() const { return m_dir.path(); }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(port); }
    // The page served at /name; a page never set gives 404.
    void setPage(const QString& name, const QByteArray& content)
    {
        QDir().mkpath(dir() + "/pages");
        QFile f(dir() + "/pages/" + name);
        if (f.open(QIODevice::WriteOnly))
            f.write(content);
    }
    QStringList requests() const
    {
        QFile f(dir() + "/requests.log");
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    int port = 0;

private:
    QTemporaryDir m_dir;
    QProcess m_process;
};

// A port that refuses connections: bound once, then released.
int refusedPort();

/*
 * Makes a tmpfs of a few kilobytes over a test folder, so that writes there really run out of
 * room, and takes it down again. The constructor checks for root, unshares the mount namespace,
 * makes every mount private and mounts the tmpfs. It stops at the first step that fails, leaving
 * m_mounted false and a reason that carries errno's text. makeReadOnly needs that mount, and the
 * destructor detaches it only when it was made.
 */
#include "support/FullFileSystem.h"
#include <QByteArray>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

FullFileSystem::FullFileSystem(const QString& folder, int kilobytes) : m_folder(folder)
{
    // Called right after the failing system call, so errno still holds that call's error.
    auto skip = [&](const char* what) {
        m_skipReason = QStringLiteral("cannot make a full file system (%1: %2); this needs root with "
                                      "CAP_SYS_ADMIN")
                           .arg(QLatin1String(what), QString::fromLocal8Bit(strerror(errno)));
    };
    if (geteuid() != 0) {
        m_skipReason = QStringLiteral("cannot make a full file system: the test does not run as root");
        return;
    }
    // A private mount namespace keeps the tmpfs from the rest of the machine.
    if (unshare(CLONE_NEWNS) != 0) {
        skip("unshare");
        return;
    }
    // Mounts are made private first, so the tmpfs mount does not propagate back out of this
    // namespace.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        skip("making mounts private");
        return;
    }
    // With the default of 64 kilobytes, the options read "size=64k,mode=0755".
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0755";
    if (mount("zmt-test", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) != 0) {
        skip("mount tmpfs");
        return;
    }
    m_mounted = true;
}

FullFileSystem::~FullFileSystem()
{
    // MNT_DETACH unmounts lazily, so a file still held open does not stop the unmount.
    if (m_mounted)
        umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

bool FullFileSystem::fill()
{
    const int fd = ::open(QFile::encodeName(m_folder + QStringLiteral("/filler")).constData(),
                          O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const QByteArray chunk(4096, 'f');
    // Writes of 4096 bytes go on until one returns 0 or -1. Only ENOSPC counts as full, so any
    // other error makes fill return false.
    while (::write(fd, chunk.constData(), size_t(chunk.size())) > 0) {
    }
    const bool full = errno == ENOSPC;
    // Whatever room a partial page left is taken byte by byte.
    while (full && ::write(fd, "f", 1) > 0) {
    }
    ::close(fd);
    return full;
}

bool FullFileSystem::makeReadOnly()
{
    // Without a mount it returns false and never calls mount.
    return m_mounted
           && mount(nullptr, QFile::encodeName(m_folder).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

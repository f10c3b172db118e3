#pragma once
#include <QString>

// A real file system with no room left: a tmpfs of a few kilobytes mounted
// over a folder in a mount namespace of the calling thread's own, so nothing
// outside the test sees it. Needs root; where it cannot be made, ok() is false
// and skipReason() says why.
class FullFileSystem {
public:
    explicit FullFileSystem(const QString& folder, int kilobytes = 64);
    ~FullFileSystem();  // unmounts: the folder shows what it held before
    FullFileSystem(const FullFileSystem&) = delete;
    FullFileSystem& operator=(const FullFileSystem&) = delete;

    bool ok() const { return m_mounted; }
    QString skipReason() const { return m_skipReason; }
    // Takes the rest of the room with a file named "filler".
    bool fill();
    // Mounts it again read-only: what is there stays readable.
    bool makeReadOnly();

private:
    QString m_folder, m_skipReason;
    bool m_mounted = false;
};

#pragma once
#include "core/Language.h"
#include <QString>

class QWidget;

inline const QString kModifiedMarker = QStringLiteral("*");

// The open document's files: the one the caption names (written by the file
// commands, the start page and the example), the one DocumentFile::read
// reads and the one DocumentFile::write writes (both set by the file
// commands and autosave just before).
class DocumentPaths {
public:
    const QString& current() const { return m_current; }
    void setCurrent(const QString& path) { m_current = path; }
    const QString& loaded() const { return m_loaded; }
    void setLoaded(const QString& path) { m_loaded = path; }
    const QString& saveTarget() const { return m_saveTarget; }
    void setSaveTarget(const QString& path) { m_saveTarget = path; }

private:
    QString m_current;
    QString m_loaded;
    QString m_saveTarget;
};
DocumentPaths& documentPaths();

// The caption names the product, the version and the document; its modified
// marker is drawn from ModifiedState.
class WindowCaption {
public:
    explicit WindowCaption(QWidget& window);
    static QString titled(Language language, const QString& path);
    static QString untitled(Language language);
    // The caption for the current document and language, without the marker.
    static QString current();
    // With the marker of a modified document: the main window's title.
    static QString withMarker();
    // Writes it into the main window's title.
    void show();

private:
    QWidget& m_window;
};

namespace DocumentState {
bool isModified();
void markModified();
void markSaved();
}

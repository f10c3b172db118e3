#pragma once
#include <QString>

inline const QString kVersionText = QStringLiteral("v5.7");

// What start-up (MainWindow::onCreated) sets once: the version the caption,
// the update check and the About box show, and the security-scan address.
class ProgramInfo {
public:
    const QString& version() const { return m_version; }
    void setVersion(const QString& version) { m_version = version; }
    const QString& scanReportUrl() const { return m_scanReportUrl; }
    void setScanReportUrl(const QString& url) { m_scanReportUrl = url; }

private:
    QString m_version;
    QString m_scanReportUrl;
};

ProgramInfo& programInfo();

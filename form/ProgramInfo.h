#pragma once
#include <QString>

inline const QString kVersionText = QStringLiteral("v5.7");

// What start-up (MainWindow::onCreated) sets once: the version the caption,
// the update check and the About box show, and the security-scan address.
struct ProgramInfo {
    QString version;
    QString scanReportUrl;
};

ProgramInfo& programInfo();

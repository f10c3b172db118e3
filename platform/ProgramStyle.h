#pragma once
#include <QIcon>
#include <QStringList>

// The program's PNG pictures as an icon, read as PNG: a reader left to find
// the format itself loads every image plugin to ask it first.
QIcon pngIcon(const QStringList& files);

// The desktop's style, with the menu bar's and toolbar's overflow arrows read
// only once they show: every menu bar asks for them when it is made.
void installProgramStyle();

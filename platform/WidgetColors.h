#pragma once
#include "core/Colorref.h"

class QWidget;

// Theme colours on standard Qt controls and windows. Each writes nothing when
// the colours are already there.
// Background and text of a window, group box, check box or label.
void setWidgetColors(QWidget* widget, Colorref background, Colorref text);
void setWidgetBackground(QWidget* widget, Colorref background);
// Text colour of any control, text boxes and lists included.
void setWidgetTextColor(QWidget* widget, Colorref text);
// Background and text inside a text box.
void setEditBoxColors(QWidget* widget, Colorref background, Colorref text);
void setEditBoxTextColor(QWidget* widget, Colorref text);
// Background of a control that fills with the button colour too (radio and check boxes).
void setControlBackground(QWidget* widget, Colorref background);

#pragma once
#include "platform/Colorref.h"

class QWidget;

// Background and text colour of a standard Qt control (window, group box, check
// box, text box), as the theme gives them. Writes nothing when both are unchanged.
void setWidgetColors(QWidget* widget, Colorref background, Colorref text);
void setWidgetBackground(QWidget* widget, Colorref background);
void setWidgetTextColor(QWidget* widget, Colorref text);

#pragma once
#include "core/Colorref.h"
#include <QWidget>
#include <array>

class ColorPicker;
class Label;
class ShapeBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class ThemeManager;

// The window in which the custom theme is composed. Its own writes into the
// boxes and pickers raise no change events: the handlers react to the user only.
class ThemeDialog : public QWidget {
    Q_OBJECT
public:
    // Theme > Customized: the dialog for the manager's window.
    static void onThemeCustomCommand(ThemeManager& themes);
    static ThemeDialog* instance();  // nullptr while closed
    static bool isOpen() { return instance() != nullptr; }
    static void destroyIfOpen();

    // The colour groups: 0 background, 1 line, 2 text; the mark line has a picker only.
    enum Group { Background = 0, Line = 1, Text = 2 };

    ColorPicker* backgroundPicker = nullptr;
    ColorPicker* linePicker = nullptr;
    ColorPicker* textPicker = nullptr;
    ColorPicker* markLinePicker = nullptr;
    QComboBox* markLineStyleCombo = nullptr;
    std::array<QGroupBox*, 4> groups{};             // background, line, text, mark line
    std::array<std::array<QLineEdit*, 3>, 3> rgbBoxes{};  // [group][R, G, B]
    std::array<std::array<Label*, 3>, 3> rgbLabels{};
    Label* markLineColorLabel = nullptr;
    Label* lineTypeLabel = nullptr;
    ShapeBox* preview = nullptr;
    std::array<ShapeBox*, 3> previewLines{};  // two horizontal, one vertical
    Label* previewLabel = nullptr;
    QPushButton* applyButton = nullptr;
    QPushButton* cancelButton = nullptr;

    ColorPicker* picker(int group) const;
    void onColorPicked(int group);  // 3 is the mark-line picker
    void onRgbEdited(int group, int box);
    void onApplyClicked();
    void onCancelClicked();
    void refreshPreview();
    bool staysOnTop() const;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    ThemeDialog(QWidget* owner, ThemeManager& themes);
    ~ThemeDialog() override;
    void build();
    void setCaptions();
    void setOwnColors(Colorref background, Colorref text);
    void fillBoxes(int group);
    void refuseConflict();
    void setStayOnTop(bool on);
    void onCloseRequest();
    ThemeManager& m_themes;
};

#pragma once

// The background chooser: four pictures that come with the program and any bitmap of the user's,
// a preview, and the green tick that puts the picture behind the windows' panels and stores it.

#include "widgets/background_panel.h"
#include "widgets/form_window.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

class BackgroundChooser : public FormWindow<BackgroundChooser, QWidget> {
    Q_OBJECT
public:
    static constexpr std::optional<WindowNumber> Number = WindowNumber{2};
    // The caption its reports write into the error window, trailing blanks included; the catalogue
    // translates it in the class's context.
    static constexpr const char* ReportCaption = QT_TRANSLATE_NOOP("BackgroundChooser", "Фон рабочего стола ");
    static constexpr WindowLifetime Lifetime = WindowLifetime::WhileOpen;
    static constexpr WindowShowing Showing = WindowShowing::OverMain;
    // Placed on the screen where it was drawn, not centred.
    static constexpr QPoint ScreenPlaceTwips{2130, 1875};

    // The window's controls, for the program's assembly and the tests; other windows never see them.
    struct Controls {
        BackgroundPanel* previewPanel = nullptr;
        QLabel* pictureLabel = nullptr;
        QListWidget* pictureList = nullptr;
        QPushButton* applyButton = nullptr; // the green tick
        QPushButton* closeButton = nullptr; // the red cross
    };

    explicit BackgroundChooser(WindowContext& context);

    const Controls& controls() const { return ui_; }

    void Form_Load();
    // A mouse button released over the list: the preview.
    void showPreview();
    // Puts the selected picture behind the windows' panels and stores it.
    void applyPicture();
    void closeChooser();

    // The file chosen with "Другой" while the chooser is open, empty when none.
    const QString& otherPicture() const { return otherPicture_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The full path of a built-in picture's bitmap, empty for "Другой" and no selection.
    QString builtInPicture() const;
    bool otherSelected() const;

    Controls ui_;
    QString otherPicture_;
};

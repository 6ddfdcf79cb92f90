// The about box: the splash screen during start-up, the about dialog after it,
// and a hidden credits animation.
#pragma once

#include "render/Canvas.h"

#include <QDialog>
#include <QImage>

#include <string>
#include <vector>

class QLabel;
class QPushButton;

namespace rindo {

class TFAbout : public QDialog {
    Q_OBJECT
public:
    TFAbout();

    void ApplyCaptions(const std::vector<std::string>& captions);
    // The splash: the status text and a frame around the whole box.
    void ShowSplash(const std::string& status);
    // From splash to dialog: a dialog frame, room for the two free texts.
    void BecomeDialog();
    void Image1MouseDown();
    bool AnimationRunning() const { return running_; }

    QLabel* Img;
    QLabel* Image1;
    QLabel* Label3;
    QLabel* LUzenet;
    QLabel* Label4;
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* Button1;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Waits while the window keeps working; false once the animation was stopped.
    bool Wait(int milliseconds);
    void ShowCanvas();
    void DrawCreditLine(int index, int& baseline);

    QColor colour_;
    QImage canvas_;
    TFont creditFont_; // the font of the credit line being drawn
    bool running_ = false;
};

// Waits the given time while pending window messages run.
void WaitProcessingEvents(int milliseconds);

} // namespace rindo

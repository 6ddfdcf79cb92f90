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

class AboutBox : public QDialog {
    Q_OBJECT
public:
    AboutBox();

    void applyCaptions(const std::vector<std::string>& captions);
    // The splash: the status text and a frame around the whole box.
    void showSplash(const std::string& status);
    // Waits while the splash shows; a click or key press on it ends this wait
    // and every later one.
    void waitSplash(int milliseconds);
    // From splash to dialog: a dialog frame, room for the two free texts.
    void becomeDialog();
    void runCredits();
    bool creditsRunning() const { return running_; }
    // "version 3.0.0" in the interface language.
    QString versionText() const;
    // The credits: the product, what it is, its version, then our own lines.
    static constexpr int CreditLineCount = 19;
    QString creditLine(int index) const;

    QLabel* canvasLabel; // shows the splash frame and the credits
    QLabel* logoLabel;
    QLabel* versionLabel;
    QLabel* statusLabel; // the start-up status, then the build
    QLabel* madeWithLabel;
    // The two free texts of the language file, shown in the dialog.
    QLabel* freeTextLabel1;
    QLabel* freeTextLabel2;
    QPushButton* okButton;

signals:
    void splashDismissed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Waits while the window keeps working; false once the animation was stopped.
    bool waitWhileRunning(int milliseconds);
    void showCanvas();
    void drawCreditLine(int index, int& baseline);

    QColor colour_;
    QImage canvas_;
    TFont creditFont_; // the font of the credit line being drawn
    bool running_ = false;
    bool splash_ = false;
    bool dismissed_ = false;
};

// Waits the given time while pending window messages run.
void WaitProcessingEvents(int milliseconds);

} // namespace rindo

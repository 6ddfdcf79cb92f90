/*
 * One frameless dialog plays three roles. At start-up it is an always-on-top splash with a framed
 * canvas and a status line, ended by a timeout, a click or a key. After becomeDialog it is an
 * ordinary about dialog with the two free texts and OK. A right double-click with Shift and
 * Control held on the logo runs a credits animation, which types lines letter by letter onto an
 * off-screen image shown through canvasLabel. The running_, splash_ and dismissed_ flags steer the
 * input handlers. The waits spin nested event loops, so painting and input keep working during
 * them.
 */
#include "editor/app/AboutBox.h"

#include "base/ProgramVersion.h"
#include "qt/QtFonts.h"
#include "qt/QtText.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTimer>

#include <algorithm>
#include <array>

namespace rindo {

namespace {

constexpr int BoxWidth = 295;
constexpr int SplashHeight = 152;
// The splash height of 152 cuts off the free-text labels (at y 157) and the OK button (at y 232);
// the dialog height of 260 shows them.
constexpr int DialogHeight = 260;
constexpr int CanvasHeight = 261;
const QString VersionNumber = QString::fromLatin1(ProgramVersion);

// Our credit lines, after the product, what it is and its version.
constexpr std::array<const char*, 16> OwnCreditLines = {
    "",
    QT_TRANSLATE_NOOP("rindo::AboutBox", "Grids, words and numbering"),
    QT_TRANSLATE_NOOP("rindo::AboutBox", "undo, redo, symmetry"),
    QT_TRANSLATE_NOOP("rindo::AboutBox", "Drawing"),
    QT_TRANSLATE_NOOP("rindo::AboutBox", "arrow styles, pictures"),
    QT_TRANSLATE_NOOP("rindo::AboutBox", "lexicons, word search"),
    "",
    QT_TRANSLATE_NOOP("rindo::AboutBox", "automatic fill, export, printing"),
    QT_TRANSLATE_NOOP("rindo::AboutBox", "Thanks"),
    QT_TRANSLATE_NOOP("rindo::AboutBox", "to every puzzle maker"),
    QT_TRANSLATE_NOOP("rindo::AboutBox", "who tried it, broke it"),
    QT_TRANSLATE_NOOP("rindo::AboutBox", "and told us so"),
    "",
    QT_TRANSLATE_NOOP("rindo::AboutBox", "Built with C++ and Qt"),
    "",
    QT_TRANSLATE_NOOP("rindo::AboutBox", "Have fun making puzzles!"),
};
// The three fixed lines for indexes 0 to 2, plus the 16 own lines, must equal CreditLineCount, so
// that creditLine's array index stays in range for every index runCredits asks for.
static_assert(OwnCreditLines.size() + 3 == AboutBox::CreditLineCount);

QImage RenderLogo()
{
    // The logo is drawn onto white at the size of its label. Its top-left pixel later sets the
    // box's background colour, so the two blend.
    QImage logo(291, 130, QImage::Format_RGB32);
    logo.fill(Qt::white);
    QSvgRenderer renderer(QStringLiteral(":/icons/logo.svg"));
    QPainter painter(&logo);
    renderer.render(&painter);
    return logo;
}

QLabel* Label(QWidget* parent, int x, int y, int w, int h, Qt::Alignment align, const QString& text = {})
{
    // The label has the dialog as parent, so the dialog owns and deletes it.
    auto* label = new QLabel(text, parent);
    label->setGeometry(x, y, w, h);
    label->setAlignment(align);
    return label;
}

} // namespace

void WaitProcessingEvents(int milliseconds)
{
    QEventLoop loop;
    // The loop itself is the timer's context, so the single shot quits exactly this loop.
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

AboutBox::AboutBox() : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName("FAbout");
    const QImage logo = RenderLogo();
    colour_ = logo.pixelColor(0, 0);
    QPalette p = palette();
    p.setColor(QPalette::Window, colour_);
    setPalette(p);
    setAutoFillBackground(true);
    // The splash starts at the short height; the labels below it stay clipped until becomeDialog
    // makes the box taller.
    setFixedSize(BoxWidth, SplashHeight);

    canvas_ = QImage(BoxWidth, CanvasHeight, QImage::Format_RGB32);
    canvas_.fill(colour_);
    // Created first, the canvas label lies beneath its later siblings, so the logo and texts draw
    // over it.
    canvasLabel = Label(this, 0, 0, BoxWidth, CanvasHeight, Qt::AlignLeft | Qt::AlignTop);
    canvasLabel->setPixmap(QPixmap::fromImage(canvas_));
    logoLabel = Label(this, 2, 4, 291, 130, Qt::AlignLeft | Qt::AlignTop);
    logoLabel->setPixmap(QPixmap::fromImage(logo));
    // The filter lets the logo's double clicks reach eventFilter.
    logoLabel->installEventFilter(this);
    versionLabel = Label(this, 168, 120, 120, 14, Qt::AlignRight | Qt::AlignVCenter, versionText());
    statusLabel = Label(this, 156, 136, 137, 14, Qt::AlignRight | Qt::AlignVCenter);
    madeWithLabel =
        Label(this, 6, 136, 150, 14, Qt::AlignLeft | Qt::AlignVCenter, tr("Made with C++ and Qt"));
    freeTextLabel1 = Label(this, 5, 157, 60, 102, Qt::AlignLeft | Qt::AlignTop);
    freeTextLabel2 = Label(this, 68, 157, 223, 102, Qt::AlignLeft | Qt::AlignTop);
    freeTextLabel1->setWordWrap(true);
    freeTextLabel2->setWordWrap(true);
    okButton = new QPushButton(this);
    okButton->setGeometry(216, 232, 75, 25);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    for (QLabel* small : {versionLabel, statusLabel, madeWithLabel}) {
        QFont f = small->font();
        f.setPointSize(8);
        small->setFont(f);
    }
}

void AboutBox::applyCaptions(const std::vector<std::string>& captions)
{
    auto text = [&captions](int n) { return CaptionText(captions, n); };
    setWindowTitle(text(67));
    okButton->setText(text(68));
    freeTextLabel1->setText(text(312));
    freeTextLabel2->setText(text(313));
    // The first text is a column of names: it takes the room its words need
    // (at least the designed 60 pixels), the second one the rest.
    const QRect first = freeTextLabel1->geometry();
    // Without a wrap flag, boundingRect measures the widest line of the text. Example: if the
    // longest name is 80 pixels wide, the first label becomes 80 wide, the second starts at 5 + 80
    // + 3 = 88 and is 295 − 4 − 88 = 203 wide.
    const int width = std::max(60, freeTextLabel1->fontMetrics().boundingRect(
                                       QRect(0, 0, BoxWidth, first.height()), Qt::AlignLeft, freeTextLabel1->text())
                                       .width());
    freeTextLabel1->setGeometry(first.x(), first.y(), width, first.height());
    const int secondLeft = first.x() + width + 3;
    freeTextLabel2->setGeometry(secondLeft, first.y(), BoxWidth - 4 - secondLeft, first.height());
}

void AboutBox::showSplash(const std::string& status)
{
    statusLabel->setText(FromCp1250(status));
    {
        // The painter ends with the block, so the drawing is finished before the image is copied
        // into the pixmap.
        QPainter painter(&canvas_);
        painter.setPen(QColor(0x00, 0x89, 0xB8));
        painter.setBrush(colour_);
        // Using width − 1 and height − 1 keeps the pen's right and bottom edges inside the box:
        // for 295 × 152, the frame runs from (0, 0) to (294, 151).
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }
    canvasLabel->setPixmap(QPixmap::fromImage(canvas_));
    splash_ = true;
    show();
    // repaint paints at once, so the splash is drawn even before control returns to the event
    // loop.
    repaint();
}

void AboutBox::waitSplash(int milliseconds)
{
    // Once the splash has been dismissed, every later wait returns at once.
    if (dismissed_)
        return;
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    // Either the timer or a dismissal quits the loop, whichever comes first.
    connect(this, &AboutBox::splashDismissed, &loop, &QEventLoop::quit);
    loop.exec();
}

void AboutBox::becomeDialog()
{
    hide();
    splash_ = false;
    const int w = width();
    // Changing the window flags hides the widget, so the dialog must be shown again by the caller.
    // The width is kept, and the height grows so that the free texts and OK become visible.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(w, DialogHeight);
    statusLabel->setText(tr("Build %1").arg(VersionNumber));
    canvasLabel->hide();
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == logoLabel && event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const Qt::KeyboardModifiers both = Qt::ShiftModifier | Qt::ControlModifier;
        // Any other double click on the logo goes on to the base handling.
        if (mouse->button() == Qt::RightButton && (mouse->modifiers() & both) == both) {
            runCredits();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void AboutBox::mousePressEvent(QMouseEvent* event)
{
    if (!splash_)
        return QDialog::mousePressEvent(event);
    dismissed_ = true;
    emit splashDismissed();
}

void AboutBox::keyPressEvent(QKeyEvent* event)
{
    if (splash_) {
        dismissed_ = true;
        emit splashDismissed();
        return;
    }
    // While the credits run, Escape only stops them; a second Escape closes the dialog. Other keys
    // get QDialog's usual handling.
    if (event->key() != Qt::Key_Escape)
        return QDialog::keyPressEvent(event);
    if (running_)
        running_ = false;
    else
        accept();
}

bool AboutBox::waitWhileRunning(int milliseconds)
{
    if (running_)
        WaitProcessingEvents(milliseconds);
    // running_ is read after the wait, so a stop during the wait makes this false.
    return running_;
}

QString AboutBox::versionText() const { return tr("version %1").arg(VersionNumber); }

QString AboutBox::creditLine(int index) const
{
    switch (index) {
    case 0:
        return QStringLiteral("Pelko\u00B4s Rindo");
    case 1:
        return QStringLiteral("keresztrejtvény-szerkesztő program");
    case 2:
        return versionText();
    default:
        // Index 3 maps to OwnCreditLines[0] and index 18 to OwnCreditLines[15]. tr uses the same
        // context the strings were marked with, and empty lines stay empty.
        return tr(OwnCreditLines[size_t(index - 3)]);
    }
}

void AboutBox::showCanvas() { canvasLabel->setPixmap(QPixmap::fromImage(canvas_)); }

void AboutBox::runCredits()
{
    if (running_)
        return;
    // Only direct children are hidden. The canvas label is one of them and is shown again just
    // below.
    const QList<QWidget*> parts = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* part : parts)
        part->hide();
    canvas_.fill(colour_);
    showCanvas();
    canvasLabel->show();
    running_ = true;

    int baseline = 0;
    for (int i = 0; i < CreditLineCount && running_; ++i)
        drawCreditLine(i, baseline);
    // One second on the finished credits, cut short by Escape.
    waitWhileRunning(1000);
    for (QWidget* part : parts)
        part->show();
    // After everything is shown again, the status and canvas labels are hidden, as after
    // becomeDialog.
    statusLabel->hide();
    canvasLabel->hide();
    running_ = false;
}

void AboutBox::drawCreditLine(int index, int& baseline)
{
    // Only these indexes change the font. Every other line keeps the font of the line before it,
    // because creditFont_ persists between calls.
    if (index == 0 || index == 6 || index == 11)
        creditFont_ = {"MS Sans Serif", 20};
    else if (index == 5 || index == 8)
        creditFont_ = {"Courier New CE", 16};
    const QFont qfont = MakeQFont(creditFont_);
    const int h = creditFont_.Height;

    // Baselines advance by one line height until a line would not fit in the canvas label.
    // Example: with a line height of 20 in the 261-high label, 13 lines fit (baseline 260), and
    // the 14th scrolls the picture.
    if (baseline + h <= canvasLabel->height()) {
        baseline += h;
    } else {
        // No room left: the picture moves up by one line.
        const QImage before = canvas_.copy(0, h, canvas_.width(), canvas_.height() - h);
        QPainter painter(&canvas_);
        painter.drawImage(0, 0, before);
        painter.fillRect(0, canvas_.height() - h, canvas_.width(), h, colour_);
        showCanvas();
        if (!waitWhileRunning(100))
            return;
        baseline = canvasLabel->height();
    }

    const QString line = creditLine(index);
    const QFontMetrics metrics(qfont);
    // The line is centred by its full advance. A line wider than the canvas gets a negative start.
    int x = (canvas_.width() - metrics.horizontalAdvance(line)) / 2;
    for (const QChar c : line) {
        {
            QPainter painter(&canvas_);
            painter.setRenderHint(QPainter::TextAntialiasing);
            painter.setFont(qfont);
            painter.setPen(Qt::black);
            // Subtracting the descent keeps descenders inside the line's slot. Each letter is
            // shown and then followed by a 5 ms wait, so the text appears typed, and a stop ends
            // it mid-line.
            painter.drawText(x, baseline - metrics.descent(), QString(c));
        }
        x += metrics.horizontalAdvance(c);
        showCanvas();
        if (!waitWhileRunning(5))
            return;
    }
}

} // namespace rindo

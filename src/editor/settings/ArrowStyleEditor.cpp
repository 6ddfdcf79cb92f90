/*
 * Edits the text of one arrow-style file and redraws a four-panel preview after every text change
 * or section choice. openFile sets fileName, shows it in the label, loads the text and previews
 * it. loadFile and saveFileAs pick another file through the shared dialogs, and saveFile writes
 * the text back to fileName. preview draws the fixed direction section plus the three chosen
 * sections into one 441 by 111 image, keeps each panel's run in runs and writes DescribeArrowRun's
 * message into any panel that needs one. Text passes through FromCp1250 on loading and ToCp1250 on
 * saving and previewing.
 */
#include "editor/settings/ArrowStyleEditor.h"

#include "base/AtomicFile.h"
#include "base/LanguageTexts.h"
#include "editor/settings/StylePreview.h"
#include "editor/state/EditorState.h"
#include "editor/widgets/Dialogs.h"
#include "files/ArrowStyleFiles.h"
#include "lexicon/GDB.h"
#include "model/Rindo.h"
#include "qt/QtText.h"
#include "render/Renderer.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace rindo {

namespace {

// Order matters because SectionBox's initial indices pick from this list: index 1 is "[Marker]", 2
// is "[Right]" and 3 is "[RightDown]".
const char* const Sections[] = {"[Direction]", "[Marker]", "[Right]", "[RightDown]"};
// Filter for the open and save dialogs, as a description and a pattern separated by a bar; the
// pattern is *.KST.
const char* const StyleFilter = "Pelko's Rindo 3 style|*.KST";

// Translates in the "ArrowStyleEditor" context, so every panel message below shares one
// translation context.
QString Tr(const char* text) { return QCoreApplication::translate("ArrowStyleEditor", text); }

// Builds a combo holding every entry of Sections and selects the one at initial; the constructor
// adds it to a layout later.
QComboBox* SectionBox(QWidget* parent, const char* name, int initial)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    for (const char* section : Sections)
        box->addItem(section);
    box->setCurrentIndex(initial);
    return box;
}

} // namespace

// Unknown-command and bad-value stops quote the token, converted from Cp1250, with its line. A
// finished or ended run is reported only when it drew no figures. For example, Stop End with
// Figures 0 gives "Draws nothing", and with Figures 3 it gives an empty string, which preview
// treats as no problem.
QString DescribeArrowRun(const TArrowRun& run)
{
    const QString token = FromCp1250(run.Token);
    switch (run.Stop) {
    case TArrowStop::Unknown:
        return Tr("Line %1: unknown command \"%2\"").arg(run.Line).arg(token);
    case TArrowStop::BadExpression:
        return Tr("Line %1: bad value \"%2\"").arg(run.Line).arg(token);
    case TArrowStop::WorkBound:
        return Tr("Line %1: too much work, stopped").arg(run.Line);
    case TArrowStop::MissingSection:
        return Tr("No such section");
    case TArrowStop::Finished:
    case TArrowStop::End:
        break;
    }
    return run.Figures == 0 ? Tr("Draws nothing") : QString();
}

// Builds the menu, the file label, the monospaced text area, the three section boxes and the
// fixed-size preview label, and the dialog has no parent. Captions come later from applyCaptions,
// so every menu entry starts with empty text.
ArrowStyleEditor::ArrowStyleEditor(EditorState& state) : QDialog(nullptr), st_(state)
{
    setObjectName("FStilusEdit");
    menuBar = new QMenuBar(this);
    fileMenu = menuBar->addMenu(QString());
    fileMenu->setObjectName("File1");
    loadItem = fileMenu->addAction(QString(), this, &ArrowStyleEditor::loadFile);
    saveItem = fileMenu->addAction(QString(), this, &ArrowStyleEditor::saveFile);
    saveAsItem = fileMenu->addAction(QString(), this, &ArrowStyleEditor::saveFileAs);
    // Exit only accepts the dialog, which ends exec in editFile. It does not save.
    exitItem = fileMenu->addAction(QString(), this, &QDialog::accept);
    loadItem->setObjectName("MILoad");
    saveItem->setObjectName("MISave");
    saveAsItem->setObjectName("MISaveAs");
    exitItem->setObjectName("MIExit");

    fileLabel = new QLabel(this);
    fileLabel->setObjectName("fileLabel");
    fileLabel->setWordWrap(true);
    text = new QPlainTextEdit(this);
    text->setObjectName("MFile");
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::Monospace);
    courier.setPixelSize(12);
    text->setFont(courier);
    // The initial choices are index 2 "[Right]", index 3 "[RightDown]" and index 1 "[Marker]", for
    // the second, third and fourth panels.
    section1 = SectionBox(this, "CB1", 2);
    section2 = SectionBox(this, "CB2", 3);
    section3 = SectionBox(this, "CB3", 1);
    image = new QLabel(this);
    image->setObjectName("Image");
    // This matches the QImage in preview: four 111-pixel panels, each overlapping the next by one
    // pixel, so 3 × 110 + 111 = 441.
    image->setFixedSize(441, 111);

    auto* sections = new QHBoxLayout;
    // The spacing sets the three boxes beside the width of the first panel, which always shows
    // "[Direction]" and has no box.
    sections->addSpacing(110);
    for (QComboBox* box : {section1, section2, section3})
        sections->addWidget(box);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addWidget(fileLabel);
    layout->addWidget(text, 1);
    layout->addLayout(sections);
    layout->addWidget(image);
    resize(480, 520);
    // Every edit and every section change redraws the whole preview.
    connect(text, &QPlainTextEdit::textChanged, this, &ArrowStyleEditor::preview);
    for (QComboBox* box : {section1, section2, section3})
        connect(box, &QComboBox::currentIndexChanged, this, &ArrowStyleEditor::preview);
}

// Caption numbers are looked up in the shared caption list through CaptionText.
void ArrowStyleEditor::applyCaptions(const std::vector<std::string>& captions)
{
    auto caption = [&captions](int n) { return CaptionText(captions, n); };
    setWindowTitle(caption(306));
    fileMenu->setTitle(caption(307));
    loadItem->setText(caption(308));
    saveItem->setText(caption(309));
    saveAsItem->setText(caption(310));
    exitItem->setText(caption(311));
}

// exec blocks until the dialog closes. A file that cannot be read still opens, with empty text.
void ArrowStyleEditor::editFile(const std::string& path)
{
    openFile(path);
    exec();
}

std::string ArrowStyleEditor::styleFolder() const { return st_.lexicons->StyleFolder(); }

// The settings dialog hands the puzzle's own style over as a copy it deletes
// on closing: the user is told that saving it changes this puzzle only.
void ArrowStyleEditor::showFileName()
{
    // A name such as "abc.def.KST" gives completeBaseName "abc.def" and then "abc".
    // StyleNameOfItem on that item decides which label is shown.
    const QString path = QFile::decodeName(fileName.c_str());
    const std::string item = QFileInfo(path).completeBaseName().section('.', 0, 0).toStdString();
    if (StyleNameOfItem(item) != item)
        fileLabel->setText(Tr("The arrow style of this puzzle (%1): Save changes this puzzle only; "
                              "Save as keeps it as a style file.")
                               .arg(FromCp1250(StyleNameOfItem(item))));
    else
        fileLabel->setText(Tr("Style file: %1").arg(QDir::toNativeSeparators(path)));
}

// fileName is set even when reading fails, so a later Save writes the current text to that path.
bool ArrowStyleEditor::openFile(const std::string& path)
{
    fileName = path;
    showFileName();
    const auto style = ReadArrowStyle(path);
    text->setPlainText(FromCp1250(style.value_or(std::string())));
    preview();
    return style.has_value();
}

// The first panel is a 2 by 2 grid of 55-pixel cells holding "[Direction]" at size 55. The other
// three panels draw their chosen sections at size 110 on pink, cyan and pink backgrounds. Pens
// come from the puzzle's circle and arrow colours through ViewColor, with black passed as the
// second argument.
void ArrowStyleEditor::preview()
{
    QImage picture(441, 111, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    const QColor pink(255, 128, 255), cyan(128, 255, 255);
    painter.fillRect(QRect(110, 0, 111, 111), pink);
    painter.fillRect(QRect(330, 0, 111, 111), pink);
    painter.fillRect(QRect(220, 0, 111, 111), cyan);
    for (QPoint corner : {QPoint(0, 0), QPoint(0, 55), QPoint(55, 0), QPoint(55, 55)}) {
        painter.fillRect(QRect(corner, QSize(56, 56)), cyan);
        painter.drawRect(QRect(corner, QSize(55, 55)));
    }
    // The whole text is converted once, and DrawStyleSection finds each panel's section within it.
    const std::string style = ToCp1250(text->toPlainText());
    TRindo& rindo = st_.rindo;
    const TColor circle = rindo.ViewColor(rindo.CircleColor, clBlack);
    const TColor arrow = rindo.ViewColor(rindo.ArrowColor, clBlack);
    struct Panel {
        std::string section;
        int size, x, y;
        TColor pen;
    };
    const Panel panels[] = {{"[Direction]", 55, 0, 55, circle},
                            {ToCp1250(section1->currentText()), 110, 110, 55, arrow},
                            {ToCp1250(section2->currentText()), 110, 220, 25, arrow},
                            {ToCp1250(section3->currentText()), 110, 330, 0, arrow}};
    for (int i = 0; i < 4; ++i) {
        // Panels start 110 pixels apart but are 111 wide, so neighbours share one column. The clip
        // keeps each section's drawing inside its own panel.
        const QRect clip(i * 110, 0, 111, 111);
        painter.setClipRect(clip);
        const Panel& p = panels[i];
        runs[size_t(i)] = DrawStyleSection(painter, st_.renderer, style, p.section, p.size, p.x, p.y, false, false, p.pen);
        painter.setClipping(false);
        const QString problem = DescribeArrowRun(runs[size_t(i)]);
        // The message is drawn in red along the bottom of the panel, inset by 3 pixels. The
        // smaller font stays set for any later panel.
        if (!problem.isEmpty()) {
            QFont small = painter.font();
            small.setPixelSize(11);
            painter.setFont(small);
            painter.setPen(Qt::red);
            painter.drawText(clip.adjusted(3, 3, -3, -3), Qt::AlignBottom | Qt::TextWordWrap, problem);
            painter.setPen(Qt::black);
        }
    }
    painter.end();
    image->setPixmap(QPixmap::fromImage(picture));
}

// A cancelled dialog returns with nothing changed. A name whose suffix is not KST, in any letter
// case, is refused with a beep and a warning, and the current text stays.
void ArrowStyleEditor::loadFile()
{
    const auto name = st_.dialogs.OpenFileName(this, {StyleFilter, "KST", {}, styleFolder()});
    if (!name)
        return;
    if (QFileInfo(QString::fromStdString(*name)).suffix().compare(QStringLiteral("KST"), Qt::CaseInsensitive) != 0) {
        st_.dialogs.Beep();
        st_.dialogs.Message(this, LanguageText(Text::WrongExtension), LanguageText(Text::Warning));
        return;
    }
    openFile(*name);
}

// QPlainTextEdit gives bare line feeds. Each becomes CR LF, and a final CR LF is added unless the
// text is empty. For example, "a\nb" is written as "a\r\nb\r\n".
bool ArrowStyleEditor::saveFile()
{
    QString lines = text->toPlainText();
    lines.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    if (!lines.isEmpty() && !lines.endsWith(QStringLiteral("\r\n")))
        lines += QStringLiteral("\r\n");
    // On failure the user is told and false is returned. The text stays in the editor, so it can
    // be saved again.
    if (ReplaceFileContents(fileName, ToCp1250(lines)))
        return true;
    st_.dialogs.Message(this, LanguageText(Text::FileNotSaved), LanguageText(Text::SaveError));
    return false;
}

void ArrowStyleEditor::saveFileAs()
{
    if (const auto name = st_.dialogs.SaveFileName(this, {StyleFilter, "KST", {}, styleFolder()})) {
        // fileName changes before saving, so later Saves go to the new file even if this save
        // fails.
        fileName = *name;
        showFileName();
        saveFile();
    }
}

} // namespace rindo

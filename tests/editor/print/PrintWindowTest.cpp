// The print window: objects moved and sized with the mouse keep their place
// in the puzzle file, and printing goes through the print dialog's printer.
#include "EditorFixture.h"

#include "editor/print/PrintWindow.h"
#include "export/PrintLayout.h"
#include "files/PuzzleFile.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <cstdio>

namespace rindo::test {
namespace {

class PrintWindowTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        StartWith({});
        // PDF output makes printing write a file, so no real printer is needed.
        window().printer->setOutputFormat(QPrinter::PdfFormat);
        window().printer->setPageSize(QPageSize(QPageSize::A4));
        // Item 0 is the grid, the object setActiveObject(1) selects; object numbers are one above
        // their index, as TitleItem - 1 shows.
        TPageItem& grid = rindo().PageItems[0];
        grid.Page = 1;
        grid.Left = 300;
        grid.Top = 300;
        grid.Width = grid.Height = 1000;
        window().resize(1200, 900);
        window().show();
        // Waiting for exposure makes mapToGlobal and the preview's layout valid before events are
        // sent.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    }
    void TearDown() override
    {
        window().hide();
        EditorTest::TearDown();
    }
    PrintWindow& window() { return *editor->printWindow; }
    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, at, window().preview->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(window().preview, &event);
    }
    void Drag(QPoint from, QPoint to)
    {
        Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        // The drag moves in two steps, halfway and then to the end; the move test relies on each
        // step being converted on its own.
        Send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        Send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    // Turns printer pixels into preview pixels by dividing by the scale and rounding. At scale 3,
    // 800 becomes 267.
    QPoint Preview(int x, int y) const
    {
        const double s = editor->printWindow->scale;
        return QPoint(int(std::lround(x / s)), int(std::lround(y / s)));
    }
};

TEST_F(PrintWindowTest, AnObjectMovedWithTheMouseKeepsItsPlaceThroughSaveAndLoad)
{
    // The grid snapped to whole squares: 10 squares of 100 pixels and the closing line.
    EXPECT_EQ(rindo().PageItems[0].Width, 1001);
    window().setActiveObject(1);
    const double s = window().scale;
    // The mouse moves by 30 × 12 preview pixels, as two steps of 15 × 6.
    Drag(Preview(800, 800), Preview(800, 800) + QPoint(30, 12));
    // Two steps of the mouse, each turned into printer pixels on its own.
    const int left = 300 + 2 * int(std::nearbyint(15 * s));
    const int top = 300 + 2 * int(std::nearbyint(6 * s));
    EXPECT_EQ(rindo().PageItems[0].Left, left);
    EXPECT_EQ(rindo().PageItems[0].Top, top);

    const std::string file = TempFile("laid-out.kvw");
    ASSERT_TRUE(SaveToFile(rindo(), file, ftPuzzle));
    TRindo loaded;
    loaded.FileName = file;
    ASSERT_TRUE(LoadFromFile(loaded));
    // The whole page item, not just its position, must come back the same from the file.
    EXPECT_EQ(loaded.PageItems[0], rindo().PageItems[0]);
    EXPECT_EQ(loaded.PageWidth, rindo().PageWidth);
}

TEST_F(PrintWindowTest, DraggingACornerSizesTheGridToWholeSquares)
{
    window().setActiveObject(1);
    // A copy, because after is a reference that the drag changes.
    const TPageItem before = rindo().PageItems[0];
    // The bottom-right handle, dragged out by about half the grid.
    Drag(Preview(before.Left + before.Width, before.Top + before.Height),
         Preview(before.Left + before.Width, before.Top + before.Height) + QPoint(40, 40));
    const TPageItem& after = rindo().PageItems[0];
    EXPECT_EQ(after.Left, before.Left);
    EXPECT_GT(after.Width, before.Width);
    // Ten squares plus the closing line means Width - 1 divides by 10, and the grid stays square.
    EXPECT_EQ((after.Width - 1) % 10, 0);
    EXPECT_EQ(after.Width, after.Height);
}

TEST_F(PrintWindowTest, AnUnplacedObjectIsPlacedByAClickOnThePaperAndRemovedByDelete)
{
    window().setActiveObject(TitleItem);
    ASSERT_EQ(window().activeObject(), TitleItem);
    // The title is not placed yet, so dragging on empty paper places it from the start point to
    // the end point.
    Drag(Preview(300, 1500), Preview(1500, 1700));
    const TPageItem& title = rindo().PageItems[TitleItem - 1];
    EXPECT_EQ(title.Page, 1);
    // The preview's rounding allows Left to be off by one preview pixel, which is scale printer
    // pixels.
    EXPECT_NEAR(title.Left, 300, window().scale);
    EXPECT_GT(title.Width, 1000);
    // In the object list, a "+" marks a placed object and a "-" an unplaced one.
    EXPECT_TRUE(window().objectList->currentItem()->text().startsWith("+"));
    window().objectList->setFocus();
    QTest::keyClick(window().objectList, Qt::Key_Delete);
    // Delete sets Page to 0, which the list shows as unplaced.
    EXPECT_EQ(title.Page, 0);
    EXPECT_TRUE(window().objectList->currentItem()->text().startsWith("-"));
}

TEST_F(PrintWindowTest, PrintingAllPagesGoesToThePrinterTheDialogChose)
{
    // With the grid on page 1 and the solution grid on page 3, page 2 is empty; the PDF has two
    // pages, so the empty page is left out.
    rindo().PageItems[1].Page = 3; // the solution grid alone on page 3
    const std::string pdf = TempFile("printed.pdf");
    int asked = 0;
    // This callback takes the place of the print dialog. It counts the calls and sends the output
    // to the PDF file.
    window().choosePrinter = [&](QPrinter& printer) {
        ++asked;
        printer.setOutputFileName(QString::fromStdString(pdf));
        return true;
    };
    window().printAllButton->click();
    EXPECT_EQ(asked, 1);
    std::string info;
    // If pdfinfo cannot run, info stays empty and the check below fails, showing the empty output.
    if (std::FILE* pipe = popen(("pdfinfo '" + pdf + "'").c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            info.append(buffer, n);
        pclose(pipe);
    }
    EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
    // An empty page asks nothing and prints nothing.
    window().switchPage(2);
    window().printPageButton->click();
    EXPECT_EQ(asked, 1);
}

} // namespace
} // namespace rindo::test

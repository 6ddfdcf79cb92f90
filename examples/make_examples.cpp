// Builds the sample puzzles through the model: a Hungarian puzzle with clue
// squares, an Italian puzzle with labelled rows and columns, and a numbered
// general puzzle with definitions. The ship picture of the first one is drawn
// here as well.
#include "lexicon/GDB.h"
#include "base/Cp1250.h"
#include "base/Folders.h"
#include "base/LanguageFile.h"
#include "files/PuzzleFile.h"
#include "model/Rindo.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

using namespace rindo;

namespace {

std::string Cp(const std::string& utf8) { return Utf8ToCp1250(utf8); }

// Clue texts are written with "\n"; the puzzle keeps CR LF.
std::string ClueText(const std::string& utf8)
{
    std::string text;
    for (const char c : Cp(utf8))
        text += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return text;
}

// '#' clue square, '@' black square, '+' covered by a picture, anything else a letter.
void LayGrid(TRindo& r, const std::vector<std::string>& rows)
{
    for (int y = 0; y < int(rows.size()); ++y) {
        const std::string row = Cp(rows[size_t(y)]);
        for (int x = 0; x < int(row.size()); ++x) {
            const char c = row[size_t(x)];
            if (c == '#')
                r.SetCellKind(x, y, ckClue);
            else if (c == '@')
                r.SetCellKind(x, y, ckBlack);
            else if (c != '+')
                r.Letter(x, y)->Letter = c;
        }
    }
}

void SetClue(TRindo& r, int x, int y, const std::string& text, uint8_t arrows)
{
    TClueSquare& clue = *r.Cell(x, y).As<TClueSquare>();
    clue.Text = ClueText(text);
    clue.Arrows = arrows;
}

void PlacePicture(TRindo& r, int x, int y, int wide, int high, const std::string& file)
{
    for (int dy = 0; dy < high; ++dy)
        for (int dx = 0; dx < wide; ++dx) {
            r.SetCellKind(x + dx, y + dy, dx || dy ? ckPicturePart : ckPicture);
            if (dx || dy)
                *r.Cell(x + dx, y + dy).As<TPicturePart>() = {dx, dy};
        }
    TPictureCell& picture = *r.Cell(x, y).As<TPictureCell>();
    picture.FileName = file;
    picture.CellsWide = wide;
    picture.CellsHigh = high;
}

void Number(TRindo& r)
{
    for (int y = 0; y < r.Height; ++y)
        for (int x = 0; x < r.Width; ++x)
            r.UpdateWordStarts(x, y);
    r.Renumber(-1, -1);
}

// Definitions of the words that start at numbered squares, looked up by the word.
void Define(TRindo& r, const std::map<std::string, std::string>& definitions)
{
    const auto lookup = [&](const std::string& word) {
        const auto found = definitions.find(Cp1250ToUtf8(word));
        return found == definitions.end() ? std::string() : Cp(found->second);
    };
    for (int y = 0; y < r.Height; ++y)
        for (int x = 0; x < r.Width; ++x)
            if (TNBetu* square = r.Letter(x, y)) {
                if (square->AcrossStart)
                    square->AcrossDefinition = lookup(r.ReadAcrossWord(x, y));
                if (square->DownStart)
                    square->DownDefinition = lookup(r.ReadDownWord(x, y));
            }
}

bool Save(TRindo& r, const std::string& path)
{
    if (SaveToFile(r, path, ftPuzzle))
        return true;
    std::fprintf(stderr, "rindo-make-examples: cannot write %s\n", path.c_str());
    return false;
}

bool DrawShip(const std::string& path)
{
    QImage image(128, 128, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 214, 90));
    p.drawEllipse(QPointF(100, 26), 14, 14); // the sun
    p.setBrush(QColor(40, 110, 190));
    p.drawRect(0, 100, 128, 28); // the sea
    QPainterPath hull;
    hull.moveTo(14, 84);
    hull.lineTo(114, 84);
    hull.lineTo(96, 106);
    hull.lineTo(30, 106);
    hull.closeSubpath();
    p.setBrush(QColor(150, 70, 30));
    p.drawPath(hull);
    p.setBrush(QColor(90, 60, 40));
    p.drawRect(62, 18, 5, 68); // the mast
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(58, 22), QPointF(58, 78), QPointF(20, 78)}));
    p.drawPolygon(QPolygonF({QPointF(71, 30), QPointF(71, 78), QPointF(104, 78)}));
    p.setBrush(QColor(210, 30, 40));
    p.drawPolygon(QPolygonF({QPointF(67, 14), QPointF(86, 19), QPointF(67, 24)}));
    p.end();
    return image.save(QString::fromStdString(path), "PNG");
}

// A puzzle in the Scandinavian manner: the clues sit in the grid.
void MakeHungarian(TRindo& r, const std::string& folder)
{
    r.NewPuzzle(9, 7);
    LayGrid(r, {"++#####S#",
                "++KERT#ZÓ",
                "#ALMAKHÁZ",
                "#TÓ#ÓRA#Ö",
                "#LAP#ÁLOM",
                "KAR#ÁR@RE",
                "#SZEGED#K"});
    PlacePicture(r, 0, 0, 2, 2, folder + "ship.png");
    // Edges before arrows: the model drops arrows that point at no word start.
    // The thick line ends a down word above the target of a left-down arrow;
    // the dashed line is only decoration.
    r.SetEdgeAt(2, 5, sideTop, edgeThick, true);
    r.SetEdgeAt(3, 1, sideRight, edgeDashed, true);
    SetClue(r, 2, 0, "Lábbeli\nrésze", arDown);
    SetClue(r, 3, 0, "Kis\nfolyó", arDown);
    SetClue(r, 4, 0, "Római\nhatos", arDown);
    SetClue(r, 5, 0, "Tova", arDown);
    SetClue(r, 6, 0, "Hang-\nszer", arRightDown);
    SetClue(r, 8, 0, "Régi\nfegyver", arDown);
    SetClue(r, 6, 1, "Állat-\nhang\n-\nVízi\nállat", arRight | arDown);
    SetClue(r, 0, 2, "Gyü-\nmölcs-\nház", arRight);
    SetClue(r, 0, 3, "Balaton\nis", arRight);
    SetClue(r, 3, 3, "Idő-\nmérő", arRight);
    SetClue(r, 7, 3, "Evező\n-\nFolyó", arDown | arDownRight);
    SetClue(r, 0, 4, "Újság-\noldal", arRight);
    SetClue(r, 4, 4, "Éji\nkép\n-\nFa\nkarja", arRight | arDown);
    SetClue(r, 3, 5, "Sziget\n-\nEz\nkerül\npénzbe", arLeftDown | arRight);
    SetClue(r, 0, 6, "Testrész\n-\nTiszai\nváros", arUpRight | arRight);
    SetClue(r, 7, 6, "Hang", arUpRight);
    r.Cell(6, 5).As<TBlackSquare>()->Hidden = 1;

    r.Letter(1, 6)->Turn = 1;
    r.Letter(3, 1)->Circle = 1;
    r.Letter(4, 2)->MarkNumber = 1;
    r.Letter(5, 4)->CircleNumber = 2;
    r.NextMarkNumber = 2;
    r.NextCircleNumber = 3;

    const int32_t clueBlue = 0xFFE8D8;    // RGB(216, 232, 255)
    const int32_t wordYellow = 0xC8F5FF;  // RGB(255, 245, 200)
    for (int y = 0; y < r.Height; ++y)
        for (int x = 0; x < r.Width; ++x)
            if (TClueSquare* clue = r.Cell(x, y).As<TClueSquare>())
                clue->Color = clueBlue;
    for (int x = 1; x <= 6; ++x)
        r.Letter(x, 6)->Color = wordYellow;
    r.ArrowColor = 0x800000; // dark blue
    r.CircleColor = 0x0000C0;
    r.MarkColor = 0x0000C0;
    Number(r);
    // Clue squares carry the definitions; the letter squares take no numbers.
    for (int y = 0; y < r.Height; ++y)
        for (int x = 0; x < r.Width; ++x)
            if (TNBetu* square = r.Letter(x, y))
                square->Number = -1;
    for (const int x : {3, 4})
        r.Letter(x, 1)->Given = 1;
}

// Rows labelled with letters, columns with numbers; the definitions go by row.
void MakeItalian(TRindo& r)
{
    r.NewPuzzle(8, 6);
    LayGrid(r, {"KERT@ÓRA",
                "ÉG@MAG@L",
                "KÉZ@ÁLOM",
                "@P@SÓ@@Ó",
                "ALMA@TÓ@",
                "LÓ@SZEM@"});
    r.TypeGeneral = 0;
    r.TypeItalian = 1;
    r.ItalianAcrossMode = 1;
    r.ItalianDownMode = 1;
    r.RowLabelStyle = 0;
    r.ColumnLabelStyle = 1;
    r.BlackColor = 0x503020; // RGB(32, 48, 80)
    Number(r);
    Define(r, {{"KERT", "Virágos hely a ház körül"}, {"ÓRA", "Időmérő"},  {"ÉG", "Lángol"},
               {"MAG", "Gyümölcs belseje"},          {"KÉZ", "Testrész"}, {"ÁLOM", "Éjszakai kép"},
               {"SÓ", "Fűszer"},                     {"ALMA", "Gyümölcs"}, {"TÓ", "Balaton is"},
               {"LÓ", "Patás állat"},                {"SZEM", "Látószerv"}, {"KÉK", "Szín"},
               {"ÉL", "Létezik"},                    {"AL", "Alsó, röviden"}});
    // Italian words go by row and column label, not by number.
    for (int y = 0; y < r.Height; ++y)
        for (int x = 0; x < r.Width; ++x)
            if (TNBetu* square = r.Letter(x, y); square && (square->AcrossStart || square->DownStart))
                square->Number = -1;
    r.Renumber(-1, -1);
}

void MakeGeneral(TRindo& r)
{
    r.NewPuzzle(9, 7);
    LayGrid(r, {"SZEM@KERT",
                "Ó@LÓ@ALMA",
                "KÉK@SÓ@RÁ",
                "@GÉP@LÁB@",
                "ÁG@ÁLOM@L",
                "RÓKA@ÉG@Ó",
                "ÉRA@TEREM"});
    r.Letter(0, 0)->Given = 1;
    r.Letter(8, 6)->Given = 1;
    r.LineColor = 0x404040;
    Number(r);
    Define(r, {{"SZEM", "Látószerv"},      {"KERT", "Virágos hely a ház körül"}, {"LÓ", "Patás állat"},
               {"ALMA", "Gyümölcs"},        {"KÉK", "Az ég színe"},             {"SÓ", "Fűszer"},
               {"RÁ", "Valamire"},          {"GÉP", "Szerkezet"},               {"LÁB", "Végtag"},
               {"ÁG", "A fa karja"},        {"ÁLOM", "Éjszakai kép"},           {"RÓKA", "Ravasz állat"},
               {"ÉG", "Lángol"},            {"ÉRA", "Korszak"},                 {"TEREM", "Nagy szoba"},
               {"SÓK", "Vegyületek"},       {"ELÉG", "Elegendő"},               {"KAR", "Testrész"},
               {"MAR", "Harap"},            {"TAR", "Kopasz"}});
}

} // namespace

int main(int argc, char** argv)
{
    // Absolute, so that the puzzle stores the picture relative to its own folder.
    std::string folder = std::filesystem::absolute(argc > 1 ? argv[1] : ".").lexically_normal().string();
    if (folder.back() != '/')
        folder += '/';
    if (!DrawShip(folder + "ship.png")) {
        std::fprintf(stderr, "rindo-make-examples: cannot write %sship.png\n", folder.c_str());
        return 1;
    }
    // The page layout's headings and the new clue text come from the language file.
    TLanguage language;
    if (!LoadLanguageFile(FoldersFor(DefaultDataFolder()).LanguageFile, language)) {
        std::fprintf(stderr, "rindo-make-examples: cannot read the language file\n");
        return 1;
    }
    ApplyLanguage(language);
    TGDB lexicon;
    TRindo hungarian, italian, general;
    for (TRindo* puzzle : {&hungarian, &italian, &general})
        puzzle->Lexicon = &lexicon;
    MakeHungarian(hungarian, folder);
    MakeItalian(italian);
    MakeGeneral(general);
    const bool saved = Save(hungarian, folder + "hungarian.kvw") && Save(italian, folder + "italian.kvw") &&
                       Save(general, folder + "general.kvw");
    return saved ? 0 : 1;
}

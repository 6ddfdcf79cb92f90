// What the ipuz and .puz readers and writers share: the report of an import
// or export, the squares of a word, the printed part of a definition, and
// handing a fully read puzzle over to the open one.
#pragma once

#include "model/Rindo.h"

#include <set>
#include <string>
#include <vector>

namespace rindo {

// The messages are UTF-8, not code page 1250: they may name a character the
// code page lacks.
struct TExchangeReport {
    std::string Error;                 // one line; empty when the work succeeded
    std::vector<std::string> Warnings; // one line each
};

// One warning that names everything the format could not hold, if anything.
void ReportDropped(const char* format, const std::set<std::string>& features, TExchangeReport& report);

// The squares of the word that starts at (x, y) running (dx, dy), following
// bends as the model reads words.
std::vector<TPoint> WordSquares(const TRindo& r, int x, int y, int dx, int dy);

// A definition without the note after "{" or "|" that is never printed (it
// may hold the headword, the solution itself), and without the one blank
// before it.
std::string PrintedDefinition(const std::string& definition);

// Starts a puzzle of width x height for a reader: every square black, no
// title or introduction (the defaults are language texts, not the file's).
void StartImport(TRindo& r, int width, int height);
// After the reader laid the squares: word starts, numbering (squares whose
// Number is -1 stay out of it) and valid bends.
void FinishImportGrid(TRindo& r);
// Replaces target's puzzle by the one a reader built in imported: a new,
// unnamed puzzle with imported's grid, title, introduction, type and
// marker counters.
void AdoptImport(TRindo& target, const TRindo& imported);

} // namespace rindo

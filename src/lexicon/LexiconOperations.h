// The long lexicon operations of the lexicon dialog, without the dialog: they
// report progress, failures and questions through TLexiconProgress, and stop
// when it asks them to, always leaving the files consistent.
#pragma once

#include <string>
#include <vector>

namespace rindo {

class TGDB;
class TLexiconProgress;

// Imports each file in turn: a file with the extension ".txt" (in any letter
// case) as lines of headword TAB definition TAB difficulty into lexicon
// textTarget (when it is a listed lexicon), any other file as a whole lexicon
// file under the first free number. Stops at the first failing text file; a
// whole lexicon that cannot be taken is reported and skipped. A stop while a
// whole lexicon is indexed leaves it out, its file deleted; a stop that comes
// after it was indexed keeps it; progress.Stopped says which, and
// progress.Imported at the end what was added. False when anything failed or a
// stop left something out.
bool ImportLexiconFiles(TGDB& gdb, const std::vector<std::string>& paths, int textTarget, TLexiconProgress& progress);

// Copies the lexicon files: the first to target, each further one to its name
// (as a UTF-8 file name) and ".kvl" in target's folder. numbers are lexicon
// numbers, in list order.
bool ExportLexicons(TGDB& gdb, const std::vector<int>& numbers, const std::string& target, TLexiconProgress& progress);

// Deletes the lexicon file and marks its words deleted in every word index file.
bool DeleteLexicon(TGDB& gdb, int number, TLexiconProgress& progress);

// Indexes every listed lexicon again into new index files beside the old ones,
// which the new ones replace only when they are complete: a stop keeps the old
// index, or the new one when it came after the last lexicon was indexed;
// progress.Stopped says which.
bool ReindexLexicons(TGDB& gdb, TLexiconProgress& progress);

} // namespace rindo

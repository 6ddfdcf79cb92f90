// Entry points of the rindo-cli commands; args excludes the command name.
// Each returns the process exit status (0 ok, 1 failure, 2 usage error).
#pragma once

#include <string>
#include <vector>

namespace rindo::cli {

int Lng(const std::vector<std::string>& args);
int New(const std::vector<std::string>& args);
int Info(const std::vector<std::string>& args);
int Convert(const std::vector<std::string>& args);
int Export(const std::vector<std::string>& args);
int Lexicon(const std::vector<std::string>& args);
int Fill(const std::vector<std::string>& args);
int Suggest(const std::vector<std::string>& args);

} // namespace rindo::cli

#pragma once

#include <ostream>
#include <string>
#include <vector>

// The vessa command line: dump, verify, compact, get and put on one box. Returns the exit
// status (0 success, 1 missing key or damaged tail, 2 bad arguments, missing box or error).
int runVessaTool(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);

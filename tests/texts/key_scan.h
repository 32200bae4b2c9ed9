#pragma once
// Finds the text keys that source code looks up: the literal arguments of
// Translater::tr(...), T(...) and TK(...). Comments are skipped, adjacent
// literals join, escapes are decoded as the compiler does.
#include <string>
#include <vector>

struct key_use {
  int line = 0;
  std::string form;   // "Translater::tr", "T" or "TK"
  std::string key;    // decoded; empty when not constant
  bool constant = true;  // false: literals mixed with something else, e.g. T("a" + s)
};

// Every lookup with a literal argument in one source text. A call whose
// argument is not a literal at all (a variable, a declaration) is not listed.
std::vector<key_use> scan_keys(const std::string& source);

// Literals outside any lookup that hold a Cyrillic letter (adjacent literals
// joined; form is empty). In code a Russian text is a key: one handed to a
// helper as a bare literal slips past the check above, and one shown as it
// is would be Russian on an English device. Wrap it in TK().
std::vector<key_use> scan_bare_russian(const std::string& source);

// The paper a user's locale prints on, for a report that is not told which: the locale that
// LC_ALL, else LC_PAPER, else LANG names. An installed locale says it itself; one that is not
// installed goes by its territory, US Letter in the countries that use it (the United States,
// Canada, Mexico and others of the Americas, the Philippines) and A4 everywhere else. No locale,
// or the plain C or POSIX one that says nothing of paper, gives US Letter.
#pragma once

#include "reports/progress_report.h"

TPaper LocalePaper();

// Linked into the program itself when it is built for ThreadSanitizer, so that the real
// programs the tests start run with the same settings as the test programs.
#include "TsanSuppressions.h"

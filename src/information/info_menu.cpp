#include "main_window/form1.h"

// Filled in with the information dialog.
void TForm1::Info1Click() {}

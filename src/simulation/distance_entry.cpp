#include "main_window/form1.h"

// Filled in with the distance entry.
void TForm1::ReadDistances() {}
void TForm1::UpDown1Click(int) {}
void TForm1::UpDown2Click(int) {}
void TForm1::Edit_w1Exit() {}
void TForm1::Edit_w2Exit() {}

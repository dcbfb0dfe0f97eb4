#pragma once

class MainWindow;

// Makes the main window usable with a screen reader and the keyboard: every
// control gets an accessible name and description, the drawing areas,
// up-downs and menu items get fitting accessible roles, and the Up and Down
// keys in a distance field press the arrows of its up-down, which itself
// takes no focus. Called once from the window's constructor, after the
// controls exist.
void SetUpAccessibility(MainWindow& form);

// The accessible names and descriptions in the application's language;
// again whenever the language changes.
void DescribeControls(MainWindow& form);

// The map's and the panel's descriptions: what the lesson shows now, in
// words (lesson::Description), before what each area is. Again whenever
// the lesson shows something else, but not at every frame of a run.
void DescribeLesson(MainWindow& form);

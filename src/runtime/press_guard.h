#pragma once

// A press on a control ends when a modal window (an error box, the
// information dialog) opens while the mouse button is held: the window
// system sends the release to the modal window, so without help the control
// would stay pressed and its auto-repeat (arrow buttons, scroll bar arrows)
// would go on firing behind the box, opening box after box.
//
// Once installed, for the whole application:
// - a control whose press is in progress when a modal window opens gets a
//   release outside itself at once: it shows released, repeats no more and
//   does not count the press as a click;
// - a press during whose delivery a modal window opened and closed again
//   (leaving a field on the way in can raise an error box before the
//   pressed control sees its press) is not delivered any further.
void EndPressesWhenModalOpens();

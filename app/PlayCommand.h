#pragma once
// `tessavale play`: the game in a desktop window.
//
//   tessavale play [--data DIR] [--width W --height H] [--screenshot FILE.png --frames N]
//
// Boots the game from its boot scene in a window of W x H points (540 x 960 by default) and plays until
// the window closes or the game quits. With --screenshot it runs N frames (120 by default) of 1/60 s
// each, without sound and without showing the window, writes the last frame as a PNG and quits. With no
// display it says so in one line and returns 2; bad arguments return 64.
namespace Tessavale {

int RunPlay(int argc, char** argv);  // argv[0] is "play"

}  // namespace Tessavale

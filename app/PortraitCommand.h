#pragma once
// `tessavale portraits`: renders every catalogue item's picture from its template with the window's
// renderer, in a three-quarter view on a clear background, and writes it where the catalogue names it.
//
//   tessavale portraits [--out DIR] [--size N]
//
// DIR is the resources folder to write under (the shipped one by default); N the picture's side in
// pixels (128). Each picture is drawn at four times its size and averaged down, for smooth edges.
// Returns 0 when every picture was written, 1 when one failed, 2 without a display, 64 for bad arguments.
namespace Tessavale {

int RunPortraits(int argc, char** argv);  // argv[0] is "portraits"

}  // namespace Tessavale

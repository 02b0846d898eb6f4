// qt/ProgramArtwork.h: the programs' built-in pictures, drawn by the programs themselves.
#pragma once

class CQtImages;

// Registers the artwork of the main program's bitmap resources in `images`: the emblem and the
// pictures and pointers of the page controls.
void RegisterProgramArtwork(CQtImages& images);
// The viewer's: the About dialog's picture and the page header's logo.
void RegisterViewerArtwork(CQtImages& images);

// qt/ProgramArtwork.h: the main program's built-in pictures, drawn by the program itself.
#pragma once

class CQtImages;

// Registers the artwork of the main program's bitmap resources in `images`.
void RegisterProgramArtwork(CQtImages& images);

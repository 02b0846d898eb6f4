// app/ProgramFlags.h: the program-wide switches that commands turn on and runs and element layouts read.
#pragma once

// Program-wide state, reached through CAppContext::State<CProgramFlags>(). All start off.
struct CProgramFlags {
    int autoSave = 0;        // every run saves the project before it starts ("Settings"/"AutoSave")
    int saveVersion5012 = 0; // on only while a project is written in program version 5.012's layout
    int readsOnly = 0;       // projects are read and never saved: the program without a window
};

#pragma once

class StartupPrompt;

// The whole program: the application object (given only the program's name, see
// ApplicationArguments), the start-up sequence, the window and the event loop. Returns the
// process's exit status, non-zero when start-up ends early.
int quillaryMain(int argc, char *argv[], StartupPrompt &prompt);

#pragma once

class MainWindow;

namespace Program {
int main(int argc, char** argv);
// Secrets the environment hands over are taken out of it before any thread
// or child process exists: every child inherits the environment.
void takeEnvironmentSecrets();
// Font substitutions for the faces the program asks for, once per process.
void initPlatform();
// Makes the program's state (app/ProgramState), the arrays and stacks among
// it, in place of any earlier one.
void initGlobals();
// The exit hook: the network workers are joined and the state goes.
void releaseGlobals();
// A new program state, as before start-up, and the session's preferences
// forgotten (for a second window in one process). No window may be open:
// a window follows the state it was made with.
void resetState();
// Creates the main window and runs its start-up sequence; shows it when asked.
MainWindow* loadStartupWindow(bool show = true);
}

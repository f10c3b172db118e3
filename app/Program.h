#pragma once

class MainWindow;

namespace Program {
int main(int argc, char** argv);
// Secrets the environment hands over are taken out of it before any thread
// or child process exists: every child inherits the environment.
void takeEnvironmentSecrets();
// Font substitutions for the faces the program asks for, once per process.
void initPlatform();
void initGlobals();
void releaseGlobals();
int runStartupRoutine();
// Every program-wide state back to its value before start-up (for a second
// window in one process).
void resetState();
void startupRoutine();
// Creates the main window and runs its start-up sequence; shows it when asked.
MainWindow* loadStartupWindow(bool show = true);
}

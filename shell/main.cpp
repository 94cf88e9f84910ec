// The plotter: starts the application object and runs it.
#include "shell/graph_app.h"

int main(int argc, char** argv) { return vantrel::shell::RunProgram(argc, argv); }

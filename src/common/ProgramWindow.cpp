/*
 * Defines the one shared main-window link; its members start empty.
 */
#include "common/ProgramWindow.h"

MainWindowLink ProgramMainWindow;

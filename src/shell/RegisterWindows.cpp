#include "shell/RegisterWindows.h"

void RegisterAllWindows()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterTreeWindows();
    RegisterFlatListWindows();
    RegisterPersonnelWindows();
}

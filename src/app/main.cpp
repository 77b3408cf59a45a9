/*
 * Program entry point: passes the arguments to the shared start-up sequence and returns its exit
 * code.
 */
#include "app/Startup.h"

int main(int argc, char *argv[])
{
    return korvane_main(argc, argv);
}

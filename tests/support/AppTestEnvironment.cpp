// What every test process that links the program needs before its application object exists, called by
// TestSupport::initTestEnvironment() and joinTestEnvironment() (support/TestEnvironment.cpp).

#include "web/WebAppScheme.h"

extern "C" void korvane_test_prepare_app_process();

extern "C" void korvane_test_prepare_app_process()
{
    // The program's own pages are served on a scheme that must be known before the application object exists.
    WebAppScheme::registerBeforeApplication();
}

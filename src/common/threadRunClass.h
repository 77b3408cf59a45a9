#pragma once

// The loop that a Stdthread runs for its owner. The owner implements both operations; the thread never deletes
// it, hence no public virtual destructor.

class threadRunClass
{
public:
    // The loop body, run once on the worker thread; the thread ends when it returns. A long-running loop should
    // end when its Stdthread reports a stop request.
    virtual void threadCallbackFunc() = 0;
    // Called by the Stdthread's destructor after the thread has ended, on the destroying thread.
    virtual void threadStop() = 0;

protected:
    ~threadRunClass() = default;
};

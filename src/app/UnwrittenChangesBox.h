#pragma once

// The box a quit shows when changes to the library could not be written for want of room on the disk: how many, and
// what keeps them next time. It closes by itself after a while, so that it never holds the quit up for good.

// Shows the box for `count` changes (more than 0) and returns when it has closed: by the user or after timeoutMs.
void showUnwrittenChangesBox(int count, int timeoutMs = 30000);

#pragma once
// The program's name and version as the toolkit knows them: the error box takes its
// caption from here, the desktop shell its icon and entry.

// Called once, right after the application object is created.
void SetApplicationIdentity();

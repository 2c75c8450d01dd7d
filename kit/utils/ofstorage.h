#pragma once
// Where written files must be handed on to outlive the run. On the desktop a file is kept once
// it is written and its folder flushed; in the browser build the settings folder is a copy,
// in memory, of the browser's own storage, and a file written there is kept only once that
// copy is stored back (which the browser does in the background; a refusal, as in private
// browsing, gives one line and the file lasts until the page closes).
//
//   if (saved) ofStoreWrittenFiles();

void ofStoreWrittenFiles();

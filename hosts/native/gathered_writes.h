// A layer under SQLite for the save. SQLite writes a page at a time: a commit's log gets each page
// after its own 24-byte header, some forty small writes for twenty scattered keys, and a checkpoint
// writes the file a page at a time too. This layer holds the writes that follow one another and
// hands them to the system as one, before anything reads, measures, cuts or syncs the file.
#pragma once

namespace happo {

// The name to give sqlite3_open_v2, or null (the system's own) if it could not be set up. Files
// other than the database and its log are the system's own. Bytes may be held past an unlock, so
// this is for a file that one connection holds alone, as the save does; and a commit is written
// only once it is synced, so the connection must sync each one (synchronous = FULL).
const char* GatheredWrites();

}  // namespace happo

#pragma once

#include <string>

// Ends the process right after a chosen step that changes what the next launch finds in a folder: a rename, which is
// how every file is replaced, or a removal. A step between them, such as writing a temporary file, leaves the folder
// as the step before did.
namespace Testing::KillPoints {

// Counts from now the steps in that folder; 0 only counts.
void Arm(const std::string& folder, int killAfterStep);
int StepsTaken();
// The steps so far, such as "rename preferences.json", one a line.
const std::string& Story();

} // namespace Testing::KillPoints

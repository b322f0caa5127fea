#pragma once

// The two language rules. Almost every text follows the stored "Language"; what shows before
// the table exists (the start-up scene, the force-update panel) follows the device instead.
bool StoredLanguageIsTurkish();
bool SystemLanguageIsTurkish();

#pragma once
// Save, Save As and Open of battle files, and the save prompt, as frmMain runs them
// (frmMain::SaveBattle, SaveBattleAs, OpenBattle, SavePrompt, ClearResults in battle_files.cpp).
//
// The current battle file is CommonDialog1's FileName; an empty name means none. Saving goes
// through a new file that takes the old one's place only once it is complete, so a save that fails
// leaves the previous battle whole. Opening sets each control as soon as its item is read, its
// handler running before the next item; a file that is not a battle file stops the reading at the
// faulty item, and afterwards no battle file is current, so a later Save cannot overwrite it with a
// half-read battle.

#include <cstdint>

namespace dravolux {

inline constexpr const char* ProgramTitle = "Orvanta! - Dravolux";

// The file dialogs of battle files: 4 no read-only box, 8 keep the current folder, 2048 the folder
// must exist, 32768 no read-only file, 2097152 long names; Save adds 2 ask before replacing and
// 8192 ask before creating, Open 4096 the file must exist and 524288 the explorer style.
inline constexpr const char* SaveDialogTitle = "Save As";
inline constexpr std::int32_t SaveDialogFlags = 2140174;
inline constexpr const char* OpenDialogTitle = "Open";
inline constexpr std::int32_t OpenDialogFlags = 2660364;

// The save prompt: Yes, No and Cancel with the exclamation icon.
inline constexpr std::int16_t SavePromptButtons = 51;
inline constexpr const char* SavePromptQuestion = "Do you want to save changes to ";

// The boxes that tell of a failed save or read: OK with the critical icon.
inline constexpr std::int16_t FileFailureButtons = 16;
inline constexpr const char* SaveFailureTitle = "Save Battle Failed";
inline constexpr const char* OpenFailureTitle = "Open Battle Failed";

// What came of the save prompt.
enum class SavePromptResult {
  NotAsked,   // no battle file was current
  Saved,      // Yes, and the battle was saved: no battle file is current now
  NotSaved,   // No: no battle file is current now
  Cancelled,  // Cancel, or Yes with a save that failed: the same file is still current
};

}  // namespace dravolux

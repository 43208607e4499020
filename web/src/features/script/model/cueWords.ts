// Word lists of the editor's character-cue rule.

// A cue of three or more words that starts with one of these reads as a sentence, not a name.
export const CUE_FUNCTION_WORDS: readonly string[] = [
  "THE", "A", "AN", "AND", "BUT", "OR", "SO", "AS", "AT", "BY", "IN", "ON", "OF", "TO", "IT",
  "HE", "SHE", "THEY", "WE", "YOU", "I", "HIS", "HER", "THEIR", "OUR", "ITS", "THIS", "THAT",
  "THESE", "THOSE", "THERE", "HERE", "FROM", "WITH", "INTO", "OVER", "UNDER", "THEN", "NOW",
  "WHEN", "WHILE", "AFTER", "BEFORE", "SUDDENLY",
];

// Upper-case lines that are scene directions, never a speaker.
export const NON_CUE_PHRASES: readonly string[] = [
  "LATER", "MOMENTS LATER", "CONTINUOUS", "SAME TIME", "SAME", "MEANWHILE", "MONTAGE",
  "END MONTAGE", "SERIES OF SHOTS", "INTERCUT", "FLASHBACK", "END FLASHBACK", "FLASH FORWARD",
  "DREAM SEQUENCE", "TITLE", "TITLE CARD", "SUPER", "SUPERIMPOSE", "INSERT", "THE END", "FADE IN",
  "FADE OUT", "BLACK", "DARKNESS", "SILENCE", "PRESENT DAY", "CONTINUED",
];

// Directions that begin with these words ("ANGLE ON THE DOOR") are not speakers either.
export const NON_CUE_PREFIXES: readonly string[] = ["BACK TO", "END OF", "ANGLE ON", "CLOSE ON", "CUT TO"];

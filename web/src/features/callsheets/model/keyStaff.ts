// The named roles a masthead and the production block list: for each role the first crew member
// whose whole role matches one of its patterns, with the project's own director and DP as fallback.
// The backend keeps these people in a public link's answer by the same roles
// (reelmark_private.callsheet_key_roles): a role changed here is changed there too.

export interface KeyRole {
  label: string;
  patterns: readonly RegExp[];
}

const wholeRole = (...patterns: string[]) => patterns.map((pattern) => new RegExp(`^(?:${pattern})$`, "i"));

export const HEADER_KEY_STAFF: readonly KeyRole[] = [
  { label: "Client", patterns: wholeRole("client") },
  { label: "Exec Producer", patterns: wholeRole("executive producer", "exec producer", "exec\\. producer") },
  { label: "Producer", patterns: wholeRole("producer") },
  { label: "Director", patterns: wholeRole("director") },
  { label: "1st AD", patterns: wholeRole("1st\\s*ad", "first ad", "assistant director") },
  { label: "UPM", patterns: wholeRole("upm", "unit production manager", "production manager") },
];

export const PRODUCTION_KEY_ROLES: readonly KeyRole[] = [
  { label: "Director", patterns: wholeRole("director") },
  { label: "Producer", patterns: wholeRole("producer", "executive producer") },
  { label: "1st AD", patterns: wholeRole("1st\\s*ad", "assistant director", "first ad") },
  { label: "DP", patterns: wholeRole("dp", "director of photography", "cinematographer") },
  { label: "Production Designer", patterns: wholeRole("production designer") },
  { label: "Sound Mixer", patterns: wholeRole("sound mixer", "production sound") },
];

export interface KeyStaffLine<T> {
  label: string;
  name: string;
  member: T | null;
}

/** One line per role that someone fills, then the fallbacks for roles nobody on the crew holds. */
export function matchKeyStaff<T extends { name: string; role: string | null }>(
  crew: readonly T[],
  roles: readonly KeyRole[],
  fallbacks: readonly { label: string; name: string | null | undefined }[] = [],
): KeyStaffLine<T>[] {
  const lines: KeyStaffLine<T>[] = [];
  for (const role of roles) {
    const member = crew.find((person) => role.patterns.some((pattern) => pattern.test((person.role ?? "").trim())));
    if (member) lines.push({ label: role.label, name: member.name, member });
  }
  for (const fallback of fallbacks) {
    const name = fallback.name?.trim();
    if (name && !lines.some((line) => line.label === fallback.label)) lines.push({ label: fallback.label, name, member: null });
  }
  return lines;
}

// Crew departments, found from a role's words, and the crew order of call sheets and rosters:
// by department, then by the role's rank inside it.

export const DEPARTMENTS = [
  "Production",
  "Camera",
  "Lighting",
  "Grip",
  "Sound",
  "Art",
  "Wardrobe",
  "Make-up & Hair",
  "Props",
  "Set Dressing",
  "Transport",
  "Catering",
  "Other",
] as const;
export type Department = (typeof DEPARTMENTS)[number];

const KEYWORDS: Record<Exclude<Department, "Other">, string[]> = {
  Production: [
    "DIRECTOR",
    "PRODUCER",
    "EXECUTIVE PRODUCER",
    "LINE PRODUCER",
    "1ST AD",
    "2ND AD",
    "3RD AD",
    "PA",
    "PRODUCTION MANAGER",
    "UPM",
    "SCRIPT SUPERVISOR",
    "PRODUCTION COORDINATOR",
    "PRODUCTION ASSISTANT",
    "UNIT MANAGER",
  ],
  Camera: [
    "DIRECTOR OF PHOTOGRAPHY",
    "CAMERA OPERATOR",
    "1ST AC",
    "2ND AC",
    "DIT",
    "DP",
    "DOP",
    "CINEMATOGRAPHER",
    "STEADICAM",
    "2ND UNIT DIRECTOR",
  ],
  Lighting: ["GAFFER", "BEST BOY ELECTRIC", "ELECTRICIAN", "LIGHTING"],
  Grip: ["KEY GRIP", "BEST BOY GRIP", "GRIP", "DOLLY GRIP", "LEADMAN"],
  Sound: ["SOUND MIXER", "BOOM OPERATOR", "SOUND UTILITY", "SOUND", "AUDIO"],
  Art: ["ART DIRECTOR", "PRODUCTION DESIGNER", "ART"],
  Wardrobe: ["WARDROBE", "COSTUME", "STYLIST"],
  "Make-up & Hair": ["HAIR", "MAKEUP", "MUA", "SFX MAKEUP", "HAIR MAKEUP"],
  Props: ["PROPS", "PROP MASTER"],
  "Set Dressing": ["SET DRESSING", "SET DRESSER", "SET DECORATOR"],
  Transport: ["DRIVER", "TRANSPORT", "TRANSPORTATION"],
  Catering: ["CRAFT", "CATERING", "CRAFT SERVICES"],
};

// Longest keywords first, so "ART DIRECTOR" is tried before "DIRECTOR".
const ORDERED_KEYWORDS = Object.entries(KEYWORDS)
  .flatMap(([department, words]) => words.map((word) => ({ word, department: department as Department })))
  .sort((a, b) => b.word.length - a.word.length || a.word.localeCompare(b.word));

export function departmentForRole(role: string | null | undefined): Department {
  const words = ` ${(role ?? "")
    .toUpperCase()
    .replace(/[^A-Z0-9]+/g, " ")
    .trim()} `.replace(" MAKE UP ", " MAKEUP ");
  const match = ORDERED_KEYWORDS.find(({ word }) => words.includes(` ${word} `) || words.includes(` ${word}S `));
  return match?.department ?? "Other";
}

const ROLE_RANKS: readonly [string, number][] = [
  ["DIRECTOR", 1],
  ["PRODUCER", 2],
  ["EXECUTIVE PRODUCER", 2],
  ["LINE PRODUCER", 3],
  ["PRODUCTION MANAGER", 4],
  ["UPM", 5],
  ["PRODUCTION COORDINATOR", 5],
  ["1ST AD", 6],
  ["2ND AD", 7],
  ["3RD AD", 8],
  ["SCRIPT SUPERVISOR", 8],
  ["PA", 9],
  ["PRODUCTION ASSISTANT", 9],
  ["UNIT MANAGER", 9],
  ["DIRECTOR OF PHOTOGRAPHY", 1],
  ["DP", 1],
  ["CINEMATOGRAPHER", 1],
  ["CAMERA OPERATOR", 2],
  ["STEADICAM OPERATOR", 2],
  ["1ST AC", 3],
  ["2ND AC", 4],
  ["DIT", 5],
  ["GAFFER", 1],
  ["BEST BOY ELECTRIC", 2],
  ["ELECTRICIAN", 3],
  ["KEY GRIP", 1],
  ["BEST BOY GRIP", 2],
  ["DOLLY GRIP", 3],
  ["GRIP", 4],
  ["LEADMAN", 4],
  ["SOUND MIXER", 1],
  ["BOOM OPERATOR", 2],
  ["SOUND UTILITY", 3],
  ["PRODUCTION DESIGNER", 1],
  ["ART DIRECTOR", 2],
  ["WARDROBE SUPERVISOR", 1],
  ["COSTUME DESIGNER", 1],
  ["WARDROBE ASSISTANT", 2],
  ["MAKEUP DEPARTMENT HEAD", 1],
  ["HAIR DEPARTMENT HEAD", 1],
  ["HAIR & MAKEUP ARTIST", 2],
  ["SFX MAKEUP", 3],
  ["PROPS MASTER", 1],
  ["SET DECORATOR", 1],
  ["SET DRESSER", 2],
  ["TRANSPORT CAPTAIN", 1],
  ["CRAFT SERVICES", 1],
  ["CATERING", 2],
];
const EXACT_RANKS = new Map(ROLE_RANKS);

function roleRank(role: string): number {
  const upper = role.toUpperCase();
  return EXACT_RANKS.get(upper) ?? ROLE_RANKS.find(([name]) => upper.includes(name))?.[1] ?? 100;
}

export function sortCrewByDepartment<T extends { role?: string | null; department?: string | null }>(rows: readonly T[]): T[] {
  const order = (row: T) => {
    const department = row.department || departmentForRole(row.role);
    return (DEPARTMENTS as readonly string[]).indexOf(department);
  };
  return rows
    .map((row, index) => ({ row, index, department: order(row), rank: roleRank(row.role ?? "") }))
    .sort((a, b) => a.department - b.department || a.rank - b.rank || a.index - b.index)
    .map(({ row }) => row);
}

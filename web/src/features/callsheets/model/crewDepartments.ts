// The departments a call sheet groups its crew under, found from each role by the first rule that
// matches, and the two-column split of those groups on screen.

export type RoleRule = { whole: string } | { ending: RegExp } | { anywhere: RegExp };

const whole = (role: string): RoleRule => ({ whole: role });
const ending = (pattern: string): RoleRule => ({ ending: new RegExp(`(?:${pattern})$`, "i") });
const anywhere = (pattern: string): RoleRule => ({ anywhere: new RegExp(pattern, "i") });

export const CREW_DEPARTMENT_RULES: readonly { department: string; rules: readonly RoleRule[] }[] = [
  {
    department: "Production",
    rules: [
      ending("director"),
      ending("producer"),
      whole("upm"),
      ending("production manager"),
      ending("1st\\s*ad|2nd\\s*ad"),
      ending("assistant director"),
      ending("production coordinator"),
      ending("production assistant"),
      ending("script supervisor"),
    ],
  },
  {
    department: "Camera",
    rules: [
      whole("dp"),
      ending("director of photography"),
      ending("cinematographer"),
      anywhere("cam\\s*op|camera\\s*op"),
      anywhere("1st ac"),
      anywhere("2nd ac"),
      ending("focus puller"),
      ending("loader"),
      ending("dit"),
      anywhere("digital imaging"),
      anywhere("steadicam"),
      anywhere("gimbal"),
    ],
  },
  { department: "Sound", rules: [anywhere("sound"), anywhere("boom"), ending("utility"), ending("mixer")] },
  { department: "Grip", rules: [ending("grip"), anywhere("key grip"), anywhere("best boy"), anywhere("dolly grip")] },
  { department: "Lighting / Electric", rules: [ending("electric"), ending("gaffer"), anywhere("lighting")] },
  { department: "Art", rules: [ending("production designer"), ending("art director"), ending("props"), anywhere("set dec")] },
  { department: "Wardrobe", rules: [anywhere("costume"), anywhere("wardrobe"), anywhere("designer")] },
  {
    department: "Hair & Makeup",
    rules: [anywhere("makeup"), ending("hair"), anywhere("m&a "), anywhere("hair\\s*&\\s*makeup"), anywhere("hmu"), anywhere("h/mu")],
  },
];

export const OTHER_DEPARTMENT = "Other";
export const ALL_CREW_GROUP = "All crew";

function matches(rule: RoleRule, role: string): boolean {
  if ("whole" in rule) return role.toLowerCase() === rule.whole;
  if ("ending" in rule) return rule.ending.test(role);
  return rule.anywhere.test(role);
}

export function callsheetCrewDepartment(role: string | null | undefined): string {
  const trimmed = (role ?? "").trim();
  // Checked before the table: "Art Director" would otherwise end in "director" (Production), and
  // "Best Boy Electric" would match "best boy" (Grip).
  if (/art director$/i.test(trimmed)) return "Art";
  if (/best boy electric/i.test(trimmed)) return "Lighting / Electric";
  return CREW_DEPARTMENT_RULES.find((entry) => entry.rules.some((rule) => matches(rule, trimmed)))?.department ?? OTHER_DEPARTMENT;
}

export interface CrewGroup<T> {
  department: string;
  members: T[];
}

/** Groups in the order of their first member; one "All crew" group without grouping. */
export function groupCrewByDepartment<T extends { role: string | null }>(rows: readonly T[], byDepartment: boolean): CrewGroup<T>[] {
  if (!byDepartment) return rows.length > 0 ? [{ department: ALL_CREW_GROUP, members: [...rows] }] : [];
  const groups = new Map<string, T[]>();
  for (const row of rows) {
    const department = callsheetCrewDepartment(row.role);
    groups.set(department, [...(groups.get(department) ?? []), row]);
  }
  return [...groups].map(([department, members]) => ({ department, members }));
}

/** Each group weighs its members plus one; it goes left while the left is not heavier. */
export function splitCrewColumns<T>(groups: readonly CrewGroup<T>[]): [CrewGroup<T>[], CrewGroup<T>[]] {
  const left: CrewGroup<T>[] = [];
  const right: CrewGroup<T>[] = [];
  let leftWeight = 0;
  let rightWeight = 0;
  for (const group of groups) {
    const weight = group.members.length + 1;
    if (leftWeight <= rightWeight) {
      left.push(group);
      leftWeight += weight;
    } else {
      right.push(group);
      rightWeight += weight;
    }
  }
  return [left, right];
}

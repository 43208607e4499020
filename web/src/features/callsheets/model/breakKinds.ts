// Timeline items that are not shooting: drawn as break rows with their own labels. Every other
// type, a custom event included, is drawn as a scene row.

export const BREAK_KIND_LABELS: Readonly<Record<string, string>> = {
  lunch: "Meal Break",
  dinner: "Dinner Break",
  company_move: "Company Move",
  bump_in: "Bump In",
  bump_out: "Bump Out",
  crew_call: "Crew Call",
  cast_call: "Cast Call",
  wrap: "Estimated Wrap",
};

export const isBreakKind = (type: string) => Object.hasOwn(BREAK_KIND_LABELS, type);

export const breakKindLabel = (type: string): string | null => (isBreakKind(type) ? (BREAK_KIND_LABELS[type] ?? null) : null);

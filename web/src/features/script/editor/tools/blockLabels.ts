// The names and icons of element types as the block tools show them.
export const ELEMENT_PICKER_ITEMS = [
  { type: "sceneHeading", label: "Scene Heading" },
  { type: "action", label: "Action" },
  { type: "character", label: "Character" },
  { type: "dialogue", label: "Dialogue" },
  { type: "parenthetical", label: "Parenthetical" },
  { type: "transition", label: "Transition" },
  { type: "shot", label: "Shot" },
  { type: "dualDialogue", label: "Dual Dialogue" },
] as const;

const OTHER_LABELS: Readonly<Record<string, string>> = {
  centered: "Centered",
  section: "Section",
  synopsis: "Synopsis",
  note: "Note",
};

export function typeLabel(type: string): string {
  return ELEMENT_PICKER_ITEMS.find((item) => item.type === type)?.label ?? OTHER_LABELS[type] ?? "Element";
}

export const TYPE_ICONS: Readonly<Record<string, string>> = {
  sceneHeading: "clapperboard",
  action: "align-left",
  character: "user",
  dialogue: "message-square",
  parenthetical: "parentheses",
  transition: "arrow-right-left",
  shot: "camera",
  dualDialogue: "columns-2",
  centered: "align-center",
  section: "heading",
  synopsis: "file-text",
  note: "sticky-note",
};

export function typeIcon(type: string): string {
  return TYPE_ICONS[type] ?? "square";
}

// What the sidebar's plus button can do, with the texts the chooser shows. "new-script" is a valid
// stored choice that the chooser does not offer.
import type { PlusButtonAction } from "./sidebarItems";

export interface PlusButtonActionEntry {
  id: PlusButtonAction;
  label: string;
  description: string;
  icon: string;
}

export const PLUS_BUTTON_ACTION_GROUPS: readonly { title: string; actions: readonly PlusButtonActionEntry[] }[] = [
  {
    title: "Quick Capture",
    actions: [
      { id: "quick-idea", label: "Quick Idea", description: "Capture a flash of inspiration", icon: "sparkles" },
      { id: "quick-todo", label: "Quick To-do", description: "Add a fast task to your list", icon: "check" },
    ],
  },
  {
    title: "Create",
    actions: [{ id: "new-project", label: "New Project", description: "Create a blank production project", icon: "folder-open" }],
  },
  {
    title: "Workspace Documents",
    actions: [
      { id: "new-canvas", label: "New Whiteboard", description: "Freeform whiteboard canvas", icon: "layout-panel-left" },
      { id: "new-plan", label: "New Diagram", description: "Flow diagram", icon: "layers" },
      { id: "new-beat", label: "New Beat Board", description: "Beat board for story beats", icon: "clapperboard" },
      { id: "new-document", label: "New Document", description: "Rich text document", icon: "file-text" },
      { id: "new-slides", label: "New Slides", description: "Slide deck", icon: "presentation" },
    ],
  },
];

const LABELS: ReadonlyMap<PlusButtonAction, string> = new Map([
  ...PLUS_BUTTON_ACTION_GROUPS.flatMap((group) => group.actions.map((action) => [action.id, action.label] as const)),
  ["new-script", "New Script"],
]);

export function plusButtonActionLabel(action: PlusButtonAction): string {
  return LABELS.get(action) ?? "New Project";
}
